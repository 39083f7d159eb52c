#pragma once

#include <array>
#include <string>

#include "games/solar/constants.h"

// What the solar system scene and its pictures share.
namespace games::solar_art {

// The nine bodies in the order of the labels, with their looks in the scene: diameter in world
// units (not to scale: big enough to see and tap), where each starts on its orbit, and the
// texture file's name.
struct Body {
    Constants::Objects type;
    const char* name;
    float diameter;
    float startProgress;
    float realDiameter;  // thousands of kilometres, for the real-scale picture
};
inline constexpr std::array<Body, 9> kBodies = {{
    {Constants::Objects::Sun, "Sun", 9.0f, 0, 1392.7f},
    {Constants::Objects::Mercury, "Mercury", 2.0f, 0.10f, 4.88f},
    {Constants::Objects::Venus, "Venus", 2.9f, 0.55f, 12.10f},
    {Constants::Objects::Earth, "Earth", 3.0f, 0.30f, 12.74f},
    {Constants::Objects::Mars, "Mars", 2.4f, 0.80f, 6.78f},
    {Constants::Objects::Jupiter, "Jupiter", 5.6f, 0.45f, 139.8f},
    {Constants::Objects::Saturn, "Saturn", 4.4f, 0.05f, 116.5f},
    {Constants::Objects::Uranus, "Uranus", 3.8f, 0.68f, 50.7f},
    {Constants::Objects::Neptune, "Neptune", 3.7f, 0.22f, 49.2f},
}};
inline constexpr int kSaturn = 6;
inline constexpr float kRingDiameter = 2.2f;  // Saturn's ring, in Saturn's diameters

// The outermost orbit and the biggest body's radius: what each view must keep in sight.
inline constexpr float kReachX = 45 + 3, kReachZ = 50 + 3;

inline std::string bodyTexture(int body) {
    return std::string("Textures/Game13_Solar_System/") + kBodies[std::size_t(body)].name;
}
inline constexpr const char* kRing = "Textures/Game13_Solar_System/ring";
inline constexpr const char* kSky = "Textures/Game13_Solar_System/sky";
inline constexpr const char* kMode2D = "Textures/Game13_Solar_System/mode_2d";
inline constexpr const char* kMode3D = "Textures/Game13_Solar_System/mode_3d";
inline constexpr const char* kModeChosen = "Textures/Game13_Solar_System/mode_chosen";
inline constexpr const char* kSliderTrack = "Textures/Game13_Solar_System/slider_track";
inline constexpr const char* kSliderFill = "Textures/Game13_Solar_System/slider_fill";
inline constexpr const char* kSliderHandle = "Textures/Game13_Solar_System/slider_handle";
inline constexpr const char* kScaleToggle = "Textures/Game13_Solar_System/scale_toggle";
inline constexpr const char* kScaleToggleOn = "Textures/Game13_Solar_System/scale_toggle_on";
inline constexpr const char* kRealScale = "Textures/Game13_Solar_System/real_scale";

inline constexpr int kBodyTextureWidth = 512, kBodyTextureHeight = 256;

// The real-scale picture: the Sun's edge at the left and the planets in a row, all drawn at one
// scale (pixels per thousand kilometres), each name beneath its planet on one of two lines.
inline constexpr int kRealScaleWidth = 1600, kRealScaleHeight = 520;
inline constexpr float kRealScalePixels = 1.0f;
inline constexpr float kRealScaleRowY = 230;   // the planets' centres, from the top
inline constexpr float kRealSunVisible = 130;  // how much of the Sun shows at the left
inline float realScaleRadius(int body) {
    return kBodies[std::size_t(body)].realDiameter * kRealScalePixels / 2;
}
// Half the room a planet takes along the row: Saturn's ring is wider than Saturn.
inline float realScaleReach(int body) {
    return realScaleRadius(body) * (body == kSaturn ? kRingDiameter : 1.0f);
}
inline float realScaleCentreX(int body) {
    if (body == 0) return kRealSunVisible - realScaleRadius(0);
    float x = kRealSunVisible;
    for (int i = 1; i <= body; ++i) {
        const float step =
            i == 1 ? 70 + realScaleReach(1) : realScaleReach(i - 1) + 36 + realScaleReach(i);
        x += step < 150 ? 150 : step;
    }
    return x;
}

}  // namespace games::solar_art
