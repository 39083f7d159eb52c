#pragma once

#include <string>

// What the main menu and its pictures share.
namespace app::menu_art {

inline constexpr int kBackgroundWidth = 1280, kBackgroundHeight = 720;
inline constexpr int kFlagWidth = 200, kFlagHeight = 130;
inline constexpr int kParentsPixels = 160;

// Activity n's button picture, made by the recipes of the game that puts it on the menu.
inline std::string activityButton(int n) {
    return std::string("Textures/Menu/game") + (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace app::menu_art
