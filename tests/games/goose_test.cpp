/*
 * Plays the goose board game in a simulated world and checks squares, texts, sounds, views and
 * layout at exact moments. The Goose fixture loads the board, puts a token where a case needs it,
 * feeds a die value to gm or throws the real die, then runs the clock to just before and just
 * after the moment an effect is due. Player count and language are statics that the board takes up
 * while its scene loads, so they must be set before loading. The menu tests reach the board
 * through its buttons, and the layout tests compare boxes on the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/game_helper.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "games/goose/dice_swipe_control.h"
#include "games/goose/gm.h"
#include "games/goose/goose_art.h"
#include "tests/support/screen_shapes.h"
#include "tests/support/test_world.h"

namespace {

using games::DiceSwipeControl;
using games::GM;
using testing_support::TestWorld;

// One frame at 60 per second. The waits below add or subtract a few of these so that a check falls
// clearly before or after a due moment, whatever the rounding of the summed floats.
constexpr float kFrame = 1 / 60.f;

struct Goose : ::testing::Test {
    TestWorld tw;
    // Borrowed from the loaded scene and fetched again by each open, since a reload replaces the
    // board.
    GM* gm = nullptr;

    // Language and player count come before the load, which is when the board sets up its slots
    // and its first announcement. The fixed seed makes the die fall the same way in each run. A
    // second call within one test keeps the same TestWorld, so sounds played earlier still count
    // there.
    void open(int players, int language = 1) {
        app::GameHelper::IDIOMA = language;
        GM::_nJugadores = players;
        engine::Random::seed(4);
        tw.load("Game4_Oca");
        gm = GM::instance;
        ASSERT_NE(gm, nullptr);
    }

    // The current player's token stands on `square`, as if it had walked there.
    void standOn(int square) {
        // Both records are set together: the number is what the rules count from, the position is
        // where the next glide starts. No square rule runs, so a token can be put on the prison at
        // 51 without having to wait there.
        gm->casilla_jugadores[gm->turno] = square;
        gm->jugadores[gm->turno]->setPosition(gm->fichas[square]->position());
    }
    // A throw of d taken up now; returns when the last step is due (the move ends).
    void throwAndWalk(int d) {
        gm->tirarDado(d);
        // Step k is due 0.5 k seconds after the throw, so a throw of 4 ends at 2 s; the extra
        // frame carries the clock past that last step. Waits that follow a call are therefore
        // counted from one frame after the end of the move.
        tw.advance(0.5f * d + kFrame);
    }
    int square() const { return gm->casilla_jugadores[gm->turno]; }
    void tapTheDie() {
        const engine::Bounds b = DiceSwipeControl::Instance->object().rect()->worldBounds();
        tw.tap((b.min.xy() + b.max.xy()) * 0.5f);
    }
    // Runs frames until the board takes the die's value up.
    bool untilTakenUp() {
        // 600 frames are about ten seconds. The bound makes the wait end with false when no value
        // is taken up, instead of hanging the test.
        for (int frame = 0; frame < 600 && gm->throwAwaited(); ++frame) tw.step();
        return !gm->throwAwaited();
    }

    std::string announcement() const {
        return textOf(gm->canvasFichas->find("ImagenFondo/TextoPantalla"));
    }
    bool announced() const { return gm->canvasFichas->find("ImagenFondo")->activeInHierarchy(); }
    engine::Color announcementColour() const {
        return gm->canvasFichas->find("ImagenFondo/TextoPantalla")->get<engine::Text>()->color;
    }
    // The panel's number and its caption.
    std::string count(int player) const { return textOf(panel(player)->find("CASILLAS")); }
    std::string caption(int player) const { return textOf(panel(player)->find("CASILLAS/Texto")); }
    std::string winText() {
        // Square animations carry the same tag as the win text's copy, so a copy without a Texto
        // line is passed over. An empty result means that no win text is up yet.
        for (engine::Object* o : tw.world().findAllWithTag("Copia"))
            if (engine::Object* line = o->find("Texto")) return textOf(line);
        return "";
    }
    bool winScreen() { return tw.world().find("WinCanvas/WinLayer") != nullptr; }

  private:
    engine::Object* panel(int player) const {
        return gm->canvasFichas->find(games::goose_art::kPanelNames[player]);
    }
    static std::string textOf(engine::Object* o) {
        auto* t = o ? o->get<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
};

// --- Moves and square rules ---------------------------------------------------------------------

struct Move {
    int from, throwValue;
    std::vector<int> squares;  // after each step
};

// The goal is 62, and the steps left over are walked backwards: from 59 a throw of 6 makes 65,
// three too many, so the token ends on 62 - 3 = 59.
TEST_F(Goose, StepsAreHalfASecondApartAndBounceBackFromTheGoal) {
    const Move moves[] = {
        {0, 3, {1, 2, 3}},
        {60, 4, {61, 62, 61, 60}},
        {59, 6, {60, 61, 62, 61, 60, 59}},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.from);
        open(2);
        standOn(m.from);
        gm->tirarDado(m.throwValue);
        // Puts each sample one frame before the next step is due. A step that comes early is
        // caught as well as one that is missing.
        tw.advance(0.5f - kFrame);
        EXPECT_EQ(square(), m.from) << "the first step comes 0.5 s after the throw";
        for (int s : m.squares) {
            tw.advance(0.5f);
            EXPECT_EQ(square(), s);
        }
        // What a bounce sets in these two must be cleared by the end of the move, so that it
        // cannot carry over into a later one.
        EXPECT_EQ(gm->casillas_atras[gm->turno], 0);
        EXPECT_FALSE(gm->haciaAtras);
    }
}

TEST_F(Goose, ATokenGlidesToEachSquareInAThirdOfASecond) {
    open(2);
    engine::Object* token = gm->jugadores[0];
    const engine::Vec3 from = token->position(), to = gm->fichas[1]->position();
    gm->tirarDado(1);
    // The glide starts with the step at 0.5 s, so this is 0.15 s into a third of a second, about
    // 45 percent of the way. The band from 20 to 80 percent rules out a token that leaps or stands
    // still. The 0.2 s added below make 0.35 s, just past the end of the glide.
    tw.advance(0.5f + 0.15f);
    EXPECT_GT(token->position().x, from.x + 0.2f * (to.x - from.x));
    EXPECT_LT(token->position().x, from.x + 0.8f * (to.x - from.x));
    tw.advance(0.2f);
    EXPECT_EQ(token->position(), to);
    EXPECT_EQ(token->rotation(), gm->fichas[1]->rotation());
    EXPECT_TRUE(tw.played("Sonidos/Game4_Oca/paso"));
}

TEST_F(Goose, FiftySixAndSixWinsAtOnce) {
    open(2);
    standOn(56);
    throwAndWalk(6);
    EXPECT_EQ(square(), 62);
    EXPECT_EQ(winText(), "Won the player 1!");
    EXPECT_TRUE(tw.played("Sonidos/Game4_Oca/ganar"));
    // throwAndWalk left the clock one frame past the last step, so this stops one frame short of 7
    // s, and the next wait ends two frames beyond it. The other checks of a delay are bracketed in
    // the same way.
    tw.advance(7 - 2 * kFrame);
    EXPECT_FALSE(winScreen());
    tw.advance(3 * kFrame);
    EXPECT_TRUE(winScreen());
    // Nothing more happens after a win: no turn passes, no die is offered.
    tw.advance(10);
    EXPECT_EQ(gm->turno, 0);
    EXPECT_FALSE(gm->throwAwaited());
}

// 61 and 6 make 67, five past the goal, and 62 - 5 = 57. The rule belongs to the square where the
// bounce ends; touching 62 on the way does not win.
TEST_F(Goose, ABounceEndingOnASpecialSquareGetsItsRule) {
    open(2);
    standOn(61);
    throwAndWalk(6);  // 62, 61, 60, 59, 58 and death on 57
    EXPECT_EQ(square(), 0);
    EXPECT_TRUE(tw.played("Sonidos/Game4_Oca/muerte"));
}

TEST_F(Goose, AGooseJumpsToTheNextGooseAndThrowsAgain) {
    open(2);
    engine::Object* token = gm->jugadores[0];
    throwAndWalk(4);  // goose on 4, next goose on 8
    // The number becomes 8 as soon as the last step is made, and the panel with it (62 - 8 = 54),
    // while the token still has to glide to 4 and jumps later. Checks of the rules read the
    // number, checks of the picture read the position.
    EXPECT_EQ(square(), 8);
    EXPECT_EQ(count(0), "54");
    EXPECT_EQ(caption(0), "LEFT");
    EXPECT_TRUE(tw.played("Sonidos/Game4_Oca/oca"));
    EXPECT_EQ(tw.world().findAllWithTag("Copia").size(), 1u);
    // The jump waits 1 s and lasts 0.5 s.
    tw.advance(1 - 2 * kFrame);
    EXPECT_EQ(token->position(), gm->fichas[4]->position());
    tw.advance(0.5f + 3 * kFrame);
    EXPECT_EQ(token->position(), gm->fichas[8]->position());
    // 3.5 s after the move ended the same player is told to throw again.
    tw.advance(2 - 4 * kFrame);
    // The frames add up to two short of 3.5 s: one from throwAndWalk, less 2, plus 3, less 4. The
    // next wait of three frames crosses the moment.
    EXPECT_FALSE(announced());
    tw.advance(3 * kFrame);
    EXPECT_TRUE(announced());
    EXPECT_EQ(announcement(), "P1 throws the dice again");
    EXPECT_EQ(gm->turno, 0);
    EXPECT_TRUE(gm->throwAwaited());
    // The square animation stays until a turn passes.
    EXPECT_EQ(tw.world().findAllWithTag("Copia").size(), 1u);
}

// 53 and 5 land on 58, from where the jump leads to the goal itself. The number is 62 at once, but
// the win comes 3 s later, which leaves time for the 1 s pause and the 0.5 s jump, so the token
// stands on 62 when the text is up.
TEST_F(Goose, TheLastGooseJumpsToTheGoalAndWinsThreeSecondsLater) {
    open(2);
    standOn(53);
    throwAndWalk(5);  // last goose on 58
    EXPECT_EQ(square(), 62);
    tw.advance(3 - 2 * kFrame);
    EXPECT_EQ(winText(), "");
    tw.advance(3 * kFrame);
    EXPECT_EQ(winText(), "Won the player 1!");
    EXPECT_EQ(gm->jugadores[0]->position(), gm->fichas[62]->position());
}

// from plus throwValue is the square that sets off the jump, and to is where it leads: 38 + 3 = 41
// goes back to 30.
struct Jump {
    const char* what;
    int from, throwValue, to;
    const char* sound;
};

// Every jump lands on a fixed square, whose own rule does not apply, and the player throws again.
TEST_F(Goose, JumpsLandOnTheirSquareWithoutItsRule) {
    const Jump jumps[] = {
        {"first bridge to the second", 2, 3, 11, "Sonidos/Game4_Oca/puente"},
        {"second bridge back to the first", 8, 3, 5, "Sonidos/Game4_Oca/puente"},
        {"first die to the second", 20, 5, 52, "Sonidos/Game4_Oca/dado"},
        {"second die back to the first", 50, 2, 25, "Sonidos/Game4_Oca/dado"},
        {"maze back to the well", 38, 3, 30, "Sonidos/Game4_Oca/posada"},
        {"death to the start", 51, 6, 0, "Sonidos/Game4_Oca/muerte"},
    };
    for (const Jump& j : jumps) {
        SCOPED_TRACE(j.what);
        open(2);
        // The reloaded world keeps its list of sounds and some cases share a sound, so each case
        // is measured against the count before its own throw.
        const int sounded = tw.timesPlayed(j.sound);
        standOn(j.from);
        throwAndWalk(j.throwValue);
        EXPECT_EQ(square(), j.to);
        EXPECT_EQ(count(0), std::to_string(62 - j.to));
        EXPECT_EQ(tw.timesPlayed(j.sound), sounded + 1);
        tw.advance(3.5f + kFrame);
        EXPECT_EQ(gm->turno, 0);
        EXPECT_EQ(square(), j.to);
        // 30 is the well, which costs two turns when walked onto; arriving there from the maze
        // must leave no wait. A bridge or die whose rule ran on arrival would send the token
        // straight back, which the check of square() would show.
        EXPECT_EQ(gm->turnos_espera[0], 0);
        EXPECT_EQ(announcement(), "P1 throws the dice again");
    }
}

// The second throw shows that the move counts from the new square: 0 + 2 = 2, with 60 left. Had 57
// lingered in the number, the token would not end on 2.
TEST_F(Goose, DeathSendsTheTokenHomeWhereItMovesOn) {
    open(2);
    standOn(55);
    throwAndWalk(2);
    EXPECT_EQ(count(0), "62");
    tw.advance(3.5f + kFrame);
    EXPECT_EQ(announcement(), "P1 throws the dice again");
    throwAndWalk(2);
    EXPECT_EQ(square(), 2);
    EXPECT_EQ(count(0), "60");
}

// turns is how many turns the player must sit out; wait is the time in seconds from the end of the
// move until the turn passes.
struct Stay {
    int from, throwValue, turns;
    float wait;
    const char* sound;
};

TEST_F(Goose, InnWellAndPrisonShowTheTurnsToWaitAndPassTheTurnLater) {
    const Stay stays[] = {
        {15, 3, 1, 5.5f, "Sonidos/Game4_Oca/posada"},  // inn on 18
        {27, 3, 2, 5.5f, "Sonidos/Game4_Oca/posada"},  // well on 30
        {47, 4, 3, 6, "Sonidos/Game4_Oca/posada"},     // prison on 51
    };
    for (const Stay& s : stays) {
        SCOPED_TRACE(s.turns);
        open(2);
        const int sounded = tw.timesPlayed(s.sound);
        standOn(s.from);
        throwAndWalk(s.throwValue);
        EXPECT_EQ(gm->turnos_espera[0], s.turns);
        // While turns are owed, the panel shows them in place of the squares left: the inn on 18
        // reads 1 REMAIN, not 44 LEFT.
        EXPECT_EQ(count(0), std::to_string(s.turns));
        EXPECT_EQ(caption(0), "REMAIN");
        EXPECT_EQ(tw.timesPlayed(s.sound), sounded + 1);
        tw.advance(s.wait - 2 * kFrame);
        EXPECT_EQ(gm->turno, 0);
        tw.advance(3 * kFrame);
        EXPECT_EQ(gm->turno, 1);
        EXPECT_EQ(announcement(), "P2 throws the dice");
        EXPECT_TRUE(tw.world().findAllWithTag("Copia").empty()) << "the turn passing clears them";
    }
}

TEST_F(Goose, AFichaSquarePassesTheTurnAndTheAnnouncementNamesTheNextPlayer) {
    // Turn change and announcement are due at the same moment; the change must come first.
    open(2);
    // Square 1 has no jump or wait, so the turn passes after 1.5 s. An announcement made before
    // the change would still name P1.
    throwAndWalk(1);
    EXPECT_EQ(count(0), "61");
    tw.advance(1.5f - 2 * kFrame);
    EXPECT_EQ(gm->turno, 0);
    EXPECT_FALSE(announced());
    tw.advance(3 * kFrame);
    EXPECT_EQ(gm->turno, 1);
    EXPECT_TRUE(announced());
    EXPECT_EQ(announcement(), "P2 throws the dice");
    EXPECT_EQ(announcementColour(), gm->verde);
    // Player 2 has not moved yet, so its panel reads the full distance.
    EXPECT_EQ(count(1), "62");
}

// Both players throw 2, the second once the turn has passed. The drawing order follows the turn:
// when it is player 0's again, that token must be drawn above the other, because on a shared spot
// the lower one is covered.
TEST_F(Goose, TwoTokensOnOneSquareStandOnTheSameSpotTheCurrentOneOnTop) {
    open(2);
    throwAndWalk(2);
    tw.advance(1.5f + kFrame);
    throwAndWalk(2);
    tw.advance(0.3f);
    EXPECT_EQ(gm->jugadores[0]->position(), gm->jugadores[1]->position());
    tw.advance(1.5f + kFrame);
    auto order = [&](int p) {
        return gm->jugadores[p]->find("Imagen")->get<engine::SpriteRenderer>()->sortingOrder;
    };
    EXPECT_EQ(gm->turno, 0);
    EXPECT_GT(order(0), order(1));
}

// --- Turns ---------------------------------------------------------------------------------------

TEST_F(Goose, ThreePlayersTakeTurnsInOrder) {
    open(3);
    std::vector<int> turns = {gm->turno};
    // Three moves bring the turn round once, from 0 over 1 and 2 back to 0. Slot 3 exists in the
    // scene but is switched off and must be skipped.
    for (int k = 0; k < 3; ++k) {
        throwAndWalk(1);
        tw.advance(1.5f + kFrame);
        turns.push_back(gm->turno);
    }
    EXPECT_EQ(turns, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_FALSE(gm->jugadores[3]->activeSelf());
    EXPECT_FALSE(gm->canvasFichas->find("AZUL")->activeSelf());
}

// The wait is counted down when the player's turn comes, before the panel is read: 2 becomes 1,
// then 0, and both turns are lost. The third is played, with the panel back at 62 - 30 = 32.
// Meanwhile the other player walks to 1, 2 and 3, squares without a jump or wait, so each of its
// moves passes the turn after 1.5 s.
TEST_F(Goose, AWellCostsTwoTurnsCountedDownOnThePanel) {
    open(2);
    standOn(27);
    throwAndWalk(3);  // well on 30
    tw.advance(5.5f + kFrame);
    std::vector<std::string> seen;
    for (int k = 0; k < 3; ++k) {
        // Stops at once if the turns have slipped, since throwAndWalk would then move the wrong
        // token.
        ASSERT_EQ(gm->turno, 1);
        throwAndWalk(1);            // the other player moves on an ordinary square
        tw.advance(1.5f + kFrame);  // player 1's turn comes
        seen.push_back(announcement() + " / " + count(0));
        if (k < 2) tw.advance(1.5f + kFrame);  // lost: the next one is announced 1.5 s later
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"P1 loses his turn / 1", "P1 loses his turn / 0",
                                              "P1 throws the dice / 32"}));
    EXPECT_EQ(gm->turno, 0);
    EXPECT_TRUE(gm->throwAwaited());
}

// The computer is offered a die as a player is, but a tap on it is refused and the throw comes by
// itself. The test covers both announcements that lead to such a throw: the one that opens the
// turn and the one after a goose.
TEST_F(Goose, OnePlayerPlaysAgainstTheComputerThatThrowsASecondAfterItsAnnouncements) {
    open(1);
    EXPECT_TRUE(gm->jugadores[1]->activeSelf());
    EXPECT_FALSE(gm->jugadores[2]->activeSelf());
    throwAndWalk(1);
    tw.advance(1.5f + kFrame);
    ASSERT_EQ(gm->turno, 1);
    EXPECT_EQ(announcement(), "P2 throws the dice");
    ASSERT_NE(DiceSwipeControl::Instance, nullptr);

    // The child's tap on the computer's die does nothing.
    tapTheDie();
    EXPECT_FALSE(tw.played("Sonidos/bell"));
    EXPECT_TRUE(announced());
    EXPECT_TRUE(DiceSwipeControl::Instance->unaVez);

    // A second after its announcement the computer's die falls by itself; its face is taken up.
    tw.advance(1 - 10 * kFrame);
    // Ten frames were held back from the second to cover those already spent since the
    // announcement, so the die must still be waiting here.
    EXPECT_FALSE(DiceSwipeControl::Instance->lanzado());
    tw.advance(10 * kFrame);
    EXPECT_TRUE(DiceSwipeControl::Instance->lanzado());
    // Its throw makes no sound of its own and leaves the announcement up while the die rolls.
    tw.advance(0.5f);
    EXPECT_FALSE(tw.played("Sonidos/bell"));
    EXPECT_TRUE(announced());
    ASSERT_TRUE(untilTakenUp());
    const int thrown = gm->numero_dado;
    ASSERT_GE(thrown, 1);
    EXPECT_TRUE(gm->jugadorActivo) << "the computer's throw was taken up";
    // The value that falls is not known beforehand, so the start is fitted to it: a 5 starts on 8
    // and a 2 on 11. The token can still be moved now because the first step comes 0.5 s after the
    // take-up.
    standOn(13 - thrown);  // so the throw ends on the goose on 13
    tw.advance(0.5f * thrown + 3.5f + kFrame);
    EXPECT_EQ(square(), 17);
    EXPECT_EQ(announcement(), "P2 throws the dice again");
    EXPECT_FALSE(gm->jugadorActivo);
    // After its throw-again announcement too.
    tw.advance(1 + kFrame);
    EXPECT_TRUE(DiceSwipeControl::Instance->lanzado());
    EXPECT_TRUE(untilTakenUp());
}

// Die-throw objects, hidden ones too: the camera change hides the one thrown before its move
// ends it.
int throwObjects(const engine::Object& o) {
    // An object marked as destroyed may still hang in the tree, so it is left out. Children are
    // visited even below a node that does not count itself.
    int n = o.tag == "Swipe" && !o.destroyed() ? 1 : 0;
    for (const auto& c : o.children()) n += throwObjects(*c);
    return n;
}

// Each round waits for the board, counts one throw object, throws, and counts none after the move.
// An object left over from a move would make two at the next announcement.
TEST_F(Goose, EachThrowEndsItsDieThrowObjectSoOneIsOfferedAtATime) {
    open(2);
    auto offered = [&] {
        int n = 0;
        for (const auto& r : tw.world().roots()) n += throwObjects(*r);
        return n;
    };
    for (int throwNumber = 0; throwNumber < 8 && !winScreen(); ++throwNumber) {
        SCOPED_TRACE(throwNumber);
        // 1200 frames are about 20 s, more than the longest waits in these tests, such as 6 s in
        // the prison followed by lost turns of 1.5 s apiece.
        for (int frame = 0; frame < 1200 && !gm->throwAwaited(); ++frame) tw.step();
        ASSERT_TRUE(gm->throwAwaited());
        EXPECT_EQ(offered(), 1) << "at the announcement";
        tw.step();
        DiceSwipeControl::Instance->lanzarDado();
        ASSERT_TRUE(untilTakenUp());
        // The time follows the value that fell: a 6 walks for 3 s, a 1 for half a second.
        tw.advance(0.5f * float(gm->numero_dado) + kFrame);
        EXPECT_EQ(offered(), 0) << "after the move";
    }
}

TEST_F(Goose, TheChildThrowsByTappingTheDie) {
    open(1);
    tw.step();
    tapTheDie();
    EXPECT_TRUE(tw.played("Sonidos/bell"));
    EXPECT_FALSE(announced()) << "the box goes when the child throws";
    ASSERT_TRUE(untilTakenUp());
    EXPECT_TRUE(gm->jugadorActivo);
    // Taking up the throw swaps the canvases: the one with the panels goes and the one for the
    // close-up comes.
    EXPECT_FALSE(gm->canvasFichas->activeSelf());
    EXPECT_TRUE(gm->canvasJuego->activeSelf());
    // Covers the longest walk, six steps in 3 s. Whatever falls, the token has left 0: from the
    // start a 4 leads on to 8 and a 5 to 11, and no first throw reaches the square of death on 57.
    tw.advance(3.5f);
    EXPECT_GT(gm->casilla_jugadores[0], 0);
}

TEST_F(Goose, ThrowsOutsideAnOfferedDieOrOfNoDieValueAreIgnored) {
    open(2);
    gm->tirarDado(0);
    gm->tirarDado(7);
    tw.advance(1);
    EXPECT_EQ(square(), 0);
    gm->tirarDado(3);
    // Were this added to the move under way, the token would end on 6. It has to be dropped, with
    // a line in the log.
    gm->tirarDado(3);  // mid-move
    tw.advance(5);
    // Reads slot 0 by its number, because after 5 s the turn has passed and square() would answer
    // for player 2.
    EXPECT_EQ(gm->casilla_jugadores[0], 3);
    EXPECT_TRUE(tw.logged("GM: a throw of 3 came while none was awaited"));
}

TEST_F(Goose, ABoardOpenedWithoutAPlayerCountIsOnePlayerAgainstTheComputer) {
    // The playable counts are 1 to 4, and these lie on both sides of them. Each falls back to one
    // player, which still switches slot 1 on for the computer.
    for (int chosen : {0, 9, -1}) {
        SCOPED_TRACE(chosen);
        open(chosen);
        EXPECT_EQ(gm->numeroJugadores, 1);
        EXPECT_TRUE(gm->jugadores[1]->activeSelf());
        EXPECT_FALSE(gm->jugadores[2]->activeSelf());
        EXPECT_TRUE(tw.logged("GM: no player count chosen (" + std::to_string(chosen) +
                              "), one player against the computer"));
    }
}

// --- Views, languages and voices -----------------------------------------------------------------

TEST_F(Goose, TheFirstAnnouncementInEachLanguage) {
    struct Case {
        int language;
        const char* text;
    };
    const Case cases[] = {
        {1, "P1 throws the dice"}, {2, "Amarillo tira el dado"}, {3, "Amarelo rolar os dados"}};
    for (const Case& c : cases) {
        // Four players, so that the fourth panel, index 3, is in play when its caption is read.
        open(4, c.language);
        EXPECT_EQ(announcement(), c.text);
        EXPECT_EQ(announcementColour(), gm->amarillo);
        EXPECT_EQ(caption(3), c.language == 1 ? "LEFT" : "FALTAN");
    }
}

TEST_F(Goose, ThrowsAreSpokenInTheChosenLanguage) {
    // The voice folders are numbered one below the language: 3 speaks from Numeros/2, and 2 from
    // Numeros/1. The voice starts within tirarDado, so no time has to pass before the check.
    open(2, 3);
    gm->tirarDado(5);
    EXPECT_TRUE(tw.played("Numeros/2/translate_tts_5"));
    open(2, 2);
    gm->tirarDado(5);
    EXPECT_TRUE(tw.played("Numeros/1/translate_tts_5"));
}

TEST_F(Goose, ThePlayViewFollowsTheTokenAndTheOverviewLooksDownOnTheBoard) {
    open(2);
    engine::Object& camera = gm->camara->object();
    EXPECT_EQ(camera.position(), (engine::Vec3{0, 2.5f, 0}));
    EXPECT_TRUE(gm->canvasFichas->activeSelf());
    EXPECT_FALSE(gm->canvasJuego->activeSelf());

    gm->tirarDado(6);
    EXPECT_FLOAT_EQ(gm->camara->fieldOfView, 30);
    auto* face = gm->canvasJuego->find("Dado/Imagen")->get<engine::Image>();
    // dado is indexed by the value thrown, so the face for 6 is at index 6, not 5.
    EXPECT_EQ(face->texture, gm->dado[6]);
    // 0.37 s is no multiple of the 0.5 s step, so the samples catch the token gliding (0.74 s is
    // 0.24 s into a step) as well as resting (1.48 s is 0.48 s into one). The eighth falls at 2.96
    // s, before the last step of the throw, so the close-up is still on.
    for (int k = 0; k < 8; ++k) {
        tw.advance(0.37f);
        const engine::Vec3 token = gm->jugadores[0]->position();
        EXPECT_FLOAT_EQ(camera.position().x, token.x);
        EXPECT_FLOAT_EQ(camera.position().z, token.z);
        // The top of the view points the way the token faces.
        const engine::Vec3 up = camera.rotation().rotate({0, 1, 0});
        // Both axes are turned into world directions and compared on the ground plane, so it does
        // not matter how either rotation is composed.
        const engine::Vec3 facing = gm->jugadores[0]->rotation().rotate({0, 0, 1});
        EXPECT_NEAR(up.x, facing.x, 1e-4f);
        EXPECT_NEAR(up.z, facing.z, 1e-4f);
    }
}

TEST_F(Goose, TheOverviewDrawsTheBoardFromItsSmallPictureAndTheCloseUpFromTheFullOne) {
    open(2);
    auto* board = tw.find("Tablero/Dibujo")->get<engine::SpriteRenderer>();
    const auto picture = [&] { return board->texture ? board->texture->path : "<none>"; };
    EXPECT_EQ(picture(), games::goose_art::kBoardOverview);
    tw.step();
    EXPECT_EQ(picture(), games::goose_art::kBoardOverview);

    throwAndWalk(2);
    EXPECT_EQ(picture(), games::goose_art::kBoard);
    for (int frame = 0; frame < 600 && gm->canvasJuego->activeSelf(); ++frame) tw.step();
    // The loop ends with the frame that hides the close-up's canvas; one more frame leaves time
    // for the picture to follow the view.
    tw.step();
    EXPECT_TRUE(gm->canvasFichas->activeSelf());
    EXPECT_EQ(picture(), games::goose_art::kBoardOverview);
}

// One world is walked from the main menu to the player menu and back, then from the player menu to
// the board and out. A click that fails ends the test there, since the scene names checked after
// it would mean nothing.
TEST(GooseMenu, TheMenuButtonOpensThePlayerMenuAndBothExitButtonsLeave) {
    TestWorld tw;
    tw.load("MainMenu");
    ASSERT_TRUE(tw.click("Canvas/Games/Game4"));
    tw.step(2);
    EXPECT_EQ(tw.world().activeScene(), "Game4_Menu");
    ASSERT_TRUE(tw.click("Canvas/Exit"));
    tw.step(2);
    EXPECT_EQ(tw.world().activeScene(), "MainMenu");

    tw.load("Game4_Menu");
    ASSERT_TRUE(tw.click("Canvas/Panel/3J"));
    tw.step(2);
    ASSERT_EQ(tw.world().activeScene(), "Game4_Oca");
    EXPECT_EQ(GM::instance->numeroJugadores, 3);
    ASSERT_TRUE(tw.click("GameCanvas/Exit"));
    tw.step(2);
    EXPECT_EQ(tw.world().activeScene(), "MainMenu");
}

TEST(GooseMenu, EachButtonStartsTheBoardWithItsPlayersAndARestartKeepsThem) {
    for (int players = 1; players <= 4; ++players) {
        SCOPED_TRACE(players);
        TestWorld tw;
        tw.load("Game4_Menu");
        ASSERT_TRUE(tw.click("Canvas/Panel/" + std::to_string(players) + "J"));
        tw.step(2);
        ASSERT_NE(GM::instance, nullptr);
        EXPECT_EQ(GM::_nJugadores, players);
        EXPECT_EQ(GM::instance->numeroJugadores, players);
        // In play: the chosen slots, and the computer's green slot in the one-player game.
        const int inPlay = players == 1 ? 2 : players;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(GM::instance->jugadores[i]->activeSelf(), i < inPlay) << i;
        // Loads the board without passing through the menu, as a restart does. The count then
        // comes from the static _nJugadores, which outlasts the scene.
        tw.load("Game4_Oca");
        EXPECT_EQ(GM::instance->numeroJugadores, players);
    }
}

TEST(GooseMenu, OnePlayerIsTheYellowChildAgainstTheGreenComputer) {
    TestWorld tw;
    tw.load("Game4_Menu");
    ASSERT_TRUE(tw.click("Canvas/Panel/1J"));
    tw.step(2);
    GM& gm = *GM::instance;
    EXPECT_EQ(gm.turno, 0);
    EXPECT_EQ(gm.colores[0], gm.amarillo);
    EXPECT_EQ(gm.colores[1], gm.verde);
    EXPECT_TRUE(gm.canvasFichas->find("AMARILLO")->activeSelf());
    EXPECT_TRUE(gm.canvasFichas->find("VERDE")->activeSelf());
    EXPECT_FALSE(gm.canvasFichas->find("ROJO")->activeSelf());
    EXPECT_EQ(gm.canvasFichas->find("ImagenFondo/TextoPantalla")->get<engine::Text>()->color,
              gm.amarillo);
    // The green slot is the computer's: it throws by itself a second after its announcement.
    gm.tirarDado(1);
    // 0.5 s for the one step, 1.5 s until the turn passes, 1 s before the computer throws, and 0.1
    // s to be past that moment.
    tw.advance(0.5f + 1.5f + 1 + 0.1f);
    ASSERT_EQ(gm.turno, 1);
    ASSERT_NE(DiceSwipeControl::Instance, nullptr);
    EXPECT_TRUE(DiceSwipeControl::Instance->lanzado());
}

TEST(GooseMenu, CaptionsInEachLanguage) {
    struct Case {
        int language;
        std::array<const char*, 4> captions;
    };
    const Case cases[] = {
        {1, {"1 PLAYER", "2 PLAYERS", "3 PLAYERS", "4 PLAYERS"}},
        {2, {"1 JUGADOR", "2 JUGADORES", "3 JUGADORES", "4 JUGADORES"}},
        {3, {"1 JOGADOR", "2 JOGADORES", "3 JOGADORES", "4 JOGADORES"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        TestWorld tw;
        app::GameHelper::IDIOMA = c.language;
        tw.load("Game4_Menu");
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(tw.text("Canvas/Panel/" + std::to_string(k + 1) + "J/Texto"), c.captions[k]);
    }
}

}  // namespace

// --- Layout -------------------------------------------------------------------------------------

struct Box2 {
    // In screen pixels. overlap and inside rely on min lying below max on both axes.
    engine::Vec2 min, max;
};

// The comparisons are strict, so boxes that share an edge, such as x from 0 to 10 and from 10 to
// 20, do not overlap.
bool overlap(const Box2& a, const Box2& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

bool inside(const Box2& a, engine::Vec2 screen) {
    return a.min.x >= 0 && a.min.y >= 0 && a.max.x <= screen.x && a.max.y <= screen.y;
}

Box2 onScreen(engine::Object& o) {
    // The world bounds of a canvas rect are used as screen pixels as they stand; only the board
    // has to be projected through the camera.
    const engine::Bounds b = o.rect()->worldBounds();
    return {b.min.xy(), b.max.xy()};
}

// The board's picture as the overview camera shows it.
Box2 boardOnScreen(GM& gm, engine::Vec2 screen) {
    engine::Object& board = *gm.camara->world().find("Tablero/Dibujo");
    const engine::Vec2 half = board.get<engine::SpriteRenderer>()->size * 0.5f;
    // Starts inside out, so that the first corner replaces both ends whatever its value.
    Box2 box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    // All four corners are projected, since which of them comes out leftmost or topmost depends on
    // how the camera is turned.
    for (float x : {-half.x, half.x})
        for (float y : {-half.y, half.y}) {
            const engine::Vec3 s =
                gm.camara->worldToScreenPoint(board.transformPoint({x, y, 0}), screen);
            box.min = {std::min(box.min.x, s.x), std::min(box.min.y, s.y)};
            box.max = {std::max(box.max.x, s.x), std::max(box.max.y, s.y)};
        }
    return box;
}

void expectOverviewFits(TestWorld& tw, GM& gm, engine::Vec2 screen) {
    const Box2 board = boardOnScreen(gm, screen);
    EXPECT_TRUE(inside(board, screen));
    // Rules out a layout that fits by shrinking the board. The bound is 0.4 of the shorter side:
    // 1000 by 2000 gives 0.4 * 2000 * 0.5 = 400, and 2000 by 1000 gives 0.4 * 1000 * 1 = 400.
    EXPECT_GT(board.max.y - board.min.y, 0.4f * screen.y * std::min(1.f, screen.x / screen.y));
    std::vector<Box2> parts = {onScreen(*gm.canvasFichas->find("ImagenFondo")),
                               onScreen(*gm.canvasFichas->find("Dado"))};
    for (const char* name : games::goose_art::kPanelNames)
        parts.push_back(onScreen(*gm.canvasFichas->find(name)));
    const Box2 exit = onScreen(*tw.find("GameCanvas/Exit"));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(inside(parts[i], screen));
        EXPECT_FALSE(overlap(parts[i], board));
        EXPECT_FALSE(overlap(parts[i], exit));
        // The die camera's view is under every canvas: nothing may cover the die.
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(overlap(parts[i], parts[j])) << j;
    }
}

TEST(GooseLayout, BoardPanelsAndAnnouncementFitApartOnEveryScreenAlsoAfterTurning) {
    for (engine::Vec2 screen : testing_support::kScreenShapes) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        TestWorld tw({.screenSize = screen});
        // With four players all four panels are in play, the fullest case for the layout.
        GM::_nJugadores = 4;
        tw.load("Game4_Oca");
        GM& gm = *GM::instance;
        expectOverviewFits(tw, gm, screen);

        // Turned mid-glide: the board moves, and the token still lands on its square.
        gm.tirarDado(1);
        // The screen turns 0.1 s into a glide of a third of a second; at 0.9 s the glide is over.
        // The last 1.5 s go past 2 s, when the turn passes and the overview is back for the second
        // check.
        tw.advance(0.5f + 0.1f);
        const engine::Vec2 turned{screen.y, screen.x};
        tw.world().device.screenSize = turned;
        tw.advance(0.3f);
        EXPECT_EQ(gm.jugadores[0]->position(), gm.fichas[1]->position());
        tw.advance(1.5f);
        SCOPED_TRACE("turned");
        expectOverviewFits(tw, gm, turned);
    }
}
