#pragma once

#include <vector>

namespace app {

// An activity on the main menu: its number (its button's place, counted from 1, and what
// loadGame is called with) and the scene that button opens.
struct Activity {
    int number;
    const char* firstScene;
};

// Puts a game on the main menu. The file of the game's first scene holds one as a static, as it
// does its SceneSetup:
//     const app::MenuEntry kMenuEntry(memory_art::kMenuSlot, "Game2_Memory");
// Its button's picture is app::menu_art::activityButton(number), made by the game's recipes.
struct MenuEntry {
    MenuEntry(int number, const char* firstScene);
};

// The menu's activities by number, each number once (a second entry of a number is left out).
std::vector<Activity> menuActivities();

}  // namespace app
