/*
 * Plays the colour-catching game frame by frame in a simulated world and checks what a touch on a
 * ball leads to. The shared fixture loads the scene from a fixed random seed, picks a ball that
 * can be touched, paints it in a right or wrong colour and notes the moment of the touch. The
 * tests then step to times counted from that moment and look at life, bar, sounds, tongue line and
 * win screen. Tests of catching first let the opening colour change run out, since touches are
 * ignored until then.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/game_helper.h"
#include "engine/animated_line.h"
#include "engine/collider2d.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/ui_graphics.h"
#include "games/colors/game6_colors.h"
#include "tests/support/test_world.h"

namespace {

using engine::Object;
using engine::Vec2;
using games::Color32;
using games::Game6_Colors;
using testing_support::TestWorld;

constexpr const char* kTongue = "Sonidos/Game6_Colors/lengua";
constexpr const char* kEat = "Sonidos/Game6_Colors/comer";
constexpr const char* kRight = "Sonidos/Game6_Colors/acierto";
constexpr const char* kWrong = "Sonidos/Game6_Colors/fallo";
constexpr const char* kChange = "Sonidos/Game6_Colors/cambio_color";

struct Colors : ::testing::Test {
    TestWorld tw;
    Game6_Colors* game = nullptr;
    // World time of the latest touch. The times given to at() count from here, so a second touch
    // restarts the clock for the checks after it.
    double mark = 0;

    // The generator is seeded before the scene loads, so whatever the game draws while loading or
    // playing repeats from run to run.
    void open(unsigned seed = 5) {
        engine::Random::seed(seed);
        tw.load("Game6_Colors");
        game = tw.world().findObjectOfType<Game6_Colors>();
        ASSERT_NE(game, nullptr);
    }
    // Opens the scene and waits until the first colour change has ended and balls fill the screen.
    void openAndPlay(unsigned seed = 5) {
        open(seed);
        // The opening change takes about 1.67 s and the next begins at 10 s, so at 4 s a test has
        // some six seconds of undisturbed play.
        tw.advance(4);
        ASSERT_FALSE(game->_STOP_GAME);
    }

    double now() { return tw.world().time.time; }
    // Runs frames until `seconds` have passed since the mark (frames are 1/60 s apart, so a
    // time just before an event must be a frame before it).
    void at(double seconds) {
        while (now() - mark < seconds - 1e-4) tw.step();
    }

    // Children come in order of creation, so the back is the newest ball. The pointers are
    // borrowed from the scene and go stale once a ball's life ends, so take a new list after long
    // waits.
    std::vector<Object*> balls() {
        std::vector<Object*> out;
        for (const auto& b : tw.find("Escena/Bolas")->children()) out.push_back(b.get());
        return out;
    }
    // A ball well on screen whose centre no other ball covers.
    Object& loneBall() {
        // Balls near the left and right edges are skipped. The hit test at the centre must give
        // the ball's own collider, otherwise a touch there would land on something else or on
        // nothing.
        for (Object* b : balls()) {
            const Vec2 c = b->position().xy();
            if (c.x < 200 || c.x > 1100) continue;
            if (engine::colliderAt(tw.world(), c) == b->get<engine::BoxCollider2D>()) return *b;
        }
        // The function returns a reference and has no null to give back, so finding no ball ends
        // the test with an exception.
        throw std::runtime_error("no ball to catch");
    }
    static engine::SpriteRenderer& sprite(Object& ball) {
        return *ball.get<engine::SpriteRenderer>();
    }
    Color32 chameleonColour() const { return game->arrayColores[game->colCameleon]; }
    // The next entry of the palette, wrapping from the last index to 0, serves as a wrong colour.
    Color32 otherColour() const {
        return game->arrayColores[(game->colCameleon + 1) % game->arrayColores.size()];
    }
    // Touches the ball and marks the time of the touch.
    void touch(Object& ball) {
        // The position is read once, so press and release hit the same point even if the ball
        // moves. The mark is set between them: times count from the press.
        const Vec2 at = ball.position().xy();
        tw.down(at);
        mark = now();
        tw.up(at);
    }
    void catchBall(Color32 painted) {
        Object& ball = loneBall();
        // Painting the ball just before the touch lets the test decide whether the catch is right,
        // whatever colour the ball was drawn with.
        sprite(ball).color = painted.toColor();
        touch(ball);
    }
    // The life bar runs on a scale of 100: a life of 27 shows as 0.27 once the game has updated
    // it, one second after the touch.
    float fill() const { return game->vidaCamaleon->fillAmount; }
};

TEST_F(Colors, AColourChangeStartsAtOnceAndTapsWaitForItsEnd) {
    open();
    EXPECT_TRUE(game->_STOP_GAME);
    EXPECT_TRUE(game->backgroundAnimation->activeSelf());
    EXPECT_EQ(tw.timesPlayed(kChange), 1);
    EXPECT_NE(game->colCameleon, 0);
    tw.advance(1);
    Object& first = *balls().front();
    // Makes sure the touch really meets a ball, so that the silence checked next comes from the
    // stopped game and not from a miss.
    ASSERT_NE(engine::colliderAt(tw.world(), first.position().xy()), nullptr);
    touch(first);
    EXPECT_EQ(tw.timesPlayed(kTongue), 0);
    EXPECT_FLOAT_EQ(game->VIDA, 20);

    // The files are numbered from 1 and the palette from 0, hence the + 1. The name is spoken only
    // when the change ends.
    const std::string name = "Sonidos/Game6_Colors/1/" + std::to_string(game->colCameleon + 1);
    EXPECT_FALSE(tw.played(name));
    while (game->_STOP_GAME) tw.step();
    const double end = now();
    EXPECT_TRUE(tw.played(name));
    EXPECT_EQ(tw.playedClips().back(), name);
    // Fifty steps of at least 0.02 s: each waits two frames of 1/60 s.
    EXPECT_NEAR(end, 50 * 2 / 60.0, 0.1);
    const Color32 reached = Color32::from(game->cameleon->color);
    const Color32 target = chameleonColour();
    // The fade may stop slightly short of its target, so each channel can be off by up to 6 of
    // 255.
    EXPECT_NEAR(reached.r, target.r, 6);
    EXPECT_NEAR(reached.g, target.g, 6);
    EXPECT_NEAR(reached.b, target.b, 6);
    EXPECT_TRUE(game->backgroundAnimation->activeSelf());
    // The background outlasts the change by about 1.5 s: still on after 1.45 s, off after 1.55 s.
    tw.advance(1.45f);
    EXPECT_TRUE(game->backgroundAnimation->activeSelf());
    tw.advance(0.1f);
    EXPECT_FALSE(game->backgroundAnimation->activeSelf());
}

TEST_F(Colors, NoTwoBallsNorTwoChameleonColoursInARowAreTheSame) {
    open(11);
    std::vector<Color32> ballColours;
    std::vector<int> chameleonColours{game->colCameleon};
    const Object* newest = nullptr;
    while (now() < 61) {
        // Looking at the last child on each frame catches every new ball once, since the 0.7 s
        // between balls spans many frames.
        if (Object* last = balls().empty() ? nullptr : balls().back(); last && last != newest) {
            newest = last;
            ballColours.push_back(Color32::from(sprite(*last).color));
        }
        // A change that kept the colour would add nothing here, so it is the count of seven below
        // that shows no colour came twice running.
        if (game->colCameleon != chameleonColours.back())
            chameleonColours.push_back(game->colCameleon);
        tw.step();
    }
    // One ball each 0.7 s gives about 87 in 61 s; 80 leaves some room.
    ASSERT_GE(ballColours.size(), 80u);
    EXPECT_NE(ballColours[0], game->arrayColores[0]);
    for (std::size_t i = 1; i < ballColours.size(); ++i)
        EXPECT_NE(ballColours[i], ballColours[i - 1]) << "ball " << i;
    // Changes at 0, 10, ..., 60 s; each differs from the one before by construction of the list.
    EXPECT_EQ(chameleonColours.size(), 7u);
    EXPECT_NE(chameleonColours[0], 0);
    // A ball lives 15 s.
    EXPECT_LE(balls().size(), std::size_t(15 / 0.7) + 1);
}

TEST_F(Colors, ARightCatchFeedsTheChameleonAndAWrongOneCostsOne) {
    openAndPlay();
    catchBall(chameleonColour());
    EXPECT_FLOAT_EQ(game->VIDA, 27);
    EXPECT_EQ(tw.timesPlayed(kTongue), 1);
    EXPECT_FLOAT_EQ(fill(), 0.2f);  // the scene's fill until the first update
    // Pairs of times close in on an event: at(0.98) stops at frame 59 after the touch (0.983 s)
    // and at(1.0) at frame 60, so the sound must start on exactly that frame.
    at(0.98);
    EXPECT_FALSE(tw.played(kEat));
    at(1.0);
    EXPECT_TRUE(tw.played(kEat));
    EXPECT_FLOAT_EQ(fill(), 0.27f);
    at(1.38);
    EXPECT_FALSE(tw.played(kRight));
    at(1.4);
    EXPECT_TRUE(tw.played(kRight));
    EXPECT_FALSE(tw.played(kWrong));

    catchBall(otherColour());
    EXPECT_FLOAT_EQ(game->VIDA, 26);
    at(1.4);
    EXPECT_TRUE(tw.played(kWrong));
    EXPECT_FLOAT_EQ(fill(), 0.26f);
}

TEST_F(Colors, TheCatchIsJudgedOnTheColourAtEightBits) {
    openAndPlay();
    const engine::Color exact = chameleonColour().toColor();
    struct Case {
        float shift;  // added to the green channel, which no colour has at 0 or 255
        bool right;
    };
    // Shifts are in steps of 1/255. A shift of 0.4 rounds back to the same byte and still matches,
    // while 0.6 rounds to the next byte and -1 is a whole byte off.
    for (Case c : {Case{0, true}, Case{0.4f / 255, true}, Case{-0.4f / 255, true},
                   Case{0.6f / 255, false}, Case{-1.f / 255, false}}) {
        SCOPED_TRACE(c.shift * 255);
        const float before = game->VIDA;
        Object& ball = loneBall();
        sprite(ball).color = {exact.r, exact.g + c.shift, exact.b, exact.a};
        touch(ball);
        // Life is compared with its value before this touch because it carries over between cases:
        // 20, 27, 34, 41, 40, 39.
        EXPECT_FLOAT_EQ(game->VIDA - before, c.right ? 7 : -1);
    }
}

TEST_F(Colors, TheTongueReachesTheBallWhichFliesIntoTheMouthAndVanishes) {
    openAndPlay();
    Object& ball = loneBall();
    const Vec2 where = ball.position().xy();
    touch(ball);
    auto* line = game->AnimatedLine;
    ASSERT_EQ(line->points().size(), 2u);
    const engine::Vec3 mouth = line->points()[0];
    EXPECT_NEAR(mouth.x, game->posInicialLinea->position().x, 3);
    EXPECT_NEAR(mouth.y, game->posInicialLinea->position().y, 3);
    EXPECT_NEAR(line->points()[1].x, where.x, 5);
    EXPECT_NEAR(line->points()[1].y, where.y, 5);
    // The tongue shows for about a quarter of a second: the line has both points at frame 14
    // (0.233 s) and none at frame 16 (0.267 s).
    at(0.23);
    EXPECT_EQ(line->points().size(), 2u);
    at(0.26);
    EXPECT_TRUE(line->points().empty());

    // It waits where it was caught, then flies for 0.5 s, shrinking and fading.
    EXPECT_NEAR(ball.position().x, where.x, 5);
    at(0.75);
    EXPECT_LT(ball.localScale.x, 0.3f);
    EXPECT_GT(ball.localScale.x, 0.1f);
    EXPECT_LT(Color32::from(sprite(ball).color).a, 255);
    // The flight is over by now. The ball still exists at the mouth, at its final scale and fully
    // transparent.
    at(1.05);
    EXPECT_NEAR(ball.position().x, mouth.x, 0.01);
    EXPECT_NEAR(ball.position().y, mouth.y, 0.01);
    EXPECT_FLOAT_EQ(ball.localScale.x, 0.1f);
    EXPECT_EQ(sprite(ball).color, (engine::Color{0, 0, 0, 0}));
}

TEST_F(Colors, ACaughtBallTakesNoMoreTaps) {
    openAndPlay();
    Object& ball = loneBall();
    // With the right colour, a second catch would be plain to see: life would be 34 instead of 27.
    sprite(ball).color = chameleonColour().toColor();
    const Vec2 where = ball.position().xy();
    touch(ball);
    tw.tap(where);  // while it waits to fly
    EXPECT_FLOAT_EQ(game->VIDA, 27);
    at(1.2);
    // Flown and unseen at the mouth: a tap there finds nothing.
    tw.tap(game->posInicialLinea->position().xy());
    EXPECT_FLOAT_EQ(game->VIDA, 27);
    EXPECT_EQ(tw.timesPlayed(kTongue), 1);
}

TEST_F(Colors, ATapOnEmptySpaceDoesNothing) {
    openAndPlay();
    const Vec2 ground{1200, 30};
    ASSERT_EQ(engine::colliderAt(tw.world(), ground), nullptr);
    tw.tap(ground);
    // Two seconds outlast the 1.4 s a catch needs to play out, so a late reaction would show too.
    tw.advance(2);
    EXPECT_FLOAT_EQ(game->VIDA, 20);
    EXPECT_EQ(tw.timesPlayed(kTongue), 0);
    EXPECT_TRUE(game->AnimatedLine->points().empty());
}

TEST_F(Colors, LifeStaysAtItsLowestAfterAWrongCatch) {
    openAndPlay();
    // The wrong catch takes life to -1 at once; the update one second later brings it back to 0
    // before the bar is set.
    game->VIDA = 0;
    catchBall(otherColour());
    EXPECT_FLOAT_EQ(game->VIDA, -1);
    at(1.0);
    EXPECT_FLOAT_EQ(game->VIDA, 0);
    EXPECT_FLOAT_EQ(fill(), 0);
}

TEST_F(Colors, TheWinScreenOpensThreeSecondsAfterTheWinningTap) {
    openAndPlay();
    // 95 + 7 = 102, and the bar's fill follows it to 1.02 without being capped at 1.
    game->VIDA = 95;
    catchBall(chameleonColour());
    at(1.0);
    EXPECT_TRUE(game->_STOP_GAME);
    EXPECT_FLOAT_EQ(fill(), 1.02f);
    at(2.95);
    EXPECT_FALSE(tw.shown("WinCanvas/WinLayer"));
    at(3.0);
    EXPECT_TRUE(tw.shown("WinCanvas/WinLayer"));
    // Over: taps are ignored and the colour stays.
    const int colour = game->colCameleon;
    tw.tap(loneBall().position().xy());
    EXPECT_EQ(tw.timesPlayed(kTongue), 1);
    // Longer than the 10 s between colour changes, so a change still running on its timer would
    // show.
    tw.advance(12);
    EXPECT_EQ(game->colCameleon, colour);
}

TEST_F(Colors, AColourChangeUnderWayAtTheWinLeavesTheGameStopped) {
    openAndPlay();
    game->VIDA = 95;
    // Touching at 9.5 s puts the winning update at 10.5 s, inside the change that runs from 10 s
    // to about 11.67 s. The later advance reaches 12 s, when the change's end could have set the
    // game going again.
    tw.advance(9.5f - float(now()));
    catchBall(chameleonColour());
    at(1.0);  // the change began at 10 s; this update wins
    ASSERT_TRUE(game->_STOP_GAME);
    tw.advance(1.5f);  // the change has ended
    EXPECT_TRUE(game->_STOP_GAME);
    tw.tap(loneBall().position().xy());
    EXPECT_EQ(tw.timesPlayed(kTongue), 1);
}

struct Language {
    int code;
    int folder;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
struct ColourNames : Colors, ::testing::WithParamInterface<Language> {};

TEST_P(ColourNames, AreSpokenFromTheFolderOfTheLanguageCode) {
    // Set before the scene loads, so the game sees this code when it picks its clips.
    app::GameHelper::IDIOMA = GetParam().code;
    openAndPlay();
    EXPECT_EQ(tw.playedClips().back(), "Sonidos/Game6_Colors/" + std::to_string(GetParam().folder) +
                                           "/" + std::to_string(game->colCameleon + 1));
    // Checks the whole set, since only one of the colours has been spoken by now.
    for (const auto& clip : game->arraySonidoColores) EXPECT_NE(clip, nullptr);
}

// A code outside 1 to 3 (a damaged store) speaks English.
INSTANTIATE_TEST_SUITE_P(Codes, ColourNames,
                         ::testing::Values(Language{1, 1}, Language{2, 2}, Language{3, 3},
                                           Language{0, 1}, Language{7, 1}));

}  // namespace
