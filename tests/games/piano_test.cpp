/*
 * Plays the Game14_Piano scene by touch and checks its three ways of playing: free play, practice
 * with a shaking key to follow, and auto-play. The Piano fixture turns key numbers into touch
 * points and counts the sounds that follow. Song notes count from 1 and keys from 0, so the tests
 * take one off each note. Mode and songs live in static members of Config, which outlast a scene,
 * so the tests also check that the game goes back to free play. The last test checks the layout
 * over several screen shapes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "games/piano/config.h"
#include "games/piano/game14_piano.h"
#include "games/piano/piano_art.h"
#include "tests/support/screen_shapes.h"
#include "tests/support/test_world.h"

namespace {

using games::Config;
using games::Game_statu;
using games::Piano_key_control;
using testing_support::TestWorld;
namespace art = games::piano_art;

struct Piano : ::testing::Test {
    TestWorld tw;

    void SetUp() override { tw.load("Game14_Piano"); }

    // The index is a place in kKeys, where the white keys used for practice come first, from C
    // upwards.
    static std::string keyPath(int index) {
        return std::string("Canvas/Piano/Keys/Key") + art::kKeys[std::size_t(index)].name;
    }
    Piano_key_control& key(int index) { return *tw.find(keyPath(index))->get<Piano_key_control>(); }
    // Where a finger lands on a key: low on a white key, below the black ones.
    engine::Vec2 on(int index) {
        // Height is measured from the key's lower edge: on a key 200 high that starts at 100, a
        // white key is touched at 130 and a black one at 240.
        engine::Bounds b = tw.find(keyPath(index))->rect()->worldBounds();
        const float down = art::kKeys[std::size_t(index)].black ? 0.7f : 0.15f;
        return {(b.min.x + b.max.x) / 2, b.min.y + (b.max.y - b.min.y) * down};
    }
    int sounded(int index) { return tw.timesPlayed(art::keySound(index)); }
    // Touches a key and lifts the finger.
    void play(int index) {
        tw.down(on(index));
        tw.up(on(index));
    }
    // Which practice key shakes, or -1.
    int shaking() {
        // Goes on after the first find, so that a second shaking key is reported as a failure
        // instead of being missed.
        int found = -1;
        for (int i = 0; i < art::kWhiteKeys; ++i)
            if (key(i).is_shaking) {
                EXPECT_EQ(found, -1) << "two keys shake";
                found = i;
            }
        return found;
    }
    void chooseSong(int song) {
        // Songs are numbered from 0 here and from 1 on the buttons.
        ASSERT_TRUE(tw.click("Canvas/Piano/Songs/Song" + std::to_string(song + 1)));
    }
    bool stopShown() { return tw.shown("Canvas/Piano/Stop"); }
};

TEST_F(Piano, InFreePlayEveryKeySoundsWhenTouchedOrSlidOnto) {
    for (int i = 0; i < int(art::kKeys.size()); ++i) {
        play(i);
        EXPECT_EQ(sounded(i), 1) << art::kKeys[std::size_t(i)].name;
    }
    // One finger sliding from C over D to E sounds each key once more.
    tw.down(on(0));
    // The finger moves without being lifted, so D and E must sound from the slide alone.
    tw.move(on(1));
    tw.move(on(2));
    tw.up(on(2));
    EXPECT_EQ(sounded(0), 2);
    EXPECT_EQ(sounded(1), 2);
    EXPECT_EQ(sounded(2), 2);
    EXPECT_FALSE(stopShown());
}

TEST_F(Piano, PracticeSoundsOnlyTheShakingKeyAndPlaysTheSongThroughToTheApplause) {
    chooseSong(0);
    EXPECT_EQ(Config::game_statu, Game_statu::play_practice);
    EXPECT_TRUE(stopShown());
    ASSERT_EQ(shaking(), 0);
    EXPECT_TRUE(tw.find(keyPath(0) + "/Hint"));

    // A touch on another key stays silent in practice, and the hint waits on the same key.
    play(3);  // not the hinted key
    EXPECT_EQ(sounded(3), 0);
    EXPECT_EQ(shaking(), 0);

    const std::vector<int>& song = Config::arraylist_song_data[0];
    for (std::size_t n = 0; n < song.size(); ++n) {
        // The hint must already be on the note's key before it is played: note 1 shakes key 0.
        // Checking the applause here too shows that it does not come before the last note.
        ASSERT_EQ(shaking(), song[n] - 1) << "note " << n + 1;
        EXPECT_FALSE(tw.played(art::kSoundApplause));
        play(song[n] - 1);
    }
    EXPECT_EQ(tw.timesPlayed(art::kSoundApplause), 1);
    EXPECT_EQ(shaking(), -1);
    EXPECT_EQ(Config::game_statu, Game_statu::play_free);
    // The song may have sounded this key already, so only the increase is compared.
    const int before = sounded(3);
    play(3);
    EXPECT_EQ(sounded(3), before + 1);
}

TEST_F(Piano, SongsReachTheirHighestKeys) {
    // After notesBefore notes the hint has to stand on key. The second song is chosen while the
    // first is still being practised, so it also has to replace the running one.
    struct Case {
        int song, notesBefore, key;
    } cases[] = {{1, 14, 7}, {3, 7, 6}};  // birthday's high C, the farm's B
    for (const Case& c : cases) {
        chooseSong(c.song);
        const std::vector<int>& song = Config::arraylist_song_data[std::size_t(c.song)];
        for (int n = 0; n < c.notesBefore; ++n) play(song[std::size_t(n)] - 1);
        EXPECT_EQ(shaking(), c.key) << "song " << c.song;
    }
}

TEST_F(Piano, TheHintedKeyShakesSideToSideAboutItsPlaceWithItsMarkerWhileTheOthersStayStill) {
    chooseSong(0);
    const int hinted = shaking();
    ASSERT_GE(hinted, 0);
    engine::Object& k = *tw.find(keyPath(hinted));
    // The key is moving already, so its resting place is read from init_position and not from
    // where it stands now.
    const engine::Vec3 rest = key(hinted).init_position;
    const float width = k.rect()->worldBounds().max.x - k.rect()->worldBounds().min.x;
    float left = 0, right = 0;
    // Sixty frames are one second. The largest swing to each side is collected on the way and
    // judged after the loop.
    for (int frame = 0; frame < 60; ++frame) {  // two shakes
        tw.step();
        const engine::Vec3 at = k.position();
        left = std::min(left, at.x - rest.x);
        right = std::max(right, at.x - rest.x);
        EXPECT_FLOAT_EQ(at.y, rest.y);
        EXPECT_EQ(k.rotation(), key(hinted).init_rotation);
        EXPECT_TRUE(tw.shown(keyPath(hinted) + "/Hint"));
        for (int other = 0; other < art::kWhiteKeys; ++other) {
            if (other == hinted) continue;
            EXPECT_EQ(tw.find(keyPath(other))->position(), key(other).init_position);
        }
    }
    // The swing must pass 7% of the key's width on both sides and stay within 11%: for a key 100
    // wide, between 7 and 11 units.
    EXPECT_LT(left, -0.07f * width);
    EXPECT_GT(right, 0.07f * width);
    EXPECT_GE(left, -0.11f * width);
    EXPECT_LE(right, 0.11f * width);
}

TEST_F(Piano, StopMidSongPutsTheKeyBackAndHidesTheButton) {
    chooseSong(2);
    const int hinted = shaking();
    ASSERT_GE(hinted, 0);
    const engine::Vec3 rest = key(hinted).init_position;
    // Stopping in the middle of a swing shows that the key is put back, since it would otherwise
    // be left off its place.
    tw.advance(0.3f);  // mid-swing
    ASSERT_TRUE(tw.click("Canvas/Piano/Stop"));
    EXPECT_EQ(shaking(), -1);
    EXPECT_EQ(Config::game_statu, Game_statu::play_free);
    EXPECT_FALSE(stopShown());
    EXPECT_EQ(tw.find(keyPath(hinted))->position(), rest);
    EXPECT_EQ(tw.find(keyPath(hinted))->rotation(), key(hinted).init_rotation);
    // The marker is removed altogether, not just hidden, so the path finds nothing.
    EXPECT_EQ(tw.find(keyPath(hinted) + "/Hint"), nullptr);
}

TEST_F(Piano, LeavingDuringPracticeComesBackInFreePlay) {
    chooseSong(4);
    ASSERT_GE(shaking(), 0);
    // Config keeps its values between scenes, so practice would still be on at the second visit if
    // the piano scene did not reset it.
    tw.load("MainMenu");
    tw.load("Game14_Piano");
    EXPECT_EQ(Config::game_statu, Game_statu::play_free);
    EXPECT_EQ(shaking(), -1);
    EXPECT_FALSE(stopShown());
    play(5);
    EXPECT_EQ(sounded(5), 1);
}

TEST_F(Piano, AutoPlayPlaysTheChosenSongByItselfWhileTheKeysIgnoreTouches) {
    chooseSong(5);
    ASSERT_TRUE(tw.click("Canvas/Piano/AutoPlay"));
    EXPECT_TRUE(Config::is_in_auto_play);
    // Auto-play takes over from the practice that choosing the song began, so no key may go on
    // shaking.
    EXPECT_EQ(shaking(), -1);
    play(7);
    EXPECT_EQ(sounded(7), 0);

    const std::vector<int>& song = Config::arraylist_song_data[5];
    // A note takes 0.6 s, so ten notes need 6 s; the extra 0.1 s lets the end of the song be
    // handled.
    tw.advance(0.6f * float(song.size()) + 0.1f);
    std::vector<std::string> expected, keys;
    for (int note : song) expected.push_back(art::keySound(note - 1));
    // Only key sounds have "/key" in their path, which leaves out button clicks and other sounds.
    // Comparing whole lists checks the order and also that no note is missing or doubled.
    for (const std::string& clip : tw.playedClips())
        if (clip.find("/key") != std::string::npos) keys.push_back(clip);
    EXPECT_EQ(keys, expected);
    EXPECT_FALSE(Config::is_in_auto_play);
    EXPECT_EQ(Config::game_statu, Game_statu::play_free);
    // The toggle has to switch itself off with the song, or it would show a mode that is over.
    EXPECT_FALSE(tw.find("Canvas/Piano/AutoPlay")->get<engine::Toggle>()->isOn());
}

TEST_F(Piano, AutoPlayTurnedOffStopsAtOnceInFreePlay) {
    ASSERT_TRUE(tw.click("Canvas/Piano/AutoPlay"));
    // At 0.6 s a note, this stops the song after its first few notes.
    tw.advance(1.3f);
    ASSERT_TRUE(tw.click("Canvas/Piano/AutoPlay"));
    // Counted after the second click, so the click's own sound is already included and anything
    // later would be a leftover note.
    const auto before = tw.playedClips().size();
    tw.advance(3);
    EXPECT_EQ(tw.playedClips().size(), before);
    EXPECT_EQ(Config::game_statu, Game_statu::play_free);
    play(2);  // E, not among the notes played by then
    EXPECT_EQ(sounded(2), 1);
}

TEST_F(Piano, AutoPlayTurnedOffAndOnQuicklyPlaysTheSongOnce) {
    chooseSong(5);
    ASSERT_TRUE(tw.click("Canvas/Piano/AutoPlay"));
    // Off and on again within one note's time. If the first run were still waiting for its next
    // note, both runs would play and the list below would hold extra notes.
    tw.advance(0.2f);
    ASSERT_TRUE(tw.click("Canvas/Piano/AutoPlay"));
    tw.advance(0.1f);
    // Marks where the second run begins, so notes from the first are not compared.
    const auto before = tw.playedClips().size();
    ASSERT_TRUE(tw.click("Canvas/Piano/AutoPlay"));
    const std::vector<int>& song = Config::arraylist_song_data[5];
    tw.advance(0.6f * float(song.size()) + 0.1f);
    std::vector<std::string> expected, keys;
    for (int note : song) expected.push_back(art::keySound(note - 1));
    // Kept in a variable so that both iterators of the loop belong to the same list.
    const std::vector<std::string> clips = tw.playedClips();
    for (auto clip = clips.begin() + long(before); clip != clips.end(); ++clip)
        if (clip->find("/key") != std::string::npos) keys.push_back(*clip);
    EXPECT_EQ(keys, expected);
}

// Only a child's tap on the toggle clicks: not auto-play ending by itself or by a song button.
TEST_F(Piano, TheToggleClicksOnlyWhenTapped) {
    chooseSong(5);
    // Choosing the song clicks as well, so the count starts after it.
    const int chosen = tw.timesPlayed(art::kSoundButton);
    ASSERT_TRUE(tw.click("Canvas/Piano/AutoPlay"));
    EXPECT_EQ(tw.timesPlayed(art::kSoundButton), chosen + 1);
    tw.advance(0.6f * float(Config::arraylist_song_data[5].size()) + 0.1f);
    ASSERT_FALSE(Config::is_in_auto_play);
    EXPECT_EQ(tw.timesPlayed(art::kSoundButton), chosen + 1) << "ended by itself";

    ASSERT_TRUE(tw.click("Canvas/Piano/AutoPlay"));
    tw.advance(1);
    // Picking a song ends auto-play and switches the toggle off from code, which must not add a
    // click of its own.
    chooseSong(2);
    EXPECT_FALSE(Config::is_in_auto_play);
    EXPECT_FALSE(tw.find("Canvas/Piano/AutoPlay")->get<engine::Toggle>()->isOn());
    // Three more than at the start: the first tap on the toggle, the second tap and the song
    // button.
    EXPECT_EQ(tw.timesPlayed(art::kSoundButton), chosen + 3) << "the toggle's tap, the song's";
}

TEST_F(Piano, EachVisitHasABackgroundFromTheList) {
    const engine::Color c = tw.find("Canvas/Background")->get<engine::Graphic>()->color;
    const auto& list = tw.find("Canvas/Background")->get<games::Play_control>()->listColors;
    EXPECT_NE(std::find(list.begin(), list.end(), c), list.end());
}

// Checks one window size. It returns nothing because ASSERT_NE needs a void function.
void expectPianoFits(TestWorld& tw, engine::Vec2 screen) {
    const engine::Bounds exit = tw.find("Canvas/Exit")->rect()->worldBounds();
    // Under the piano, hidden ones too (the stop button shows only while practising).
    std::vector<std::string> parts = {"Stop", "AutoPlay"};
    for (int i = 1; i <= art::kSongs; ++i) parts.push_back("Songs/Song" + std::to_string(i));
    for (const auto& k : art::kKeys) parts.push_back(std::string("Keys/Key") + k.name);
    std::vector<engine::Bounds> buttons;
    for (const std::string& path : parts) {
        SCOPED_TRACE(path);
        // Searches from the piano object, which also finds parts that are hidden at the moment.
        engine::Object* o = tw.find("Canvas/Piano")->find(path);
        ASSERT_NE(o, nullptr);
        const engine::Bounds b = o->rect()->worldBounds();
        EXPECT_GE(b.min.x, 0);
        EXPECT_GE(b.min.y, 0);
        EXPECT_LE(b.max.x, screen.x);
        EXPECT_LE(b.max.y, screen.y);
        EXPECT_FALSE(testing_support::overlap(b, exit));
        // The limit follows the shorter side of the window: on 720 by 1280 a part must be wider
        // than 36.
        EXPECT_GT(b.max.x - b.min.x, std::min(screen.x, screen.y) / 20) << "tiny";
        // Keys lie side by side, the black ones on the white.
        if (path.starts_with("Keys/")) continue;
        // Each button is compared with those before it, so every pair of buttons is checked once.
        for (const auto& other : buttons) EXPECT_FALSE(testing_support::overlap(b, other));
        buttons.push_back(b);
    }
}

TEST(PianoLayout, KeysAndButtonsFitApartAndClearOfTheExitButtonAlsoAfterTurning) {
    // The helper calls expectPianoFits with a world and its window size, so all limits there are
    // worked out from that size.
    testing_support::checkEveryScreenShape("Game14_Piano", expectPianoFits,
                                           {.layered = {"Canvas/Piano/Keys"}});
}

}  // namespace
