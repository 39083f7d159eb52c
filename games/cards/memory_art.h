#pragma once

#include <string>

// What the memory game and its card pictures share.
namespace games::memory_art {

// Its button's place on the main menu, and the number the menu opens it by.
inline constexpr int kMenuSlot = 2;

inline constexpr int kPictures = 9;  // card faces, numbered 01 to 09
inline constexpr int kCardWidth = 256, kCardHeight = 320;

inline std::string face(int n) {
    return "Textures/Game2_Memory/0" + std::to_string(n);
}
inline constexpr const char* kBack = "Textures/Game2_Memory/back";

inline constexpr const char* kSoundTouch = "Sonidos/Game2_Memory/touch";
inline constexpr const char* kSoundMatch = "Sonidos/Game2_Memory/acierto";
inline constexpr const char* kSoundMiss = "Sonidos/Game2_Memory/fallo";

}  // namespace games::memory_art
