/*
 * Plays the space game's real scene in a test world and checks ship control, firing, hazard
 * movement, scoring, difficulty, life and leaving. The fixture loads the scene, looks up its
 * controllers and keeps the hazard templates, so a test can stop the waves and still place hazards
 * of its own. A typical test sets input or drops a copy, runs frames with step or advance, then
 * reads back components, object counts, played sounds and the texts on the canvas. Because hazards
 * move, collide and shoot by themselves, several tests first remove or freeze whatever could
 * disturb the one thing measured.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "games/space/game_controller.h"
#include "games/space/manoeuvres.h"
#include "games/space/player_controller.h"
#include "games/space/space_art.h"
#include "games/space/space_copies.h"
#include "games/space/weapon_controller.h"
#include "tests/support/screen_shapes.h"
#include "tests/support/test_world.h"

namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using games::GameController;
using games::PlayerController;
using testing_support::TestWorld;
namespace art = games::space_art;

constexpr float kFrame = 1 / 60.f;

// The three raw pointers point into the loaded scene, so open() looks them up afresh after each
// load. A pointer or component reference taken before open() must not be used after it.
struct Space : ::testing::Test {
    TestWorld tw;
    GameController* game = nullptr;
    PlayerController* player = nullptr;
    Object* ship = nullptr;
    // The scene's own templates, kept while the waves are stopped.
    std::vector<std::shared_ptr<games::HazardTemplate>> templates;

    void SetUp() override { open(); }
    void open() {
        // A fixed seed makes each load start from the same random sequence, so the ranges checked
        // for random dodges do not vary from run to run.
        engine::Random::seed(7);
        tw.load("Game7_Space");
        game = tw.world().findObjectOfType<GameController>();
        player = tw.world().findObjectOfType<PlayerController>();
        ship = tw.find("Space/Player");
        // ASSERT returns only from open() itself, not from a test that calls it.
        ASSERT_TRUE(game && player && ship);
        // This copies shared pointers, not templates: clearing game->hazards leaves these entries
        // alive, while a difficulty change made to a template shows through templates as well.
        templates = game->hazards;
    }
    // No waves: only what a test puts in flies.
    void calm() { game->hazards.clear(); }
    // The index is the scene's own template order, which the tests depend on: 0 is an EnemyShip
    // with a gun and evasive movement, 1 an Asteroid, 3 a zig-zag ship. It works after calm()
    // because it reads the fixture's list.
    Object& copy(int hazard, Vec3 at) {
        return games::copyAt(*templates[hazard], tw.world(), at, {});
    }
    // Goes through the scene's own camera, so the pointer lands on the pixel where that world
    // point appears, whatever the screen size. The depth in s.z is dropped.
    void pointAt(Vec3 world) {
        auto* camera = tw.world().findObjectOfType<engine::Camera>();
        Vec3 s = camera->worldToScreenPoint(world, tw.world().device.screenSize);
        tw.world().input.mouseMove({s.x, s.y});
    }
    // Looks only at direct children of the space root and skips destroyed ones, since an object
    // may still be listed there after its destruction.
    int count(const char* name) {
        int n = 0;
        for (const auto& o : games::spaceRoot(tw.world()).children())
            if (o->name == name && !o->destroyed()) ++n;
        return n;
    }
    // The name is relative to Canvas/Marcador, where the score texts sit.
    std::string text(const char* name) { return tw.text("Canvas/Marcador/" + std::string(name)); }
};

// --- The ship -----------------------------------------------------------------------------------

TEST_F(Space, TheShipStopsUnderThePointerAndSlowsNearIt) {
    calm();
    tw.step();
    pointAt(ship->position());
    const Vec3 start = ship->position();
    tw.advance(1);
    EXPECT_NEAR((ship->position() - start).length(), 0, 1e-4f);
    EXPECT_NEAR(ship->get<engine::Rigidbody>()->velocity().length(), 0, 1e-4f);

    // A pointer r units away on the ground: speed x r / sqrt(r^2 + 1).
    for (float r : {0.1f, 0.5f, 1.f, 4.f}) {
        SCOPED_TRACE(r);
        // Measured from where the ship is now, since the previous round's step has already moved
        // it; a fixed target would give a distance other than r.
        pointAt(ship->position() + Vec3{r, 0, 0});
        tw.step();
        // The fraction of full speed is about 0.10 at r = 0.1, 0.45 at 0.5, 0.71 at 1 and 0.97 at
        // 4, so the ship nears full speed far away and eases to rest close by.
        const float expected = player->speed * r / std::sqrt(r * r + 1);
        EXPECT_NEAR(ship->get<engine::Rigidbody>()->velocity().x, expected, 0.01f);
    }
}

TEST_F(Space, TheShipNeverLeavesItsRectangleNorThePlane) {
    calm();
    player->speed = 60;  // well over a boundary's width per second
    for (auto keys : {std::pair{engine::Key::Right, engine::Key::Up},
                      std::pair{engine::Key::Left, engine::Key::Down}}) {
        tw.world().input.key(keys.first, true);
        tw.world().input.key(keys.second, true);
        for (int i = 0; i < 120; ++i) {
            // Checked after each step and not just at the end, because an overshoot pulled back
            // one frame later would leave no trace in the final position.
            tw.step();
            const Vec3 p = ship->position();
            const games::Boundary& b = player->boundary;
            ASSERT_TRUE(p.x >= b.xMin && p.x <= b.xMax && p.z >= b.zMin && p.z <= b.zMax)
                << p.x << ", " << p.z << " at frame " << i;
            ASSERT_EQ(p.y, 0);
        }
        // With both keys held for 120 steps the ship must end pressed into the corner they point
        // at: the maxima for Right and Up, the minima for Left and Down.
        const Vec3 corner = keys.first == engine::Key::Right
                                ? Vec3{player->boundary.xMax, 0, player->boundary.zMax}
                                : Vec3{player->boundary.xMin, 0, player->boundary.zMin};
        EXPECT_NEAR((ship->position() - corner).length(), 0, 1e-3f);
        // Both keys are released before the next pair, otherwise Right and Left would be held
        // together.
        tw.world().input.key(keys.first, false);
        tw.world().input.key(keys.second, false);
    }
}

TEST_F(Space, HoldingFireShootsTwiceASecondAtMostAndOnlyAfterNextFire) {
    calm();
    // The counts below follow from this scene value: 60 s at one shot per 0.5 s is 120 at most.
    // Each shot waits for the first frame past nextFire, which stretches the gaps and brings the
    // count somewhat below that.
    EXPECT_EQ(player->fireRate, 0.5f);
    tw.world().input.mouseButton(0, true);
    tw.advance(60);
    const int shots = tw.timesPlayed(art::kSoundShot);
    EXPECT_GE(shots, 110);
    EXPECT_LE(shots, 120);

    // Frames a quarter second long: equal to nextFire is not past it, so shots come 0.75 s apart.
    tw.world().input.mouseButton(0, false);
    // One frame with the button up, before the clock is moved by hand.
    tw.step();
    tw.world().time.time = 10;
    player->nextFire = 0;
    const int before = tw.timesPlayed(art::kSoundShot);
    tw.world().input.mouseButton(0, true);
    // Quarters are exact in floating point, so the equal case really occurs: a shot at 10.25 sets
    // nextFire to 10.75, the frame at 10.75 is not past it, and the next shot comes at 11.
    for (int i = 0; i < 12; ++i) tw.world().frame(0.25f);    // 10.25 to 13
    EXPECT_EQ(tw.timesPlayed(art::kSoundShot) - before, 4);  // 10.25, 11, 11.75, 12.5
}

TEST_F(Space, ShotsGoOnceUnseenAndHazardsOnceOutOfThePlayArea) {
    calm();
    // Holding the key for a single step gives exactly one shot.
    tw.world().input.key(engine::Key::Space, true);
    tw.step();
    tw.world().input.key(engine::Key::Space, false);
    EXPECT_EQ(count("Bolt"), 1);
    tw.advance(0.3f);
    EXPECT_EQ(count("Bolt"), 1);
    tw.advance(1.5f);  // 20 units a second: long off the top
    EXPECT_EQ(count("Bolt"), 0);

    // Put at the scene's spawn depth, the asteroid is about 5 units further down after 1 s and
    // still counted. After 9 s it has covered some 45 units and must be gone.
    copy(1, {game->spawnValues.x, 0, game->spawnValues.z});
    tw.advance(1);
    EXPECT_EQ(count("Asteroid"), 1);
    tw.advance(8);  // 5 units a second down, well past the bottom
    EXPECT_EQ(count("Asteroid"), 0);
}

// --- Manoeuvres ---------------------------------------------------------------------------------

TEST_F(Space, EvasiveShipsDodgeFromTheirSideAndXZeroCountsAsRight) {
    calm();
    // The copies move down the screen, so the ship is taken away to keep them from running into
    // it.
    ship->destroy();
    struct Case {
        // lo and hi bound the dodge target expected for a ship starting at x.
        float x, lo, hi;
    };
    for (Case c : {Case{0, -5, 1}, Case{2, -5, 1}, Case{-2, 1, 5}}) {
        SCOPED_TRACE(c.x);
        std::vector<games::EvasiveManouver*> ships;
        // Eight ships, since each picks its target at random and one sample would say little about
        // the range. They stand 3.5 apart, from z = 2 up to 26.5.
        for (int i = 0; i < 8; ++i)  // in a column: hazards that touch blow each other up
            ships.push_back(copy(0, {c.x, 0, 2 + 3.5f * i}).get<games::EvasiveManouver>());
        tw.advance(1.05f);  // past the longest start wait, before the shortest dodge ends
        bool belowOne = false;
        for (auto* e : ships) {
            EXPECT_GE(e->targetManouver, c.lo);
            EXPECT_LE(e->targetManouver, c.hi);
            belowOne = belowOne || e->targetManouver < 1;
            e->object().destroy();
        }
        // The two ranges meet at 1, so this tells the sides apart: at least one target below 1 for
        // x = 0 and 2, none for x = -2.
        EXPECT_EQ(belowOne, c.lo < 0);
        // Lets the destroyed column go before the next one is placed.
        tw.step();
    }
}

TEST_F(Space, ZigZagShipsSwingTowardsTheFarSideAndXZeroGoesRight) {
    calm();
    ship->destroy();
    for (float x : {0.f, 0.5f, -0.5f}) {
        auto* swing = copy(3, {x, 0, 5}).get<games::ZigZagManouver>();
        tw.step();
        // Only x above zero swings to xMin, so 0.5 goes left while 0 and -0.5 go right. Zero
        // therefore counts with the left side here, the opposite of the evasive ships.
        EXPECT_EQ(swing->targetManouver, x > 0 ? swing->boundary.xMin : swing->boundary.xMax) << x;
    }
}

TEST_F(Space, HazardsMayBeTwentyUnitsBeyondEitherEnd) {
    calm();
    ship->destroy();
    // This copy serves only to read the scene's boundary, from which the cases are built.
    Object& probe = copy(3, {0, 0, 0});
    const games::Boundary b = probe.get<games::ZigZagManouver>()->boundary;
    probe.destroy();
    struct Case {
        float z, after;  // where it is put, where the next step leaves it (before its motion)
    };
    // Each end has one case inside the margin and one outside. From zMax + 26 the clamp gives zMax
    // + 20, and the motion of 3.5 x 0.02 = 0.07 then leaves it at zMax + 19.93; from zMax + 19
    // only the motion applies.
    for (Case c : {Case{b.zMax + 19, b.zMax + 19}, Case{b.zMax + 26, b.zMax + 20},
                   Case{b.zMin - 19, b.zMin - 19}, Case{b.zMin - 30, b.zMin - 20}}) {
        Object& hazard = copy(3, {0, 0, c.z});
        tw.world().frame(0.02f);  // one physics step: clamp, then 3.5 units a second down
        EXPECT_NEAR(hazard.position().z, c.after - 3.5f * 0.02f, 0.01f) << c.z;
        hazard.destroy();
        tw.step();
    }
}

TEST_F(Space, AGunChangedOnTheTemplateLeavesCopiesInFlightAlone) {
    calm();
    ship->destroy();
    Object& early = copy(0, {4, 0, 6});  // 20 s, then every 10 s
    // Changed between the two copies, so early must keep the 20 s it was made with and late must
    // take the new 1 s. They stand 8 units apart to stay clear of each other.
    templates[0]->values = {.fireRate = 1, .delay = 1};
    Object& late = copy(0, {-4, 0, 6});
    tw.advance(1.2f);
    Object* bolt = tw.find("Space/EnemyBolt");
    ASSERT_NE(bolt, nullptr);
    EXPECT_LT(bolt->get<engine::Rigidbody>()->velocity().z, 0);  // down the screen, at the ship
    tw.advance(1.3f);
    // 2.5 s have passed in total. The early ship's first shot is due at 20 s, so both sounds
    // belong to the late one.
    EXPECT_EQ(tw.timesPlayed(art::kSoundEnemyShot), 2);  // the late one's, at 1 s and 2 s
    EXPECT_EQ(early.get<games::WeaponController>()->delay, 20);
    EXPECT_EQ(late.get<games::WeaponController>()->delay, 1);
}

// --- Score, difficulty and life -----------------------------------------------------------------

TEST_F(Space, AFirstRunShowsAndStoresHighScoreZero) {
    EXPECT_EQ(text("ScoreText"), "Score: 0");
    EXPECT_EQ(text("HighScoreText"), "HighScore: 0");
    ASSERT_TRUE(tw.world().settings.hasKey(GameController::kBestScoreKey));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(tw.world().settings.getInt(GameController::kBestScoreKey, -1), 0);
}

TEST_F(Space, TheBestScoreRisesWhenBeatenAndNeverFalls) {
    // SetUp has already loaded the scene, so it must be opened again to read this value.
    tw.world().settings.setInt(GameController::kBestScoreKey, 30);
    open();
    EXPECT_EQ(text("HighScoreText"), "HighScore: 30");
    game->AddScore(20);
    EXPECT_EQ(text("ScoreText"), "Score: 20");
    EXPECT_EQ(text("HighScoreText"), "HighScore: 30");
    EXPECT_EQ(tw.world().settings.getInt(GameController::kBestScoreKey), 30);
    // The total is now 40, past the stored 30, so the text and the setting must move together.
    game->AddScore(20);
    EXPECT_EQ(text("HighScoreText"), "HighScore: 40");
    EXPECT_EQ(tw.world().settings.getInt(GameController::kBestScoreKey), 40);

    // After a restart the 40 can only come from the settings, not from a controller that is still
    // alive.
    tw.restart();
    open();
    EXPECT_EQ(text("HighScoreText"), "HighScore: 40");
}

TEST_F(Space, TheDifficultyFollowsTheScoreBands) {
    struct Case {
        std::vector<int> points;  // added one after another
        float delay, fireRate, spawnWait, waitWave;
    };
    // A band changes only its own values and leaves the rest as earlier scores set them. So 300
    // then 700 passes through the 201 band (delay 2, wave wait 1) and reaches 1000, which lowers
    // the wave wait to 0.5. One jump to 1500 skips the lower bands: delay 20 and wave wait 3 stay
    // as loaded and only the spawn wait drops to 0.5.
    const Case cases[] = {
        {{200}, 20, 10, 0.8f, 3},
        {{201}, 2, 10, 0.8f, 1},
        {{150, 100, 350}, 2, 10, 0.8f, 1},   // 600 is still in the 201 band
        {{300, 700}, 2, 10, 0.8f, 0.5f},     // 1000
        {{300, 700, 1}, 2, 10, 0.5f, 0.5f},  // 1001 keeps the 0.5 s wave wait
        {{300, 900}, 2, 10, 0.5f, 1},        // 1200, past 601-1000 in one go
        {{1500}, 20, 10, 0.5f, 3},
        {{300, 1201}, 1, 2, 0.8f, 1},  // 1501
        {{2500}, 1, 2, 0.8f, 3},
        {{300, 2201}, 1, 1, 0.8f, 1},  // 2501
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.points));
        // Reloading gives each case the scene's starting values; without it one case's difficulty
        // would carry into the next.
        open();
        for (int p : c.points) game->AddScore(p);
        // The gun's timing lives in template 0 and reaches ships copied later, while the two waits
        // belong to the controller.
        EXPECT_EQ(templates[0]->values.delay, c.delay);
        EXPECT_EQ(templates[0]->values.fireRate, c.fireRate);
        EXPECT_EQ(game->spawnWait, c.spawnWait);
        EXPECT_EQ(game->waitWave, c.waitWave);
    }
}

// The heart sits on the life bar's left end, at its height, on every screen.
TEST(SpaceLayout, TheHeartSitsOnTheLifeBarsLeftEnd) {
    testing_support::checkEveryScreenShape("Game7_Space", [](TestWorld& tw, Vec2) {
        const engine::Bounds bar = tw.find("Canvas/Marcador/Vida")->rect()->worldBounds();
        const engine::Bounds heart = tw.find("Canvas/Marcador/Vida/Corazon")->rect()->worldBounds();
        const Vec2 centre = (heart.min.xy() + heart.max.xy()) * 0.5f;
        const float half = (heart.max.x - heart.min.x) / 2;
        // The tolerance is half the heart's width, so the bar's left end must run through the
        // heart; vertically their centres must agree to half a unit.
        EXPECT_NEAR(centre.x, bar.min.x, half);
        EXPECT_NEAR(centre.y, (bar.min.y + bar.max.y) / 2, 0.5f);
    });
}

TEST_F(Space, FourHitsLeaveTheShipFlyingTheFifthEndsTheGameAndTheWinScreenFollows) {
    calm();
    auto* bar = tw.find("Canvas/Marcador/Vida/Cor")->get<engine::Image>();
    for (int hit = 1; hit <= 5; ++hit) {
        SCOPED_TRACE(hit);
        // Placed right on the ship, so contact needs no flight and must be felt within the two
        // frames stepped next.
        copy(1, ship->position());
        tw.step(2);
        EXPECT_EQ(tw.timesPlayed(art::kSoundHit), hit);
        EXPECT_EQ(game->score, 10 * hit);
        // A full bar is 1 and each hit takes 0.2, so three hits leave 0.4 and the fifth leaves
        // nothing.
        EXPECT_NEAR(bar->fillAmount, 1 - 0.2f * hit, 1e-5f);
        EXPECT_EQ(game->isGameOver, hit == 5);
        EXPECT_EQ(tw.find("Space/Player") != nullptr, hit < 5);
        tw.advance(0.5f);
    }
    // An exact comparison: repeated subtraction of 0.2 in floats may leave a tiny remainder, which
    // must not show as life.
    EXPECT_EQ(game->life, 0);
    EXPECT_FALSE(tw.shown("WinCanvas/WinLayer"));
    // The loop ended 0.5 s after the last hit, so this reaches 2.9 s with the screen still hidden,
    // and the next 0.2 s reaches 3.1. The win screen is thus due about 3 s after the game ends.
    tw.advance(2.4f);
    EXPECT_FALSE(tw.shown("WinCanvas/WinLayer"));
    tw.advance(0.2f);
    EXPECT_TRUE(tw.shown("WinCanvas/WinLayer"));
}

TEST_F(Space, TwoHazardsAtOnceOnTheLastHitEndTheGameOnce) {
    calm();
    // One hit's worth of life, with two hazards overlapping the ship at once: the second must
    // neither push life below zero nor run the ending again, which would play the win sound twice.
    game->life = 0.2f;
    copy(1, ship->position());
    copy(2, ship->position() + Vec3{0.3f, 0, 0});
    tw.step(2);
    EXPECT_TRUE(game->isGameOver);
    EXPECT_EQ(game->life, 0);
    EXPECT_EQ(tw.find("Canvas/Marcador/Vida/Cor")->get<engine::Image>()->fillAmount, 0);
    tw.advance(3.1f);
    EXPECT_TRUE(tw.shown("WinCanvas/WinLayer"));
    EXPECT_EQ(tw.timesPlayed("Sonidos/win"), 1);
}

TEST_F(Space, AShotBlowsUpAnAsteroidAndFliesOn) {
    calm();
    Object& rock = copy(1, ship->position() + Vec3{0, 0, 4});
    // Frozen, the rock stays 4 units ahead. At 20 units a second the shot gets there in 0.2 s, and
    // after 0.3 s it is beyond the rock and must still exist.
    rock.get<engine::Rigidbody>()->setConstraints(engine::FreezeAll);
    tw.world().input.key(engine::Key::Space, true);
    tw.step();
    tw.world().input.key(engine::Key::Space, false);
    tw.advance(0.3f);
    EXPECT_EQ(count("Asteroid"), 0);
    EXPECT_EQ(count("Bolt"), 1);
    EXPECT_EQ(count("Explosion"), 1);
    EXPECT_TRUE(tw.played(art::kSoundExplosion));
    EXPECT_EQ(text("ScoreText"), "Score: 10");
}

TEST_F(Space, ShotsPassShotsAndEnemyShotsPassEnemyShips) {
    calm();
    ship->destroy();
    // Freezes an object and hands it back, so the overlapping pairs below stay overlapped for the
    // whole half second.
    auto hold = [](Object& o) -> Object& {
        o.get<engine::Rigidbody>()->setConstraints(engine::FreezeAll);
        return o;
    };
    Object& enemy = hold(copy(0, {0, 0, 3}));
    // The enemy's shot template is reached through its gun, as the scene gives it no other holder
    // used here.
    const auto enemyShot = enemy.get<games::WeaponController>()->shot;
    hold(games::copyAt(*enemyShot, tw.world(), {0, 0, 3}, {}));
    // A second pair, the player's shot on an enemy shot, 4 units to the side of the ship and its
    // own shot.
    hold(games::copyAt(*player->shot, tw.world(), {4, 0, 3}, {}));
    hold(games::copyAt(*enemyShot, tw.world(), {4, 0, 3}, {}));
    tw.advance(0.5f);
    EXPECT_EQ(count("EnemyShip"), 1);
    // Exactly the two placed by hand: the enemy's own gun waits 20 s before firing.
    EXPECT_EQ(count("EnemyBolt"), 2);
    EXPECT_EQ(count("Bolt"), 1);
    EXPECT_EQ(count("Explosion"), 0);
    EXPECT_EQ(game->score, 0);
}

// --- Leaving -----------------------------------------------------------------------------------

TEST_F(Space, TheExitButtonAndBackLeaveForTheMenuKeepingTheBestScore) {
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "Back" : "exit button");
        // The first round ends in the menu, so the game is loaded again for the second way out.
        open();
        game->AddScore(30);
        if (back)
            tw.driver().pressKey(engine::Key::Back);
        else
            ASSERT_TRUE(tw.click("Canvas/Exit"));
        tw.step();
        EXPECT_EQ(tw.world().activeScene(), "MainMenu");
        // At least 30, since the waves are left running here and may add points.
        EXPECT_GE(tw.world().settings.getInt(GameController::kBestScoreKey), 30);
    }
}

}  // namespace
