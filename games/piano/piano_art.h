#pragma once

#include <array>
#include <string>

// What the piano and its pictures and sounds share.
namespace games::piano_art {

// Its button's place on the main menu, and the number the menu opens it by.
inline constexpr int kMenuSlot = 14;

// The keyboard: eight white keys from middle C to the C above (the practice keys, notes 1 to 8)
// and the five black keys between them. A key's sound index is its place in kKeys.
struct Key {
    const char* name;
    int semitone;  // above middle C
    bool black;
    int whiteBefore;  // white keys to its left; a black key sits on the line after them
};
inline constexpr std::array<Key, 13> kKeys = {{
    {"C", 0, false, 0},
    {"D", 2, false, 1},
    {"E", 4, false, 2},
    {"F", 5, false, 3},
    {"G", 7, false, 4},
    {"A", 9, false, 5},
    {"B", 11, false, 6},
    {"C2", 12, false, 7},
    {"Cs", 1, true, 1},
    {"Ds", 3, true, 2},
    {"Fs", 6, true, 4},
    {"Gs", 8, true, 5},
    {"As", 10, true, 6},
}};
inline constexpr int kWhiteKeys = 8;
inline constexpr int kSongs = 7;

inline std::string keySound(int index) {
    return "Sonidos/Game14_Piano/key" + std::to_string(index);
}
inline constexpr const char* kSoundButton = "Sonidos/Game14_Piano/button";
inline constexpr const char* kSoundApplause = "Sonidos/Game14_Piano/applause";

inline constexpr const char* kWhiteKey = "Textures/Game14_Piano/white_key";
inline constexpr const char* kBlackKey = "Textures/Game14_Piano/black_key";
inline constexpr const char* kKeyGlow = "Textures/Game14_Piano/key_glow";
inline constexpr const char* kHint = "Textures/Game14_Piano/hint";
inline constexpr const char* kDot = "Textures/Game14_Piano/dot";
inline constexpr const char* kStop = "Textures/Game14_Piano/stop";
inline constexpr const char* kAutoPlay = "Textures/Game14_Piano/auto_play";
inline constexpr const char* kAutoPlayOn = "Textures/Game14_Piano/auto_play_on";
inline constexpr const char* kPianoBody = "Textures/Game14_Piano/body";
inline constexpr const char* kBackdrop = "Textures/Game14_Piano/backdrop";
inline std::string songButton(int song) {
    return "Textures/Game14_Piano/song" + std::to_string(song);
}
inline constexpr int kKeyWidth = 120, kKeyHeight = 520;
inline constexpr int kBlackWidth = 76, kBlackHeight = 330;
inline constexpr int kButtonPixels = 160;

}  // namespace games::piano_art
