#pragma once

#include <string>

#include "engine/math.h"

// What the pattern game and its pictures share.
namespace games::patterns_art {

// Its button's place on the main menu, and the number the menu opens it by.
inline constexpr int kMenuSlot = 12;

inline constexpr int kFamilies = 5;
inline constexpr int kPerFamily = 6;  // pictures of a family, for the values 0 to 5
inline constexpr int kPicturePixels = 256;

// Picture v (0 to 5) of a family: dice faces (v + 1 pips) and arrows in value order; objects,
// animals and stickers are told apart only by being alike or not.
inline constexpr const char* kFamilyFolders[kFamilies] = {"dados", "objetos", "flechas", "animales",
                                                          "pegatinas"};
inline std::string picture(int family, int value) {
    return std::string("Textures/Game12_Patterns/") + kFamilyFolders[family] + "/" +
           std::to_string(value);
}
inline constexpr const char* kPlate = "Textures/Game12_Patterns/placa";
inline constexpr float kPlateSide = 184;
inline constexpr float kPictureSide = 160;

// The card the sequence lies on, one for each board shape, drawn at its size on the board.
inline constexpr const char* kCardWide = "Textures/Game12_Patterns/tablero_ancho";
inline constexpr const char* kCardTall = "Textures/Game12_Patterns/tablero_alto";
inline constexpr engine::Vec2 kCardWideSize{1260, 230};
inline constexpr engine::Vec2 kCardTallSize{690, 440};

}  // namespace games::patterns_art
