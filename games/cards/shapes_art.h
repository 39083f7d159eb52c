#pragma once

#include <string>

// What the shapes game and its pictures share.
namespace games::shapes_art {

// Its button's place on the main menu, and the number the menu opens it by.
inline constexpr int kMenuSlot = 5;

inline constexpr int kShapes = 30;  // shape pictures, numbered 1 to 30
inline constexpr int kCards = 5;    // cards per question
inline constexpr int kStars = 6;
inline constexpr int kPicturePixels = 256;  // shapes, cards and stars are square

// Shape n's picture: the prefix's last zero stands before every number, so 7 is "07" and 12 "012".
inline constexpr const char* kPathImage = "Textures/Game5_Shapes/0";
inline std::string picture(int n) {
    return kPathImage + std::to_string(n);
}
inline constexpr const char* kCard = "Textures/Game5_Shapes/card";
inline constexpr const char* kStar = "Textures/Game5_Shapes/star";
inline constexpr const char* kStarOff = "Textures/Game5_Shapes/star_off";

inline constexpr const char* kSoundRight = "Sonidos/Game5_Shapes/acierto";
inline constexpr const char* kSoundWrong = "Sonidos/Game5_Shapes/fallo";
inline constexpr const char* kSoundStar = "Sonidos/Game5_Shapes/estrella";

}  // namespace games::shapes_art
