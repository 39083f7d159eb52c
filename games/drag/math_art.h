#pragma once

#include <string>

// What the counting game and its pictures and tiles share.
namespace games::math_art {

// Its button's place on the main menu, and the number the menu opens it by.
inline constexpr int kMenuSlot = 9;

inline constexpr int kPictures = 8;  // things to count, numbered 1 to 8
inline constexpr int kTiles = 10;    // number tiles 0 to 9
inline constexpr int kPanels = 4;
inline constexpr int kMaxCount = 9;  // the most pictures a panel holds
inline constexpr int kPicturePixels = 128;
// The panel card, in canvas units as in its picture's pixels: its ink outline runs this far in
// from the edge, and its inside starts at kPanelBorder.
inline constexpr float kPanelWidth = 290, kPanelHeight = 380;
inline constexpr float kPanelMargin = 6, kPanelInk = 7;
inline constexpr float kPanelBorder = kPanelMargin + kPanelInk / 2;
inline constexpr int kTilePixels = 128;

inline std::string picture(int n) {
    return "Textures/Game9_Math/" + std::to_string(n);
}
inline std::string tile(int k) {
    return "Textures/Game9_Math/numero" + std::to_string(k);
}
inline constexpr const char* kPanel = "Textures/Game9_Math/panel";
inline constexpr const char* kAnswerZone = "Textures/Game9_Math/zona";
inline constexpr const char* kListen = "Textures/Game9_Math/escuchar";

}  // namespace games::math_art
