#pragma once

#include <string>

#include "engine/math.h"

// What the size ordering game and its pictures share.
namespace games::size_order_art {

// Its button's place on the main menu, and the number the menu opens it by.
inline constexpr int kMenuSlot = 11;

inline constexpr int kPictures = 6;  // pictures to order, numbered 1 to 6; a visit shows four
inline constexpr int kSizes = 5;
inline constexpr int kPicturePixels = 384;

inline std::string picture(int n) {
    return "Textures/Game11_SizeOrder/" + std::to_string(n);
}
// Help image of the target of size rank r (1 the smallest, 5 the biggest): its outline.
inline std::string helpImage(int rank) {
    return "Textures/Game11_SizeOrder/ayuda" + std::to_string(rank);
}
inline constexpr const char* kHelpButton = "Textures/Game11_SizeOrder/boton_ayuda";
inline constexpr float kHelpSide = 84;

// The card the targets lie on, one for each board shape, drawn at its size on the board.
inline constexpr const char* kCardWide = "Textures/Game11_SizeOrder/tablero_ancho";
inline constexpr const char* kCardTall = "Textures/Game11_SizeOrder/tablero_alto";
inline constexpr engine::Vec2 kCardWideSize{1130, 300};
inline constexpr engine::Vec2 kCardTallSize{680, 640};

}  // namespace games::size_order_art
