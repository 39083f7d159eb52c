#pragma once

#include <array>
#include <cstdint>
#include <string>

// What the colours game and its pictures, sounds and voices share.
namespace games::colors_art {

// Its button's place on the main menu, and the number the menu opens it by.
inline constexpr int kMenuSlot = 6;

// A colour in play, 8 bits a channel, with its spoken name in each language (code - 1).
struct NamedColour {
    std::uint8_t r, g, b, a;
    std::array<const char*, 3> names;
};

// In the order of the spoken names 1 to 5.
inline constexpr std::array<NamedColour, 5> kColours = {{
    {235, 52, 52, 255, {"red", "rojo", "vermelho"}},
    {255, 214, 10, 255, {"yellow", "amarillo", "amarelo"}},
    {60, 190, 60, 255, {"green", "verde", "verde"}},
    {40, 120, 240, 255, {"blue", "azul", "azul"}},
    {160, 80, 220, 255, {"purple", "morado", "roxo"}},
}};

// espeak-ng voices by language code - 1.
inline constexpr std::array<const char*, 3> kVoices = {"en-us", "es", "pt-br"};

// Spoken name k (1 to 5) in the language with this code (1 to 3).
inline std::string colourName(int languageCode, int k) {
    return "Sonidos/Game6_Colors/" + std::to_string(languageCode) + "/" + std::to_string(k);
}

// Pictures. The tinted ones are drawn in white and light greys, so a tint shows its own colour.
inline constexpr const char* kBackground = "Textures/Game6_Colors/fondo";
inline constexpr const char* kBall = "Textures/Game6_Colors/bola";
inline constexpr const char* kChameleonBody = "Textures/Game6_Colors/camaleon";
inline constexpr const char* kChameleonFace = "Textures/Game6_Colors/camaleon_cara";
inline constexpr const char* kBranch = "Textures/Game6_Colors/rama";
// The glow of a colour change; its stars, one picture a colour, go round over it.
inline constexpr const char* kSparkles = "Textures/Game6_Colors/destellos";
inline std::string sparkleStar(int colour) {
    return "Textures/Game6_Colors/estrella_" + std::to_string(colour);
}
inline constexpr const char* kLifeFrame = "Textures/Game6_Colors/vida_marco";
inline constexpr const char* kLifeFill = "Textures/Game6_Colors/vida_relleno";
inline constexpr const char* kHeart = "Textures/Game6_Colors/corazon";

inline constexpr int kBackgroundWidth = 1280, kBackgroundHeight = 720;
inline constexpr int kBallPixels = 256;
// The chameleon's body and face share one frame; the mouth is at kMouth in it (pixels, y down).
inline constexpr int kChameleonWidth = 640, kChameleonHeight = 480;
inline constexpr float kMouthX = 588, kMouthY = 250;
// The face is drawn over the body; its picture is this part of the frame only (pixels, y down).
inline constexpr int kFaceLeft = 436, kFaceTop = 148, kFaceWidth = 160, kFaceHeight = 160;
inline constexpr int kBranchWidth = 1024, kBranchHeight = 128;
inline constexpr int kSparklesPixels = 512;
// The stars round the glow, in its pixels: kStars of them, alternately big at kFarRing and small
// at kNearRing (fractions of its half side), their points kBigStar and kSmallStar from their
// middles; each star's picture is kStarPixels across for a big star.
inline constexpr int kStars = 15, kStarColours = 5;
inline constexpr float kFarRing = 0.9f, kNearRing = 0.78f, kBigStar = 24, kSmallStar = 16;
inline constexpr int kStarPixels = 64;
inline constexpr int kLifeWidth = 512, kLifeHeight = 64;
inline constexpr int kHeartPixels = 128;

inline constexpr const char* kSoundTongue = "Sonidos/Game6_Colors/lengua";
inline constexpr const char* kSoundEat = "Sonidos/Game6_Colors/comer";
inline constexpr const char* kSoundRight = "Sonidos/Game6_Colors/acierto";
inline constexpr const char* kSoundWrong = "Sonidos/Game6_Colors/fallo";
inline constexpr const char* kSoundColourChange = "Sonidos/Game6_Colors/cambio_color";

}  // namespace games::colors_art
