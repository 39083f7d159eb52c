#pragma once

#include <array>
#include <string>

#include "games/solar/constants.h"

// What the solar system scene and its pictures share.
namespace games::solar_art {

// Its button's place on the main menu, and the number the menu opens it by.
inline constexpr int kMenuSlot = 13;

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
// A body's name spoken in a language (index 0 English, 1 Spanish, 2 Portuguese).
inline std::string bodyVoice(int language, int body) {
    return "Sonidos/Game13_Solar_System/" + std::to_string(language + 1) + "/" +
           kBodies[std::size_t(body)].name;
}
inline constexpr const char* kSoundClick = "Sonidos/click";  // the shell's button click
inline constexpr const char* kRing = "Textures/Game13_Solar_System/ring";
// The sky for screens up to 1920 x 1080, and the same sky with the pixels of a screen it covers
// unscaled, which decodes and draws in less than half the time.
inline constexpr const char* kSky = "Textures/Game13_Solar_System/sky";
inline constexpr const char* kSmallSky = "Textures/Game13_Solar_System/sky_small";
inline constexpr int kSkyWidth = 1920, kSkyHeight = 1080;
inline constexpr int kSmallSkyWidth = 1280, kSmallSkyHeight = 720;
inline const char* skyFor(float screenWidth, float screenHeight) {
    return screenWidth <= kSmallSkyWidth && screenHeight <= kSmallSkyHeight ? kSmallSky : kSky;
}
inline constexpr const char* kMode2D = "Textures/Game13_Solar_System/mode_2d";
inline constexpr const char* kMode3D = "Textures/Game13_Solar_System/mode_3d";
inline constexpr const char* kModeChosen = "Textures/Game13_Solar_System/mode_chosen";
inline constexpr const char* kSliderTrack = "Textures/Game13_Solar_System/slider_track";
inline constexpr const char* kSliderFill = "Textures/Game13_Solar_System/slider_fill";
inline constexpr const char* kSliderHandle = "Textures/Game13_Solar_System/slider_handle";
inline constexpr const char* kScaleToggle = "Textures/Game13_Solar_System/scale_toggle";
inline constexpr const char* kScaleToggleOn = "Textures/Game13_Solar_System/scale_toggle_on";

// The bodies' maps, round a sphere that both views show at most about 80 pixels across on a
// 1920 x 1080 screen: half the map's width is what faces the camera.
inline constexpr int kBodyTextureWidth = 256, kBodyTextureHeight = 128;

// The real-scale pictures: every body drawn at one scale (pixels per thousand kilometres), the
// Sun too big to show more than its edge. The wide picture puts the planets in a row with the
// Sun's edge at the left; the tall one puts the Sun's edge along the top and the planets in three
// rows. Each name sits beneath its planet.
inline constexpr float kRealScalePixels = 1.0f;
inline float realScaleRadius(int body) {
    return kBodies[std::size_t(body)].realDiameter * kRealScalePixels / 2;
}
// Half the room a planet takes sideways: Saturn's ring is wider than Saturn.
inline float realScaleReach(int body) {
    return realScaleRadius(body) * (body == kSaturn ? kRingDiameter : 1.0f);
}

struct RealScaleLayout {
    const char* texture;
    int width, height;
};
inline constexpr RealScaleLayout kRealScaleWide{"Textures/Game13_Solar_System/real_scale", 1600,
                                                520};
inline constexpr RealScaleLayout kRealScaleTall{"Textures/Game13_Solar_System/real_scale_tall", 720,
                                                820};

// Where a body's centre and its name's centre are in a picture, in pixels from its top left.
struct RealScalePlace {
    float x, y, nameX, nameY;
};
inline RealScalePlace realScalePlace(bool tall, int body) {
    constexpr float kSunShows = 120;  // how much of the Sun's disc is in the picture
    const float r = realScaleRadius(body);
    if (tall) {
        if (body == 0) return {360, kSunShows - r, 360, kSunShows / 2};
        constexpr RealScalePlace kPlanets[] = {
            {90, 240, 90, 300},   {270, 240, 270, 300}, {450, 240, 450, 300}, {630, 240, 630, 300},
            {180, 450, 180, 555}, {500, 450, 500, 555}, {220, 680, 220, 750}, {500, 680, 500, 750},
        };
        return kPlanets[body - 1];
    }
    if (body == 0) return {kSunShows - r, 260, kSunShows / 2, 260};
    // Along the row, at least 150 pixels apart so the names have room; two lines of names.
    float x = kSunShows;
    for (int i = 1; i <= body; ++i) {
        const float step =
            i == 1 ? 70 + realScaleReach(1) : realScaleReach(i - 1) + 36 + realScaleReach(i);
        x += step < 150 ? 150 : step;
    }
    return {x, 230, x, body % 2 ? 405.f : 457.f};
}

}  // namespace games::solar_art
