/*
 * Tests where an exit button leads, by tap and by the Back key, and what it does with adverts on
 * the way. The fixture works in a bare world: it registers stub target scenes, builds an
 * "Activity" scene holding just the button, then reads the outcome from the active scene, the quit
 * flag and the log. The BackKey test uses the app's real scenes instead.
 */
#include "app/exit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/ui_build.h"
#include "engine/ads.h"
#include "engine/world.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

struct Settings {
    bool toMainMenu = true;
    bool toExitApp = false;
    std::string sceneName;
    bool showIntestitial = false;
};

struct ExitButton : ::testing::Test {
    // The app's own scenes are left out so that the stubs below can stand under the real names.
    TestWorld tw{{.appScenes = false}};

    void SetUp() override {
        auto stub = [](engine::World& world) { world.createRoot("Stub"); };
        tw.world().registerScene("MainMenu", stub);
        tw.world().registerScene("Game3_Next", stub);
    }
    // Registers "Activity" afresh on each call, so one world can try several settings. They are
    // captured by value because the scene is built later, from the stored function.
    void load(const Settings& s) {
        tw.world().registerScene("Activity", [s](engine::World& world) {
            app::Exit& exit = app::addExitButton(app::ui::canvas(world, "Canvas"));
            exit.toMainMenu = s.toMainMenu;
            exit.toExitApp = s.toExitApp;
            exit.sceneName = s.sceneName;
            exit.showIntestitial = s.showIntestitial;
        });
        tw.load("Activity");
    }
    int count(const std::string& line) {
        const auto& entries = tw.world().log.entries();
        return int(std::count_if(entries.begin(), entries.end(),
                                 [&](const auto& e) { return e.text == line; }));
    }
};

TEST_F(ExitButton, TapGoesToTheFirstTargetThatIsSwitchedOn) {
    struct Case {
        bool toMainMenu, toExitApp;
        const char* sceneName;
        const char* scene;  // where the tap leads; still "Activity" when the app quits
        bool quits;
    };
    // The order is menu, then quit, then named scene. The second row has all three set and still
    // goes to the menu; the name counts only when both switches are off.
    const Case cases[] = {
        {true, false, "", "MainMenu", false},
        {true, true, "Game3_Next", "MainMenu", false},
        {false, true, "Game3_Next", "Activity", true},
        {false, false, "Game3_Next", "Game3_Next", false},
    };
    for (bool backKey : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.scene) + (backKey ? " by the Back key" : " by a tap"));
            // All eight passes share one world, so the quit made by the third row must be cleared
            // before the fourth is checked.
            tw.world().device.quitRequested = false;
            load({.toMainMenu = c.toMainMenu, .toExitApp = c.toExitApp, .sceneName = c.sceneName});
            if (backKey) {
                tw.driver().pressKey(engine::Key::Back);
            } else {
                ASSERT_TRUE(tw.click("Canvas/Exit"));
            }
            EXPECT_EQ(tw.world().activeScene(), c.scene);
            EXPECT_EQ(tw.world().device.quitRequested, c.quits);
        }
    }
}

TEST(BackKey, LeavesEveryActivityAndTheParentsScreenButNotTheMenu) {
    struct Case {
        const char* scene;
        const char* after;
    };
    // In the last row Back is pressed on the menu itself, which must neither change scene nor quit
    // the app.
    for (Case c : {Case{"Game2_Memory", "MainMenu"}, Case{"Game8_Puzzle", "MainMenu"},
                   Case{"ParentalScreen", "MainMenu"}, Case{"MainMenu", "MainMenu"}}) {
        SCOPED_TRACE(c.scene);
        TestWorld tw;
        tw.world().settings.setInt("GDPR_ACCEPTED", 1);  // no consent dialog to close first
        tw.load(c.scene);
        tw.driver().pressKey(engine::Key::Back);
        tw.step();
        EXPECT_EQ(tw.world().activeScene(), c.after);
        EXPECT_FALSE(tw.world().device.quitRequested);
        // Left the scene: the menu is a fresh one, not the scene that got the key.
        if (std::string_view(c.scene) != c.after) {
            EXPECT_NE(tw.world().find("Canvas/Games"), nullptr);
        }
    }
}

TEST_F(ExitButton, ByDefaultNoAdvertIsAskedForOrShown) {
    load({});
    ASSERT_TRUE(tw.click("Canvas/Exit"));
    EXPECT_EQ(count("*** RequestInterstitial"), 0);
    EXPECT_EQ(count("*** ShowIntestitial"), 0);
}

TEST_F(ExitButton, WithTheAdvertOnItIsRequestedAtStartAndShownOnTheWayOut) {
    Settings advert;
    advert.showIntestitial = true;
    load(advert);
    // The request is made as the scene starts, not at the tap, which gives the advert time to load
    // before the child leaves.
    EXPECT_EQ(count("*** RequestInterstitial"), 1);
    tw.advance(0.5f);  // the advert loads
    ASSERT_TRUE(tw.click("Canvas/Exit"));
    EXPECT_EQ(count("*** ShowIntestitial"), 1);
    EXPECT_EQ(tw.world().activeScene(), "MainMenu");
}

TEST_F(ExitButton, TheMenuLoadsEvenWhenNoAdvertIsReady) {
    // Only the advert flag is set here, so the button's other fields keep the values Exit gives
    // them, and those lead to the menu.
    tw.world().registerScene("Offline", [](engine::World& world) {
        app::addExitButton(app::ui::canvas(world, "Canvas")).showIntestitial = true;
    });
    // Must be set before the scene loads, because the button's request goes out at scene start.
    dynamic_cast<engine::DesktopAdvertisingSdk&>(*tw.world().ads).loadError = "No fill";
    tw.load("Offline");
    ASSERT_TRUE(tw.click("Canvas/Exit"));
    EXPECT_TRUE(tw.logged("Interstitial ad is not ready yet."));
    // Leaving does not wait for an advert or depend on one.
    EXPECT_EQ(tw.world().activeScene(), "MainMenu");
}

}  // namespace
