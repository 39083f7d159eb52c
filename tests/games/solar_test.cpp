/*
 * Runs the solar system scene and checks its motion, its controls, its texts and voices, and its
 * fit in different windows. OrbitMotion turns the shared static SOLAR_SYSTEM_SPEED into one factor
 * for movement and one for rotation, and these carry orbitProgress and the local rotation forward
 * as frames run. Tests therefore set the speed, the slider or the window size first and step
 * frames before they read the result. The tests of languages, voices and window shapes build their
 * own worlds, since they choose the language or the screen themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/game_helper.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "games/solar/constants.h"
#include "games/solar/game1_solar_system.h"
#include "games/solar/orbit_motion.h"
#include "games/solar/solar_art.h"
#include "tests/support/test_world.h"

namespace {

using games::Constants;
using games::Game1_Solar_System;
using games::OrbitMotion;
using testing_support::TestWorld;
using testing_support::TestWorldOptions;
namespace art = games::solar_art;

// The speed set when the scene loads, in the units of the slider; the factors and lap times
// expected below are worked out from it.
constexpr float kStartSpeed = 0.00203252f;
// Indices into art::kBodies, where the Sun comes first and the planets follow outwards.
constexpr int kSun = 0, kEarth = 3, kNeptune = 8;

struct Solar : ::testing::Test {
    TestWorld tw;

    void SetUp() override { tw.load("Game13_Solar_System"); }

    static std::string bodyPath(int body) {
        return std::string("SolarSystem/") + art::kBodies[std::size_t(body)].name;
    }
    // Dereferences without a check, so body must be a valid index whose object exists in the
    // loaded scene.
    OrbitMotion& motion(int body) { return *tw.find(bodyPath(body))->get<OrbitMotion>(); }
    engine::Slider& slider() { return *tw.find("Canvas/mainSlider")->get<engine::Slider>(); }
};

void expectNear(engine::Vec3 a, engine::Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(Solar, TheSceneStartsAtTheStartingSpeedWithItsFactors) {
    // The speed is static and outlives a scene, so another value is left in it to show that
    // loading sets it back.
    Game1_Solar_System::SOLAR_SYSTEM_SPEED = 0.3f;
    tw.load("Game13_Solar_System");
    EXPECT_FLOAT_EQ(Game1_Solar_System::SOLAR_SYSTEM_SPEED, kStartSpeed);
    EXPECT_FLOAT_EQ(slider().value(), kStartSpeed);
    tw.step();
    // The movement factor is speed * 2592000 + 1: 0.00203252 * 2592000 is 5268.29, which gives
    // 5269.29. The added 1 keeps the factor from reaching zero.
    EXPECT_NEAR(motion(kEarth).simulationSpeedMovementValue, 5269.29f, 0.05f);
    EXPECT_NEAR(motion(kEarth).simulationSpeedRotationValue, 64098.55f, 0.5f);
    EXPECT_FALSE(tw.logged("Change speeed")) << "setting up the slider is no change";
}

TEST_F(Solar, TheSunSpinsInPlaceWithItsPeriod) {
    OrbitMotion& sun = motion(kSun);
    EXPECT_FALSE(sun.solarObject.isMoving);
    EXPECT_FLOAT_EQ(sun.solarObject.rotationPeriodSeconds, 26.5f * Constants::SECONDS_IN_DAY);
    const engine::Quat before = sun.object().localRotation;
    tw.advance(2);
    EXPECT_EQ(sun.object().position(), (engine::Vec3{0, 0, 0}));
    EXPECT_NE(sun.object().localRotation, before);
    // The spin axis, tilted 7.25 degrees about x, stays where it was.
    const engine::Vec3 axis = sun.object().localRotation.rotate({0, 1, 0});
    // A spin about the body's own y axis leaves that axis in place, so it must point where the
    // tilt alone puts it, although the rotation as a whole has changed.
    expectNear(axis, engine::Quat::axisAngle({1, 0, 0}, 7.25f).rotate({0, 1, 0}));
}

TEST_F(Solar, OnlyVenusSpinsAboutTheUpAxis) {
    for (int i = 0; i < int(art::kBodies.size()); ++i) {
        const bool venus = art::kBodies[std::size_t(i)].type == Constants::Objects::Venus;
        // The sign sets the sense of the spin, so Venus turns the opposite way to the other
        // bodies.
        EXPECT_EQ(motion(i).rotationDirection, (engine::Vec3{0, venus ? 1.f : -1.f, 0}))
            << art::kBodies[std::size_t(i)].name;
    }
}

TEST_F(Solar, NeptuneTakesItsRealPeriodAndStillCreepsAlongAtTheStartingSpeed) {
    OrbitMotion& neptune = motion(kNeptune);
    EXPECT_FLOAT_EQ(neptune.solarObject.orbitPeriodSeconds, 165.f * Constants::SECONDS_IN_YEAR);
    // The start is kept because orbitProgress need not be zero by now; only the part covered in
    // the next 100 s is compared.
    const double start = neptune.orbitProgress;
    tw.advance(100);
    // A lap takes the real period divided by the movement factor of about 5269.29, so 165 years
    // pass in about 987,500 s. In 100 s Neptune covers only about 0.0001 of its orbit, hence the
    // narrow tolerance below.
    const double lap = 165.0 * Constants::SECONDS_IN_YEAR / (kStartSpeed * 2592000.0 + 1);
    EXPECT_NEAR(lap, 987500, 500);
    EXPECT_NEAR(neptune.orbitProgress - start, 100 / lap, 2e-6);
}

TEST_F(Solar, EachBodyRunsOnItsDrawnOrbitOf101Points) {
    tw.advance(1.5f);
    // Starts at 1 because the Sun has no orbit; its line is checked to be off after the loop.
    for (int i = 1; i < int(art::kBodies.size()); ++i) {
        SCOPED_TRACE(art::kBodies[std::size_t(i)].name);
        OrbitMotion& m = motion(i);
        const auto* line = m.get<engine::LineRenderer>();
        ASSERT_TRUE(line && line->enabled());
        // 100 steps and one closing point that repeats the first, so point 25 lies a quarter of
        // the way round.
        ASSERT_EQ(line->points.size(), 101u);
        EXPECT_EQ(line->points.back(), line->points.front());
        expectNear(line->points[0], {0, 0, m.solarObject.zAxis});
        expectNear(line->points[25], {-m.solarObject.xAxis, 0, 0});  // first towards -x
        const engine::Vec3 p = m.object().position();
        // For a point on the ellipse the two squared ratios add up to 1: with half axes 3 and 4,
        // the starting point (0, 0, 4) gives 0 + 1.
        const float onEllipse = p.x * p.x / (m.solarObject.xAxis * m.solarObject.xAxis) +
                                p.z * p.z / (m.solarObject.zAxis * m.solarObject.zAxis);
        EXPECT_NEAR(onEllipse, 1, 1e-4);
        EXPECT_EQ(p.y, 0);
    }
    EXPECT_FALSE(motion(kSun).get<engine::LineRenderer>()->enabled());
}

TEST_F(Solar, ProgressStaysBelowOneWhateverTheFrameCovers) {
    // The factor is then about 1.3e10, some 411 orbits of a 365-day year each second. Taking off a
    // single lap per frame would not be enough to keep the progress below 1.
    Game1_Solar_System::SOLAR_SYSTEM_SPEED = 5000;  // many orbits a frame
    for (int frame = 0; frame < 30; ++frame) {
        tw.step();
        for (int i = 1; i < int(art::kBodies.size()); ++i) {
            const double p = motion(i).orbitProgress;
            ASSERT_TRUE(p >= 0 && p < 1) << art::kBodies[std::size_t(i)].name << " " << p;
        }
    }
    for (int i = 0; i < int(art::kBodies.size()); ++i) {
        const engine::Quat q = motion(i).object().localRotation;
        // The squared length of the quaternion. It has to stay 1, or the many small turns would
        // add up to something that is no longer a pure rotation.
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1, 1e-4);
    }
}

// A body of type None keeps its own numbers; only the real-world conversion, the tilt, the spin
// axis, the position and the line are applied. Left at its defaults without real-world periods
// (no period at all), it stays where it is.
TEST_F(Solar, ABodyOfTypeNoneKeepsItsOwnSettings) {
    engine::Object& probe = tw.world().createRoot("Probe");
    probe.add<engine::LineRenderer>();
    auto& m = probe.add<OrbitMotion>();
    m.solarObject.xAxis = 3;
    m.solarObject.zAxis = 4;
    m.solarObject.orbitPeriodYears = 2;
    m.solarObject.rotationPeriodDays = 3;
    m.solarObject.rotationAngle = 90;
    m.solarObject.isRotationClockwise = true;
    m.solarObject.isMoving = false;
    m.solarObject.realWorldSimulation = true;
    // Applies the settings made above, so it has to come after them; the periods in seconds, the
    // tilt, the position and the line are all read after this call.
    m.OnValidate();
    EXPECT_EQ(m.solarObject.xAxis, 3);
    EXPECT_EQ(m.solarObject.zAxis, 4);
    EXPECT_FALSE(m.solarObject.isMoving);
    EXPECT_FLOAT_EQ(m.solarObject.orbitPeriodSeconds, 2.f * Constants::SECONDS_IN_YEAR);
    EXPECT_FLOAT_EQ(m.solarObject.rotationPeriodSeconds, 3.f * Constants::SECONDS_IN_DAY);
    // A clockwise spin takes +1 on the y axis, the same direction that is expected of Venus.
    EXPECT_EQ(m.rotationDirection, (engine::Vec3{0, 1, 0}));
    // A tilt of 90 degrees about x turns the up axis (0, 1, 0) into (0, 0, 1).
    expectNear(probe.localRotation.rotate({0, 1, 0}), {0, 0, 1});
    // Progress 0 is the point (0, 0, zAxis), here z = 4; the body is placed there even though
    // isMoving is false.
    EXPECT_EQ(probe.position(), (engine::Vec3{0, 0, 4}));
    EXPECT_EQ(probe.get<engine::LineRenderer>()->points.size(), 101u);

    engine::Object& still = tw.world().createRoot("Still");
    auto& defaults = still.add<OrbitMotion>();
    defaults.OnValidate();
    // With a period of 0 there is no lap to take a share of, and dividing by it would give no
    // usable number. The checks below show that position, progress and rotation keep their
    // starting values.
    EXPECT_EQ(defaults.solarObject.orbitPeriodSeconds, 0);
    tw.advance(1);
    EXPECT_EQ(still.position(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(defaults.orbitProgress, 0);
    EXPECT_EQ(still.localRotation, engine::Quat{});
}

TEST_F(Solar, TheSliderAtZeroSlowsEveryBodyToFactorOneWithoutStoppingIt) {
    // Setting the value also notifies the scene, as the logged message and the changed speed show,
    // so no drag is needed here.
    slider().setValue(0);
    EXPECT_TRUE(tw.logged("Change speeed"));
    EXPECT_EQ(Game1_Solar_System::SOLAR_SYSTEM_SPEED, 0);
    const double before = motion(1).orbitProgress;
    tw.advance(1);
    for (int i = 0; i < int(art::kBodies.size()); ++i) {
        // Speed 0 leaves only the added 1 in the factor, so the bodies go on at their real pace.
        // That is why the progress of body 1 must still grow within the second.
        EXPECT_EQ(motion(i).simulationSpeedRotationValue, 1);
        // The Sun does not move along an orbit, so only its rotation factor is checked.
        if (i > 0) {
            EXPECT_EQ(motion(i).simulationSpeedMovementValue, 1);
        }
    }
    EXPECT_GT(motion(1).orbitProgress, before);
    // Dragging the slider to its right end speeds everything up again.
    const engine::Bounds b = tw.find("Canvas/mainSlider")->rect()->worldBounds();
    // Ends 20 pixels beyond the right end, so the value also has to stop at maxValue.
    tw.drag({b.min.x + 5, (b.min.y + b.max.y) / 2}, {b.max.x + 20, (b.min.y + b.max.y) / 2});
    EXPECT_FLOAT_EQ(Game1_Solar_System::SOLAR_SYSTEM_SPEED, slider().maxValue);
}

TEST_F(Solar, TheModeButtonsSwitchBetweenTheViews) {
    EXPECT_TRUE(tw.shown("menu3D"));
    EXPECT_FALSE(tw.shown("menu2D"));
    ASSERT_TRUE(tw.click("Canvas/Button2D"));
    // The second tap chooses a view that is already on: it sounds again but must not switch back.
    ASSERT_TRUE(tw.click("Canvas/Button2D"));
    EXPECT_EQ(tw.timesPlayed(art::kSoundClick), 2);
    EXPECT_FALSE(tw.shown("menu3D"));
    EXPECT_TRUE(tw.shown("menu2D"));
    EXPECT_TRUE(tw.world().findObjectOfType<engine::Camera>()->orthographic);
    EXPECT_TRUE(tw.shown("Canvas/Button2D/Chosen"));
    EXPECT_FALSE(tw.shown("Canvas/Button3D/Chosen"));
    ASSERT_TRUE(tw.click("Canvas/Button3D"));
    tw.step();
    EXPECT_TRUE(tw.shown("menu3D"));
    EXPECT_FALSE(tw.shown("menu2D"));
    EXPECT_TRUE(tw.shown("Canvas/Button3D/Chosen"));
    EXPECT_FALSE(tw.shown("Canvas/Button2D/Chosen"));
}

TEST_F(Solar, TheRealScaleControlShowsAndHidesThePicture) {
    const auto* picture = tw.find("Canvas")->find("RealScale")->get<engine::Image>();
    // A missing texture gets a name of its own, so the path can be compared before the picture is
    // loaded.
    const auto path = [&] { return picture->texture ? picture->texture->path : "<none>"; };
    EXPECT_FALSE(tw.shown("Canvas/RealScale"));
    EXPECT_EQ(path(), "<none>");  // not loaded for the first screen
    ASSERT_TRUE(tw.click("Canvas/ShowScale"));
    EXPECT_TRUE(tw.shown("Canvas/RealScale"));
    EXPECT_EQ(path(), art::kRealScaleWide.texture);
    EXPECT_EQ(tw.text("Canvas/RealScale/Names/Jupiter"), "Jupiter");
    // A tall window shows the tall picture.
    tw.world().device.screenSize = {720, 1280};
    // The picture stays open while the window changes, and a frame has to run before the texture
    // follows the new shape.
    tw.step();
    EXPECT_EQ(path(), art::kRealScaleTall.texture);
    ASSERT_TRUE(tw.click("Canvas/ShowScale"));
    EXPECT_FALSE(tw.shown("Canvas/RealScale"));
}

TEST_F(Solar, ExitButtonAndBackLeaveForTheMainMenu) {
    ASSERT_TRUE(tw.click("Canvas/Exit"));
    tw.step();
    EXPECT_EQ(tw.world().activeScene(), "MainMenu");
    // Enters the game again through the menu, so the Back key is tried from a scene reached as a
    // player would reach it.
    ASSERT_TRUE(tw.click("Canvas/Games/Game13"));
    tw.step();
    ASSERT_EQ(tw.world().activeScene(), "Game13_Solar_System");
    tw.driver().pressKey(engine::Key::Back);
    tw.step();
    EXPECT_EQ(tw.world().activeScene(), "MainMenu");
}

TEST(SolarTexts, LabelsFollowTheLanguage) {
    struct Case {
        int language;
        std::vector<std::string> bodies;
        const char *title, *speed, *scale;
    };
    // The bodies are listed in the order of kBodies. Number 7 expects the English texts of number
    // 1, which covers a language without texts of its own.
    const Case cases[] = {
        {1,
         {"Sun", "Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"},
         "Solar system to scale",
         "simulation speed",
         "show real scale"},
        {2,
         {"Sol", "Mercurio", "Venus", "Tierra", "Marte", "Júpiter", "Saturno", "Urano", "Neptuno"},
         "Sistema solar a escala",
         "velocidad de simulación",
         "mostrar escala real"},
        {3,
         {"Sol", "Mercúrio", "Vênus", "Terra", "Marte", "Júpiter", "Saturno", "Urano", "Netuno"},
         "Sistema solar em escala",
         "velocidade de simulação",
         "mostrar escala real"},
        {7,
         {"Sun", "Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"},
         "Solar system to scale",
         "simulation speed",
         "show real scale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        TestWorld tw;
        // Set before the load, so the scene builds its labels in this language.
        app::GameHelper::IDIOMA = c.language;
        tw.load("Game13_Solar_System");
        ASSERT_TRUE(tw.click("Canvas/ShowScale"));
        std::vector<std::string> bodies, pictured;
        // Both lists are gathered by object name, so a right word on the wrong body fails as well.
        for (int i = 0; i < 9; ++i) {
            const std::string name = art::kBodies[std::size_t(i)].name;
            bodies.push_back(tw.text("Canvas/txtPlanetes/" + name));
            pictured.push_back(tw.text("Canvas/RealScale/Names/" + name));
        }
        EXPECT_EQ(bodies, c.bodies);
        EXPECT_EQ(pictured, c.bodies);
        EXPECT_EQ(tw.text("Canvas/txtEscala"), c.title);
        EXPECT_EQ(tw.text("Canvas/txtSpeed"), c.speed);
        EXPECT_EQ(tw.text("Canvas/txtShowScale"), c.scale);
    }
}

// A tap on a body says its name in the chosen language, in either view; a tap on empty sky
// says nothing.
TEST(SolarVoices, ATappedBodySaysItsName) {
    TestWorld tw;
    app::GameHelper::IDIOMA = 2;
    tw.load("Game13_Solar_System");
    // Projects the body's world position through the current camera to a screen point, so the same
    // helper works in both views. The position is read at each call because the bodies move.
    auto tapOn = [&](int body) {
        const auto* camera = tw.world().findObjectOfType<engine::Camera>();
        const engine::Vec3 at =
            tw.find("SolarSystem/" + std::string(art::kBodies[body].name))->position();
        const engine::Vec3 s = camera->worldToScreenPoint(at, tw.world().device.screenSize);
        tw.tap({s.x, s.y});
    };
    tapOn(5);
    // The first argument counts languages from 0, so language 2 is passed as 1, while the folder
    // checked further down is named 2. Comparing the whole list shows that the tap played nothing
    // else.
    EXPECT_EQ(tw.playedClips(), std::vector<std::string>{art::bodyVoice(1, 5)});
    ASSERT_TRUE(tw.click("Canvas/Button2D"));
    tw.step();
    tapOn(1);
    // Only the last clip is compared, since the view button has played its click in between.
    EXPECT_EQ(tw.playedClips().back(), art::bodyVoice(1, 1));
    EXPECT_TRUE(tw.played("Sonidos/Game13_Solar_System/2/Mercury"));
    const std::size_t before = tw.playedClips().size();
    tw.tap({1100, 150});
    EXPECT_EQ(tw.playedClips().size(), before);
}

// In a wide, a 4:3 and a tall window, in both views, and after the window changes shape: every
// body is on screen inside the sky between the title and the controls, with its name just below
// it.
TEST(SolarViews, EveryBodyAndItsNameAreInSightInEveryWindowShape) {
    TestWorld tw;
    tw.load("Game13_Solar_System");
    // The first shape returns at the end, so the wide layout is also reached from a tall window
    // and nothing of the tall one may remain.
    for (engine::Vec2 screen : {engine::Vec2{1280, 720}, {1024, 768}, {720, 1280}, {1280, 720}}) {
        tw.world().device.screenSize = screen;
        for (const char* mode : {"Canvas/Button3D", "Canvas/Button2D"}) {
            SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)) + " " +
                         mode);
            // Lets the layout follow the new window size before the button is looked up and
            // clicked.
            tw.step(2);
            ASSERT_TRUE(tw.click(mode));
            tw.advance(3);
            const auto* camera = tw.world().findObjectOfType<engine::Camera>();
            ASSERT_TRUE(camera);
            const engine::Bounds sky = tw.find("Canvas/Sky")->rect()->worldBounds();
            EXPECT_TRUE(sky.min.x >= 0 && sky.min.y >= 0 && sky.max.x <= screen.x &&
                        sky.max.y <= screen.y);
            for (int i = 0; i < 9; ++i) {
                const std::string name = art::kBodies[std::size_t(i)].name;
                const engine::Vec3 s =
                    camera->worldToScreenPoint(tw.find("SolarSystem/" + name)->position(), screen);
                // The depth is replaced by 0 because the sky's bounds are flat; only x and y
                // decide whether the body is in sight.
                EXPECT_TRUE(sky.contains({s.x, s.y, 0})) << name;
                const engine::Bounds label =
                    tw.find("Canvas/txtPlanetes/" + name)->rect()->worldBounds();
                EXPECT_NEAR((label.min.x + label.max.x) / 2, s.x, 1) << name;
                EXPECT_LT(label.max.y, s.y) << name;
                // Screen y grows upwards, so the name's top edge must lie under the body's centre
                // but less than 80 pixels away: for a body at 400, between 320 and 400.
                EXPECT_GT(label.max.y, s.y - 80) << name;
            }
        }
    }
}

}  // namespace

// The small sky only where it covers the screen unscaled; after the window changes, too.
TEST(SolarViews, TheSkyHasThePixelsOfTheScreen) {
    struct Case {
        engine::Vec2 screen;
        const char* sky;
    };
    // The small picture is expected only up to 1280 by 720. 1024 by 768 is narrower but taller
    // than that, and 720 by 1280 has as many pixels but the wrong shape, so both take the large
    // one.
    const Case cases[] = {{{1280, 720}, art::kSmallSky},
                          {{1920, 1080}, art::kSky},
                          {{1024, 768}, art::kSky},
                          {{720, 1280}, art::kSky},
                          {{960, 540}, art::kSmallSky}};
    // One world goes through all the sizes, so each case also checks the change from the one
    // before, including the step back from the large picture to the small one at the end.
    TestWorld tw;
    tw.load("Game13_Solar_System");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.screen.x)) + "x" + std::to_string(int(c.screen.y)));
        tw.world().device.screenSize = c.screen;
        tw.step(2);
        const auto* camera = tw.world().findObjectOfType<engine::Camera>();
        ASSERT_TRUE(camera && camera->backgroundTexture);
        EXPECT_EQ(camera->backgroundTexture->path, c.sky);
    }
}
