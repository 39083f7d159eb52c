#pragma once

#include "engine/math.h"

// What the counting, size and pattern games and their art share: the wide and tall board shapes,
// the stars, and the sounds of taking, placing and finishing.
namespace games::drag_art {

// The boards for 16:9 and 9:16 (each game also has its own near 4:3 and 3:4); a board is scaled
// whole to the window, and on a 1280 x 720 (or 720 x 1280) screen one board unit is one pixel.
inline constexpr engine::Vec2 kWideBoard{1280, 720};
inline constexpr engine::Vec2 kTallBoard{720, 1280};

inline constexpr int kStars = 4;
inline constexpr float kStarSize = 76;
inline constexpr const char* kStar = "Textures/UI/star";

inline constexpr const char* kSoundStar = "Sonidos/Drag/estrella";
inline constexpr const char* kSoundRight = "Sonidos/Drag/acierto";
inline constexpr const char* kSoundWrong = "Sonidos/Drag/fallo";
inline constexpr const char* kSoundSetDone = "Sonidos/Drag/win_ini";
inline constexpr const char* kSoundTouch = "Sonidos/Drag/touch";

}  // namespace games::drag_art
