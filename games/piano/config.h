#pragma once

#include <vector>

namespace games {

enum class Game_statu { main = 0, choose_song = 1, play_free = 2, play_practice = 3 };

// The piano's state for the app's lifetime; each visit resets what it needs.
struct Config {
    static int practice_song_index;
    static Game_statu game_statu;
    static bool is_in_auto_play;
    // The seven songs as note numbers 1 to 8 (the practice keys), built once.
    static std::vector<std::vector<int>> arraylist_song_data;

    static void buildSongs();
    static const std::vector<int>& practiceSong();
};

}  // namespace games
