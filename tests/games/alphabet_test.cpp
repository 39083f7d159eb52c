/*
 * Plays the letter-tracing game and its album of letters through simulated fingers, clicks and
 * keys, then checks what is drawn, heard and saved. The Tracing fixture opens one letter and turns
 * points of the stroke table into screen positions through the shape's own transform, so the
 * finger follows the letter as laid out. The Album fixture opens the menu scene and reads the
 * buttons listed in ShapesTable. The scenes share the settings store, where stars, locks and
 * colours have keys starting with "Shape-", so a test that needs certain stored values writes them
 * before loading a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/game_helper.h"
#include "engine/animator.h"
#include "engine/ui_graphics.h"
#include "engine/world.h"
#include "games/alphabet/alphabet_art.h"
#include "games/alphabet/alphabet_navigation.h"
#include "games/alphabet/data_manager.h"
#include "games/alphabet/game_manager.h"
#include "games/alphabet/pencil.h"
#include "games/alphabet/shape.h"
#include "games/alphabet/shapes_manager.h"
#include "games/alphabet/shapes_table.h"
#include "games/alphabet/stars_timer.h"
#include "platform/driver.h"
#include "tests/support/test_world.h"

namespace {

namespace art = games::alphabet_art;
using engine::Vec2;
using games::GameManager;
using games::Path;
using testing_support::TestWorld;

constexpr const char* kCorrect = "Sonidos/Game1_Alphabet/correct";
constexpr const char* kCompleted = "Sonidos/Game1_Alphabet/completed";
constexpr const char* kWrong = "Sonidos/Game1_Alphabet/wrong";
constexpr const char* kLocked = "Sonidos/Game1_Alphabet/locked";

// Counts from 1 and expects a capital: 'A' gives 1, 'L' gives 12.
int letterID(char title) {
    return title - 'A' + 1;
}

struct Tracing : ::testing::Test {
    TestWorld tw;
    GameManager* game = nullptr;
    double opened = 0;

    void open(char title) {
        // Must come before the load, since the scene builds the letter chosen here.
        games::TableShape::selectedShape = letterID(title);
        tw.load("Game1_Alphabet");
        game = tw.world().findObjectOfType<GameManager>();
        opened = tw.world().time.time;
        // A failed ASSERT leaves open() alone, not the test that called it.
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->shape, nullptr);
    }
    const art::Letter& letter() const {
        // Looks up the static choice each time, so it gives the letter chosen now, not the one
        // passed to open().
        return art::kAlphabet[std::size_t(games::TableShape::selectedShape - 1)];
    }
    const art::Stroke& stroke(int i) const { return letter().strokes[std::size_t(i)]; }
    Path& path(int i) const { return *game->shape->paths.at(std::size_t(i)); }
    float fill(int i) const { return path(i).fillImage()->fillAmount; }

    // A point of the letter on the screen.
    Vec2 screen(art::Point p) const {
        // Stroke points are in the shape's own space; the transform adds its position, turn and
        // scale.
        engine::Vec3 w = game->shape->object().transformPoint({p.x, p.y, 0});
        return {w.x, w.y};
    }
    Vec2 at(const art::Stroke& s, float t) const { return screen(art::along(s, t)); }
    // The finger from the stroke's start along it to fraction `to`, left down.
    void follow(int i, float to, int steps = 30) {
        const art::Stroke& s = stroke(i);
        tw.down(at(s, 0));
        // Small moves matter: with to = 0.5 and 30 steps each covers 1/60 of the stroke, whereas a
        // curve ignores a jump of more than a quarter turn.
        for (int k = 1; k <= steps; ++k) tw.move(at(s, to * float(k) / float(steps)));
    }
    void traceStroke(int i) {
        follow(i, 1);
        tw.up(at(stroke(i), 1));
    }
    void traceLetter() {
        // In table order, because a later stroke does not start before the earlier ones are done.
        for (int i = 0; i < letter().strokeCount; ++i) traceStroke(i);
    }
};

TEST_F(Tracing, EveryLetterIsFinishedByFollowingItsStrokesInOrder) {
    for (const art::Letter& l : art::kAlphabet) {
        open(l.title[0]);
        traceLetter();
        EXPECT_TRUE(game->shape->completed) << l.title;
        for (int i = 0; i < l.strokeCount; ++i) EXPECT_TRUE(path(i).completed) << l.title << i;
    }
}

TEST_F(Tracing, StrokesOutOfOrderStartNothing) {
    open('A');
    follow(2, 1);  // the bar before either leg
    EXPECT_FALSE(path(2).completed);
    EXPECT_EQ(fill(2), 0);
    EXPECT_EQ(game->path, nullptr);
}

TEST_F(Tracing, ACurveFillsOnlyAQuarterFurtherThanReached) {
    open('O');
    const art::Stroke& s = stroke(0);
    // O is one full turn, so 90 degrees is a quarter of the stroke.
    auto angle = [&](float degrees) { return at(s, degrees / 360); };
    tw.down(angle(0));
    // 200 / 360 is 0.56, more than the quarter allowed beyond a fill of 0.
    tw.move(angle(200));
    EXPECT_EQ(fill(0), 0) << "a jump to 200 degrees at once";

    float last = 0;
    for (float a = 10; a <= 350; a += 10) {
        tw.move(angle(a));
        if (path(0).completed) {
            // Completion may come from 296 degrees on: 85% of the turn is 306, less one 10-degree
            // move.
            EXPECT_GE(a, 0.85f * 360 - 10);
            break;
        }
        EXPECT_NEAR(fill(0), a / 360, 0.01f);
        EXPECT_GE(fill(0), last);
        last = fill(0);
    }
    EXPECT_TRUE(path(0).completed);
    // Holds the fill from the move before completion, so the stroke cannot have jumped to done
    // from far short of it.
    EXPECT_GE(last, 0.8f);
}

TEST_F(Tracing, EveryCurveFillsHalfwayWhenTheFingerIsHalfwayRound) {
    for (const art::Letter& l : art::kAlphabet) {
        for (int i = 0; i < l.strokeCount; ++i) {
            const art::Stroke& s = l.strokes[std::size_t(i)];
            if (s.method != art::FillMethod::Radial) continue;
            open(l.title[0]);
            // Earlier strokes come first, or this one would not start.
            for (int k = 0; k < i; ++k) traceStroke(k);
            follow(i, 0.5f);
            EXPECT_FALSE(path(i).completed) << l.title << i;
            // The fill counts parts of a full circle, not of the stroke: halfway along a sweep of
            // 180 degrees it is 0.25. With abs, a negative sweep is held to the same amount.
            EXPECT_NEAR(fill(i), 0.5f * std::abs(s.sweep) / 360, 0.02f) << l.title << i;
            tw.up(at(s, 0.5f));
        }
    }
}

TEST_F(Tracing, AStraightStrokeFillsFromItsStartWhicheverWayItRuns) {
    // I's stem runs down, N's last stroke up, L's foot to the right.
    const struct {
        char title;
        int stroke;
        bool flip;
    } kCases[] = {{'I', 0, false}, {'N', 2, true}, {'L', 1, true}};
    for (const auto& c : kCases) {
        open(c.title);
        for (int i = 0; i < c.stroke; ++i) traceStroke(i);
        EXPECT_EQ(path(c.stroke).flip, c.flip) << c.title;
        follow(c.stroke, 0.5f);
        const art::PathBox box = art::pathBox(stroke(c.stroke));
        const float l = std::max(box.width, box.height), t = art::kStrokeWidth;
        // The finger runs between points half a stroke width inside the ends of the box: for l = 4
        // and t = 1 it goes from 0.5 to 3.5, and halfway is 2, a fill of 0.5.
        EXPECT_NEAR(fill(c.stroke), (t / 2 + (l - t) * 0.5f) / l, 0.03f) << c.title;
        tw.up(at(stroke(c.stroke), 0.5f));
    }
}

TEST_F(Tracing, StarsFollowTheTimeTaken) {
    const struct {
        float seconds;
        int stars;
        engine::Color bar;
    } kCases[] = {
        {9, 3, games::Colors::green}, {15, 2, games::Colors::yellow}, {25, 1, games::Colors::red}};
    for (const auto& c : kCases) {
        open('L');
        traceStroke(0);
        // Tracing the first stroke already used up some frames, so just the remainder up to the
        // wanted time is added.
        tw.advance(c.seconds - float(tw.world().time.time - opened));
        traceStroke(1);
        ASSERT_TRUE(game->shape->completed);
        // L is letter 12, and finishing it unlocks 13.
        EXPECT_EQ(tw.world().settings.getInt("Shape-12-Stars"), c.stars) << c.seconds;
        EXPECT_EQ(tw.world().settings.getInt("Shape-13-isLocked"), 0);
        EXPECT_EQ(game->timer->progress->progressImage->color, c.bar) << c.seconds;
    }
}

TEST_F(Tracing, OnlyTheLastStrokeSoundsTheLetterFinished) {
    open('L');
    traceStroke(0);
    EXPECT_EQ(tw.timesPlayed(kCorrect), 1);
    EXPECT_FALSE(tw.played(kCompleted));
    traceStroke(1);
    // The last stroke plays the completed sound in place of the correct one, so this count stays
    // at 1.
    EXPECT_EQ(tw.timesPlayed(kCorrect), 1);
    EXPECT_EQ(tw.timesPlayed(kCompleted), 1);
    tw.advance(2);
    EXPECT_EQ(tw.timesPlayed("Sonidos/Game1_Alphabet/star"), 3);
    for (const char* star : {"FirstStarFading", "SecondStarFading", "ThirdStarFading"})
        EXPECT_GT(tw.find(std::string("Canvas/WinDialog/Stars/") + star)->localScale.x, 0.9f)
            << star;
}

TEST_F(Tracing, LiftingTheFingerDrainsTheStrokeAndTheHintComesBackASecondLater) {
    open('I');
    follow(0, 0.6f);
    const float filled = fill(0);
    ASSERT_GT(filled, 0.5f);
    engine::Object* hint = game->shape->object().find("TracingHand");
    tw.up(at(stroke(0), 0.6f));
    const double lifted = tw.world().time.time;
    // After exactly 0.1 s the formula below gives 0.02 * floor(20 + 1) = 0.42, and the tolerance
    // of 0.045 allows two ticks either way.
    tw.advance(0.1f);
    // 0.02 every 0.005 s: about 0.4 in a tenth of a second.
    EXPECT_NEAR(fill(0),
                filled - 0.02f * std::floor(float(tw.world().time.time - lifted) / 0.005f + 1),
                0.045f);
    // By now 0.4 s have gone, enough to drain 1.6, so the fill must stop at 0 rather than go
    // below.
    tw.advance(0.3f);
    EXPECT_EQ(fill(0), 0);
    EXPECT_FALSE(hint->activeSelf());
    while (tw.world().time.time - lifted < 0.98) tw.step();
    EXPECT_FALSE(hint->activeSelf());
    tw.advance(0.1f);
    EXPECT_TRUE(hint->activeSelf());
}

TEST_F(Tracing, LeavingTheLetterSoundsWrongAndDrains) {
    open('I');
    follow(0, 0.5f);
    tw.move({5, 5});
    EXPECT_TRUE(tw.played(kWrong));
    EXPECT_EQ(game->path, nullptr);
    tw.advance(0.5f);
    EXPECT_EQ(fill(0), 0);
}

TEST_F(Tracing, TheNameIsSpokenInTheChosenLanguage) {
    // Set before open(), since the name is spoken as the scene starts. Language 2 reads folder 1.
    app::GameHelper::IDIOMA = 2;
    open('A');
    EXPECT_TRUE(tw.played("Sonidos/Game1_Alphabet/Letters/1/A"));
    EXPECT_FALSE(tw.played("Sonidos/Game1_Alphabet/Letters/0/A"));
}

TEST_F(Tracing, PreviousOfTheFirstAndALockedNextOnlySoundLocked) {
    open('A');
    // Both clicks land, but A has nothing before it and B is still locked, so each sounds once and
    // the letter stays.
    ASSERT_TRUE(tw.click("Canvas/PreviousButton"));
    ASSERT_TRUE(tw.click("Canvas/NextButton"));
    EXPECT_EQ(tw.timesPlayed(kLocked), 2);
    EXPECT_EQ(games::TableShape::selectedShape, 1);
    EXPECT_EQ(tw.text("Canvas/ShapeOrder"), "1/26");
}

TEST_F(Tracing, NextAfterFinishingOpensTheNextLetterInThePencilsColour) {
    open('A');
    ASSERT_TRUE(tw.click("Canvas/Pencil-4"));
    traceLetter();
    ASSERT_TRUE(game->shape->completed);
    const engine::Color used = game->currentPencil->value;
    // The arguments are the letter and the two numbers naming the path, as in the key
    // Shape-1-Path-1-2.
    EXPECT_EQ(games::DataManager::GetShapePathColor(1, 1, 2), used);
    // The second path is tried only if the first click fails, so one click at most goes through.
    ASSERT_TRUE(tw.click("WinDialog/WinNext") || tw.click("Canvas/WinDialog/WinNext"));
    EXPECT_EQ(tw.text("Canvas/ShapeOrder"), "2/26");
    EXPECT_FALSE(game->shape->completed);
    EXPECT_EQ(game->shape->GetTitle(), "B");
}

TEST_F(Tracing, TheResetDialogLogsItsAnswerAndResetsOnYes) {
    open('L');
    traceStroke(0);
    ASSERT_TRUE(tw.click("Canvas/ResetButton"));
    EXPECT_FALSE(game->isRunning);
    tw.advance(0.5f);
    EXPECT_EQ(tw.text("Canvas/ResetConfirmDialog/Message"), "Reset Letter L ?");
    ASSERT_TRUE(tw.click("Canvas/ResetConfirmDialog/NoButton"));
    EXPECT_TRUE(tw.logged("Reset Confirm Dialog : No button clicked"));
    // No keeps the traced stroke and lets the game run on; Yes below clears the stroke before
    // running on.
    EXPECT_TRUE(path(0).completed);
    EXPECT_TRUE(game->isRunning);

    ASSERT_TRUE(tw.click("Canvas/ResetButton"));
    tw.advance(0.5f);
    ASSERT_TRUE(tw.click("Canvas/ResetConfirmDialog/YesButton"));
    EXPECT_TRUE(tw.logged("Reset Confirm Dialog : Yes button clicked"));
    EXPECT_FALSE(path(0).completed);
    EXPECT_TRUE(game->isRunning);
}

struct Album : ::testing::Test {
    TestWorld tw;

    // Kept out of SetUp so that a test can fill the settings first; the album reads them while
    // opening.
    void open() { tw.load("Game1_Menu"); }
    engine::SettingsStore& settings() { return tw.world().settings; }
    std::string scene() { return tw.world().activeScene(); }
    // Letter numbers start at 1 and the list at 0; at() throws on a number outside the list.
    games::TableShape* button(int ID) { return games::ShapesTable::shapes.at(std::size_t(ID - 1)); }
    engine::Object* part(int ID, const char* name) { return button(ID)->object().find(name); }
    std::shared_ptr<engine::Texture> star(int ID, const char* name) {
        return part(ID, (std::string("Stars/") + name).c_str())->get<engine::Image>()->texture;
    }
    // Runs frames until a background load has changed the scene, or gives up.
    void settle() {
        // A load asked for by a click happens in a later frame, so tests run this before reading
        // scene().
        for (int i = 0; i < 5; ++i) tw.step();
    }
};

TEST_F(Album, AFreshAlbumHasThreePagesOfNineWithOnlyTheFirstLetterOpen) {
    open();
    ASSERT_EQ(games::ShapesTable::shapes.size(), 26u);
    for (int p = 0; p < 3; ++p) {
        EXPECT_NE(tw.find("Canvas/ScrollView/Groups/Group-" + std::to_string(p)), nullptr);
        EXPECT_NE(tw.world().find("Canvas/Pointers/Pointer-" + std::to_string(p)), nullptr);
    }
    EXPECT_EQ(tw.world().find("Canvas/ScrollView/Groups/Group-3"), nullptr);
    EXPECT_EQ(tw.find("Canvas/ScrollView/Groups/Group-0")->childCount(), 9u);
    // 26 letters at nine a page leave 8 for the third.
    EXPECT_EQ(tw.find("Canvas/ScrollView/Groups/Group-2")->childCount(), 8u);
    for (int ID = 1; ID <= 26; ++ID) EXPECT_EQ(button(ID)->isLocked, ID != 1) << ID;
    EXPECT_FALSE(part(1, "Lock")->activeSelf());
    EXPECT_TRUE(part(2, "Lock")->activeSelf());
    // Three stars for each of 26 letters make 78.
    EXPECT_EQ(tw.text("Canvas/CollectedStars/Text"), "0/78");
    EXPECT_EQ(tw.text("Canvas/GroupText"), "1/3");
    EXPECT_TRUE(tw.logged("New shapes have been created"));
}

TEST_F(Album, FinishingAWithThreeStarsOpensBAndShowsTheColoursUsed) {
    open();
    ASSERT_TRUE(tw.click("Canvas/ScrollView/Groups/Group-0/Shape-1"));
    settle();
    ASSERT_EQ(scene(), "Game1_Alphabet");
    auto* game = tw.world().findObjectOfType<GameManager>();
    ASSERT_TRUE(tw.click("Canvas/Pencil-5"));
    // Copied while the game scene exists; the album is compared with it after that scene is gone.
    const engine::Color blue = game->currentPencil->value;
    for (int i = 0; i < 3; ++i) {
        const art::Stroke& s = art::kAlphabet[0].strokes[std::size_t(i)];
        auto at = [&](float t) {
            auto p = art::along(s, t);
            engine::Vec3 w = game->shape->object().transformPoint({p.x, p.y, 0});
            return Vec2{w.x, w.y};
        };
        // 30 small moves, for the same reason as in Tracing::follow.
        tw.drag(at(0), at(1), 0, 30);
    }
    ASSERT_TRUE(game->shape->completed);
    EXPECT_EQ(settings().getInt("Shape-1-Stars"), 3);
    // The fallback of 1 keeps a missing key from passing as unlocked.
    EXPECT_EQ(settings().getInt("Shape-2-isLocked", 1), 0);

    tw.advance(1);
    ASSERT_TRUE(tw.click("Canvas/WinDialog/WinAlbum"));
    settle();
    ASSERT_EQ(scene(), "Game1_Menu");
    // Going to the game and back must not leave a second manager or sound player behind.
    EXPECT_EQ(tw.world().findObjectsOfType<games::ShapesManager>().size(), 1u);
    EXPECT_EQ(tw.world().findObjectsOfType<games::AudioSources>().size(), 1u);
    EXPECT_FALSE(button(2)->isLocked);
    EXPECT_FALSE(part(2, "Lock")->activeSelf());
    EXPECT_TRUE(button(3)->isLocked);
    for (const char* name : {"FirstStar", "SecondStar", "ThirdStar"})
        EXPECT_EQ(star(1, name)->path, "Textures/Game1_Alphabet/star_on") << name;
    EXPECT_EQ(star(2, "FirstStar")->path, "Textures/Game1_Alphabet/star_off");
    EXPECT_EQ(tw.text("Canvas/CollectedStars/Text"), "3/78");
    for (const char* path : {"Path-1-2", "Path-1-3", "Path-4-5"}) {
        engine::Object* fill =
            part(1, (std::string("Content/A-Letter/Paths/") + path + "/Fill").c_str());
        ASSERT_NE(fill, nullptr) << path;
        EXPECT_EQ(fill->get<engine::Image>()->color, blue) << path;
        EXPECT_EQ(fill->get<engine::Image>()->fillAmount, 1) << path;
    }
    engine::Object* fresh = part(2, "Content/B-Letter/Paths/Path-1-2/Fill");
    EXPECT_EQ(fresh->get<engine::Image>()->fillAmount, 0);
}

TEST_F(Album, ALockedLetterIgnoresTaps) {
    open();
    ASSERT_TRUE(tw.click("Canvas/ScrollView/Groups/Group-0/Shape-5"));
    // Gives a wrongly started load time to happen, so the check of the scene means something.
    settle();
    EXPECT_EQ(scene(), "Game1_Menu");
    EXPECT_FALSE(tw.played("Sonidos/Game1_Alphabet/bubble"));
}

// Back asks with the exit dialog, and Back again closes it as its no does.
TEST_F(Album, BackAsksWithTheExitDialogBackAgainClosesItAndYesLeavesForTheMainMenu) {
    open();
    auto* dialog = tw.world().find("ExitConfirmDialog")->get<games::Dialog>();
    ASSERT_NE(dialog, nullptr);
    // Each key change gets its own frame, so a second call is seen as a new press, not as one held
    // down.
    auto back = [&] {
        tw.world().input.key(engine::Key::Back, true);
        tw.step();
        tw.world().input.key(engine::Key::Back, false);
        tw.step();
    };
    back();
    EXPECT_TRUE(dialog->visible);
    EXPECT_EQ(scene(), "Game1_Menu");
    tw.advance(0.5f);
    back();
    EXPECT_FALSE(dialog->visible);
    tw.advance(0.5f);
    EXPECT_EQ(scene(), "Game1_Menu");
    back();
    EXPECT_TRUE(dialog->visible);
    tw.advance(0.5f);
    ASSERT_TRUE(tw.click("Canvas/ExitConfirmDialog/YesButton"));
    settle();
    EXPECT_EQ(scene(), "MainMenu");
}

TEST_F(Album, StoredValuesOutOfRangeFallBack) {
    // Neither 5 for a lock nor 7 for stars is a usable value: the letter counts as open with no
    // stars.
    settings().setInt("Shape-3-isLocked", 5);
    settings().setInt("Shape-3-Stars", 7);
    settings().setInt("Shape-4-isLocked", 0);
    settings().setInt("Shape-4-Stars", 2);
    // One colour has a part that is not a number and the other has three parts, not four; both
    // paths are left unfilled.
    settings().setString("Shape-4-Path-1-2", "1,0.5,zero,1");
    settings().setString("Shape-4-Path-1-3", "0.2,0.4,0.6");
    open();
    EXPECT_FALSE(button(3)->isLocked);
    EXPECT_EQ(button(3)->starsNumber, games::StarsNumber::ZERO);
    EXPECT_EQ(button(4)->starsNumber, games::StarsNumber::TWO);
    EXPECT_EQ(tw.text("Canvas/CollectedStars/Text"), "2/78");
    for (const char* path : {"Path-1-2", "Path-1-3"})
        EXPECT_EQ(part(4, (std::string("Content/D-Letter/Paths/") + path + "/Fill").c_str())
                      ->get<engine::Image>()
                      ->fillAmount,
                  0)
            << path;
}

TEST_F(Album, OnlyTheShownPageAndItsNeighboursHaveTheirLettersBuilt) {
    open();
    // Letters 1 to 9 are shown, 10 to 18 are the neighbouring page and 19 to 26 are two pages away
    // until the page turns.
    auto built = [&](int ID) { return part(ID, "Content")->childCount() > 0; };
    EXPECT_TRUE(built(1));
    EXPECT_TRUE(built(18));
    EXPECT_FALSE(built(19));
    ASSERT_TRUE(tw.click("Canvas/NextGroup"));
    EXPECT_TRUE(built(19));
    EXPECT_TRUE(built(26));
}

TEST_F(Album, PagesTurnByArrowsKeysAndMarkersAndLoopRound) {
    open();
    auto* slider = tw.world().findObjectOfType<games::ScrollSlider>();
    ASSERT_NE(slider, nullptr);
    EXPECT_FALSE(tw.shown("Canvas/PreviousGroup"));
    EXPECT_TRUE(tw.shown("Canvas/NextGroup"));
    ASSERT_TRUE(tw.click("Canvas/NextGroup"));
    EXPECT_EQ(tw.text("Canvas/GroupText"), "2/3");
    tw.advance(1);
    EXPECT_FALSE(slider->isLerping);
    EXPECT_TRUE(part(14, "Content")->activeInHierarchy());
    tw.world().input.key(engine::Key::Right, true);
    tw.step();
    EXPECT_EQ(slider->currentGroupIndex, 2);
    EXPECT_FALSE(tw.shown("Canvas/NextGroup"));
    EXPECT_TRUE(tw.shown("Canvas/PreviousGroup"));
    // Called directly because the next arrow is hidden on the last page.
    slider->NextGroup();
    EXPECT_EQ(slider->currentGroupIndex, 0) << "the last page loops to the first";
    ASSERT_TRUE(tw.click("Canvas/Pointers/Pointer-2"));
    EXPECT_EQ(slider->currentGroupIndex, 2);
    EXPECT_EQ(games::ShapesTable::lastSelectedGroup, 2);
}

TEST_F(Album, AQuickSwipeTurnsThePageAndASlowShortDragSettlesBack) {
    open();
    auto* slider = tw.world().findObjectOfType<games::ScrollSlider>();
    const engine::Vec2 middle = platform::Driver::centre(*tw.find("Canvas/ScrollView"));
    // 300 pixels in 4 frames is 4500 a second.
    tw.drag(middle, middle - Vec2{300, 0}, 0, 4);  // thousands of pixels a second
    EXPECT_EQ(slider->currentGroupIndex, 1);
    tw.advance(1);
    // 60 pixels in 30 frames is 120 a second, so neither speed nor distance turns the page.
    tw.drag(middle, middle - Vec2{60, 0}, 0, 30);  // slow, and not half a page
    EXPECT_EQ(slider->currentGroupIndex, 1);
    tw.drag(middle, middle + Vec2{300, 0}, 0, 4);
    EXPECT_EQ(slider->currentGroupIndex, 0);
}

TEST_F(Album, ResettingTheProgressKeepsOtherSettings) {
    // Neither key starts with Shape-, so the reset must pass over both.
    settings().setInt("LANGUAGE", 2);
    settings().setInt("GAME8_PUZZLES", 4);
    games::DataManager::SaveShapeStars(1, games::StarsNumber::THREE);
    games::DataManager::SaveShapeLockedStatus(2, false);
    games::DataManager::SaveShapePathColor(1, 1, 2, {1, 0, 0, 1});
    games::DataManager::ResetGame();
    EXPECT_FALSE(settings().hasKey("Shape-1-Stars"));
    EXPECT_FALSE(settings().hasKey("Shape-2-isLocked"));
    EXPECT_FALSE(settings().hasKey("Shape-1-Path-1-2"));
    EXPECT_EQ(settings().getInt("LANGUAGE"), 2);
    EXPECT_EQ(settings().getInt("GAME8_PUZZLES"), 4);
}

TEST_F(Album, TheParentsScreenErasesTheProgressOnlyOnceConfirmed) {
    games::DataManager::SaveShapeStars(1, games::StarsNumber::TWO);
    settings().setInt("GDPR_ACCEPTED", 1);  // no consent form over the page
    tw.load("ParentalScreen");
    ASSERT_TRUE(tw.click("Canvas/Buttons/ResetLetters"));
    ASSERT_TRUE(tw.click("Canvas/ResetLettersLayer/Panel/No"));
    // No removes the layer and leaves the stars, which is why the dialog has to be opened again
    // for Yes.
    EXPECT_EQ(settings().getInt("Shape-1-Stars"), 2);
    EXPECT_EQ(tw.find("Canvas/ResetLettersLayer"), nullptr);
    ASSERT_TRUE(tw.click("Canvas/Buttons/ResetLetters"));
    ASSERT_TRUE(tw.click("Canvas/ResetLettersLayer/Panel/Yes"));
    EXPECT_FALSE(settings().hasKey("Shape-1-Stars"));
}

}  // namespace
