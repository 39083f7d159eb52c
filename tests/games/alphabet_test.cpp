#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/game_helper.h"
#include "engine/animator.h"
#include "engine/ui_graphics.h"
#include "engine/world.h"
#include "games/alphabet/alphabet_art.h"
#include "games/alphabet/data_manager.h"
#include "games/alphabet/game_manager.h"
#include "games/alphabet/letter.h"
#include "games/alphabet/shapes_manager.h"
#include "games/alphabet/timer.h"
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

int letterID(char title) {
    return title - 'A' + 1;
}

struct Tracing : ::testing::Test {
    TestWorld tw;
    GameManager* game = nullptr;
    double opened = 0;

    void open(char title) {
        games::TableShape::selectedShape = letterID(title);
        tw.load("Game1_Alphabet");
        game = tw.world().findObjectOfType<GameManager>();
        opened = tw.world().time.time;
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->shape, nullptr);
    }
    const art::Letter& letter() const {
        return art::kAlphabet[std::size_t(games::TableShape::selectedShape - 1)];
    }
    const art::Stroke& stroke(int i) const { return letter().strokes[std::size_t(i)]; }
    Path& path(int i) const { return *game->shape->paths.at(std::size_t(i)); }
    float fill(int i) const { return path(i).fillImage()->fillAmount; }

    // A point of the letter on the screen.
    Vec2 screen(art::Point p) const {
        engine::Vec3 w = game->shape->object().transformPoint({p.x, p.y, 0});
        return {w.x, w.y};
    }
    Vec2 at(const art::Stroke& s, float t) const { return screen(art::along(s, t)); }
    // The finger from the stroke's start along it to fraction `to`, left down.
    void follow(int i, float to, int steps = 30) {
        const art::Stroke& s = stroke(i);
        tw.down(at(s, 0));
        for (int k = 1; k <= steps; ++k) tw.move(at(s, to * float(k) / float(steps)));
    }
    void traceStroke(int i) {
        follow(i, 1);
        tw.up(at(stroke(i), 1));
    }
    void traceLetter() {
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
    auto angle = [&](float degrees) { return at(s, degrees / 360); };
    tw.down(angle(0));
    tw.move(angle(200));
    EXPECT_EQ(fill(0), 0) << "a jump to 200 degrees at once";

    float last = 0;
    for (float a = 10; a <= 350; a += 10) {
        tw.move(angle(a));
        if (path(0).completed) {
            EXPECT_GE(a, 0.85f * 360 - 10);
            break;
        }
        EXPECT_NEAR(fill(0), a / 360, 0.01f);
        EXPECT_GE(fill(0), last);
        last = fill(0);
    }
    EXPECT_TRUE(path(0).completed);
    EXPECT_GE(last, 0.8f);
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
        tw.advance(c.seconds - float(tw.world().time.time - opened));
        traceStroke(1);
        ASSERT_TRUE(game->shape->completed);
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
    EXPECT_EQ(tw.timesPlayed(kCorrect), 1);
    EXPECT_EQ(tw.timesPlayed(kCompleted), 1);
    tw.advance(2);
    EXPECT_EQ(tw.timesPlayed("Sonidos/Game1_Alphabet/star"), 3);
}

TEST_F(Tracing, LiftingTheFingerDrainsTheStrokeAndTheHintComesBackASecondLater) {
    open('I');
    follow(0, 0.6f);
    const float filled = fill(0);
    ASSERT_GT(filled, 0.5f);
    engine::Object* hint = game->shape->object().find("TracingHand");
    tw.up(at(stroke(0), 0.6f));
    const double lifted = tw.world().time.time;
    tw.advance(0.1f);
    // 0.02 every 0.005 s: about 0.4 in a tenth of a second.
    EXPECT_NEAR(fill(0),
                filled - 0.02f * std::floor(float(tw.world().time.time - lifted) / 0.005f + 1),
                0.045f);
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
    app::GameHelper::IDIOMA = 2;
    open('A');
    EXPECT_TRUE(tw.played("Sonidos/Game1_Alphabet/Letters/1/A"));
    EXPECT_FALSE(tw.played("Sonidos/Game1_Alphabet/Letters/0/A"));
}

TEST_F(Tracing, PreviousOfTheFirstAndALockedNextOnlySoundLocked) {
    open('A');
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
    EXPECT_EQ(games::DataManager::GetShapePathColor(1, 1, 2), used);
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
    EXPECT_TRUE(path(0).completed);
    EXPECT_TRUE(game->isRunning);

    ASSERT_TRUE(tw.click("Canvas/ResetButton"));
    tw.advance(0.5f);
    ASSERT_TRUE(tw.click("Canvas/ResetConfirmDialog/YesButton"));
    EXPECT_TRUE(tw.logged("Reset Confirm Dialog : Yes button clicked"));
    EXPECT_FALSE(path(0).completed);
    EXPECT_TRUE(game->isRunning);
}

}  // namespace
