/*
 * Keeps seven songs as lists of numbers, along with the chosen song, the game state and the
 * auto-play flag, all as static values that the piano's code shares. The song table starts empty
 * and is filled on first need; practiceSong sees to that itself, so its callers need no set-up
 * call. A song's place in the table is its index, so reordering the table changes which tune an
 * index selects.
 */
#include "games/piano/config.h"

#include <algorithm>

#include "app/session_state.h"

namespace games {

namespace {

// clang-format off
const std::vector<int> data_little_star = {1, 1, 5, 5, 6, 6, 5, 4, 4, 3, 3, 2, 2, 1, 5, 5, 4, 4, 3, 3, 2,
                                           5, 5, 4, 4, 3, 3, 2, 1, 1, 5, 5, 6, 6, 5, 4, 4, 3, 3, 2, 2, 1};
// The tune's 25 numbers are written out twice, so a change to one half belongs in the other too.
const std::vector<int> data_happy_birthday = {1, 1, 2, 1, 4, 3, 1, 1, 2, 1, 5, 4, 1, 1, 8, 6, 4, 3, 2, 6, 6, 6, 4, 5, 4,
                                              1, 1, 2, 1, 4, 3, 1, 1, 2, 1, 5, 4, 1, 1, 8, 6, 4, 3, 2, 6, 6, 6, 4, 5, 4};
const std::vector<int> data_jingle_bells = {3, 3, 3, 3, 3, 3, 3, 5, 1, 2, 3, 4, 4, 4, 3, 3, 3, 3, 2, 2, 1, 2, 5, 3,
                                            3, 3, 3, 3, 3, 3, 5, 1, 2, 3, 4, 4, 4, 4, 3, 3, 3, 3, 5, 5, 4, 2, 1};
const std::vector<int> data_old_mcdonald = {5, 5, 5, 2, 3, 3, 2, 7, 7, 6, 6, 5, 2, 5, 5, 5, 2, 3, 3, 2, 7, 7, 6, 6, 5, 2,
                                            2, 5, 5, 5, 2, 2, 5, 5, 5, 2, 2, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
                                            5, 5, 5, 2, 3, 3, 2, 7, 7, 6, 6, 5};
const std::vector<int> data_are_you_sleeping = {1, 2, 3, 1, 1, 2, 3, 1, 3, 4, 5, 3, 4, 5, 5, 6,
                                                5, 4, 3, 1, 5, 6, 5, 4, 3, 1, 1, 5, 1, 1, 5, 1};
const std::vector<int> data_london_brige = {5, 6, 5, 4, 3, 4, 5, 2, 3, 4, 3, 4, 5, 5, 6, 5, 4, 3, 4, 5, 2, 5, 3, 1};
const std::vector<int> data_alegria = {3, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2, 3, 3, 2, 2, 3, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2, 3, 2, 1, 1, 2,
                                       2, 3, 1, 2, 3, 4, 3, 1, 2, 3, 4, 3, 2, 1, 2, 1, 3, 3, 4, 5, 5, 4, 3, 2, 1, 1, 2, 3, 2, 1, 1};
// clang-format on

}  // namespace

int Config::practice_song_index = 0;
Game_statu Config::game_statu = Game_statu::main;
bool Config::is_in_auto_play = false;
std::vector<std::vector<int>> Config::arraylist_song_data;
const app::SessionState kSession(Config::practice_song_index, Config::game_statu,
                                 Config::is_in_auto_play);

void Config::buildSongs() {
    // Later calls return here, so references handed out by practiceSong stay valid.
    if (!arraylist_song_data.empty()) return;
    arraylist_song_data = {data_little_star,  data_happy_birthday,   data_jingle_bells,
                           data_old_mcdonald, data_are_you_sleeping, data_london_brige,
                           data_alegria};
}

const std::vector<int>& Config::practiceSong() {
    buildSongs();
    // The index lives across visits; it never reads past the table.
    const int last = int(arraylist_song_data.size()) - 1;
    // The table is never empty here, so the upper bound is at least 0, as clamp requires. With
    // seven songs an index of 9 gives the last one and -1 the first.
    return arraylist_song_data[std::size_t(std::clamp(practice_song_index, 0, last))];
}

}  // namespace games
