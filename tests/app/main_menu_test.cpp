/*
 * Drives the MainMenu scene in a simulated world: what a launch stores, the language flags, the
 * rating question, the consent form, the timed hold on the parents' button and the loading of
 * activities. Tests mostly follow one path: write settings or fake SDK answers, load the scene,
 * send touches or clicks, step frames, then read back objects, settings, log lines and played
 * clips. That order matters, because the menu reads its settings and asks for consent information
 * while it loads. A fresh world is built for each test, and some looping tests replace it through
 * open() to give each case a clean store and log.
 */
#include "app/main_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "app/build_settings.h"
#include "app/game_helper.h"
#include "app/scenes.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/screen_shapes.h"

namespace {

using shell_testing::ads;
using shell_testing::android;
using shell_testing::consent;
using testing_support::TestWorld;
using testing_support::TestWorldOptions;

// Alpha of a flag that is not the chosen language, 80 of 255 or about 0.31; the chosen flag has
// alpha 1.
constexpr float kDimmed = 80.f / 255.f;

struct MainMenuTest : ::testing::Test {
    // Held by pointer so that open() can swap the whole world in the middle of a test.
    std::unique_ptr<TestWorld> tw = std::make_unique<TestWorld>();

    // References taken from the earlier world, such as those from settings() or menu(), dangle
    // after this call, so fetch them again.
    void open(const TestWorldOptions& options) { tw = std::make_unique<TestWorld>(options); }
    engine::SettingsStore& settings() { return tw->world().settings; }
    // Looks the component up on each call, because a scene load replaces it. Call it only with
    // MainMenu loaded: the pointer is dereferenced whatever the check finds.
    app::MainMenu& menu() {
        auto* m = tw->world().findObjectOfType<app::MainMenu>();
        EXPECT_NE(m, nullptr);
        return *m;
    }
    float alpha(const char* flag) {
        return tw->find(std::string("Canvas/Flags/") + flag)->get<engine::RawImage>()->color.a;
    }
    // The arguments run in the order of language codes 1, 2 and 3, so (kDimmed, kDimmed, 1) means
    // that code 3 is chosen.
    void expectFlags(float english, float spanish, float portuguese) {
        EXPECT_FLOAT_EQ(alpha("English"), english);
        EXPECT_FLOAT_EQ(alpha("Spanish"), spanish);
        EXPECT_FLOAT_EQ(alpha("Portuguese"), portuguese);
    }
    bool rateDialogOpen() { return tw->shown("Canvas/RateDialog"); }
    engine::Vec2 parentsButton() { return platform::Driver::centre(*tw->find("Canvas/Parents")); }
    // The ring shows the held time divided by 2.5 seconds and is not clamped, so it can go above
    // 1.
    float fill() { return menu().parentalImage->fillAmount; }
};

TEST_F(MainMenuTest, FirstLaunchStartsInEnglishAndCountsTheStart) {
    // Starts from a wrong value, so the 1 expected below can only come from the load itself.
    app::GameHelper::IDIOMA = 3;
    tw->load("MainMenu");
    EXPECT_EQ(app::GameHelper::IDIOMA, 1);
    // The default of -1 tells a key that was written from one that is absent.
    EXPECT_EQ(settings().getInt("LANGUAGE", -1), 1);
    EXPECT_EQ(settings().getInt("RATE_COUNT", -1), 1);
    expectFlags(1, kDimmed, kDimmed);
    EXPECT_FALSE(rateDialogOpen());
    EXPECT_EQ(tw->world().device.sleepTimeout, engine::Device::kNeverSleep);
}

TEST_F(MainMenuTest, StartsTheAdvertisingSdkAndAsksForConsentInformation) {
    tw->load("MainMenu");
    std::vector<std::string> ids(app::build::kTestDeviceIds.begin(),
                                 app::build::kTestDeviceIds.end());
    const auto& adverts = ads(tw->world()).record();
    EXPECT_EQ(adverts.initializations, 1);
    // ASSERT, because the next check dereferences the configuration.
    ASSERT_TRUE(adverts.configuration);
    EXPECT_EQ(adverts.configuration->testDeviceIds, ids);
    // Each id must be 32 upper-case hexadecimal digits; a lower-case letter or a stray space fails
    // the second check. The same list goes to both the advertising and the consent SDK.
    for (const std::string& id : ids) {
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(id.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    }
    const auto& updates = consent(tw->world()).record().updates;
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_FALSE(updates[0].tagForUnderAgeOfConsent);
    EXPECT_EQ(updates[0].consentDebugSettings.debugGeography,
              engine::ConsentDebugSettings::Geography::Disabled);
    EXPECT_EQ(updates[0].consentDebugSettings.testDeviceHashedIds, ids);
}

TEST_F(MainMenuTest, RateDialogOpensOnThe16thAnd31stStarts) {
    struct Case {
        int storedCount;
        bool opens;
    };
    // Loading raises the count before the question is decided: a stored 15 becomes 16, the 16th
    // start, and the dialog opens. The neighbours 14 and 16 show that it opens on that start alone
    // and does not stay due afterwards.
    for (Case c : {Case{14, false}, Case{15, true}, Case{16, false}, Case{30, true}}) {
        SCOPED_TRACE(c.storedCount);
        // Loading the scene again counts as another start even in the same world, so one world
        // serves all the cases once the count is overwritten.
        settings().setInt("RATE_COUNT", c.storedCount);
        tw->load("MainMenu");
        EXPECT_EQ(rateDialogOpen(), c.opens);
        EXPECT_EQ(settings().getInt("RATE_COUNT", 0), c.storedCount + 1);
    }
}

TEST_F(MainMenuTest, TheStartCountStopsAtItsLimit) {
    // Adding one here would overflow a signed int, which is undefined behaviour, so the count has
    // to stay where it is.
    settings().setInt("RATE_COUNT", INT_MAX);
    tw->load("MainMenu");
    EXPECT_EQ(settings().getInt("RATE_COUNT", 0), INT_MAX);
    EXPECT_FALSE(rateDialogOpen());
}

TEST_F(MainMenuTest, RateDialogButtons) {
    settings().setInt("RATE_COUNT", 15);
    tw->load("MainMenu");
    ASSERT_TRUE(tw->click("Canvas/RateDialog/Panel/No"));
    EXPECT_FALSE(rateDialogOpen());
    EXPECT_TRUE(android(tw->world()).openedUrls().empty());

    // The first round left the count at 16, and the 17th start opens no dialog, so the count is
    // moved on to the next start that does.
    settings().setInt("RATE_COUNT", 30);
    tw->load("MainMenu");
    ASSERT_TRUE(tw->click("Canvas/RateDialog/Panel/Yes"));
    EXPECT_FALSE(rateDialogOpen());
    // Comparing the whole list also proves that a single page was opened.
    EXPECT_EQ(android(tw->world()).openedUrls(),
              std::vector<std::string>{"https://" + std::string(app::build::kStoreWebHost) +
                                       "/store/apps/details?id=com.vornix.tumbleroo"});
}

TEST_F(MainMenuTest, RateDialogFollowsTheDeviceLanguageNotTheFlag) {
    struct Case {
        const char* locale;
        const char* question;
        const char* yes;
        const char* no;
    };
    const Case cases[] = {
        {"pt_BR", "A sua opinião é importante, que gostaria de votar neste aplicativo?", "Sim",
         "Não"},
        {"es_MX", "Su opinión es importante, ¿le gustaría calificar esta aplicación?", "Si", "No"},
        {"fr_FR", "Your opinion matters! Would you like to rate this app?", "Yes", "No"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // The locale is fixed when a world is built, so each case needs a new one. The settings
        // are written afterwards because they belong to that new world.
        open({.locale = c.locale});
        // The stored language is Spanish in every case, so the Portuguese and English texts can
        // only come from the locale. French has no texts of its own and gets the English ones.
        settings().setInt("LANGUAGE", 2);
        settings().setInt("RATE_COUNT", 15);
        tw->load("MainMenu");
        EXPECT_EQ(tw->text("Canvas/RateDialog/Panel/Question"), c.question);
        EXPECT_EQ(tw->text("Canvas/RateDialog/Panel/Yes"), c.yes);
        EXPECT_EQ(tw->text("Canvas/RateDialog/Panel/No"), c.no);
    }
}

TEST_F(MainMenuTest, ParentsButtonOpensOnReleaseAfterMoreThanTheHoldTime) {
    struct Case {
        float held;
        const char* sceneAfterRelease;
    };
    // The two cases lie 0.1 seconds either side of the 2.5 second hold time, with the ring at 0.96
    // and 1.04.
    for (Case c : {Case{2.4f, "MainMenu"}, Case{2.6f, "ParentalScreen"}}) {
        SCOPED_TRACE(c.held);
        tw->load("MainMenu");
        tw->driver().touchDown(parentsButton());
        tw->advance(c.held);
        // A tolerance of 0.02 in fill is 0.05 seconds of holding, which leaves room for time
        // advancing in whole frames.
        EXPECT_NEAR(fill(), c.held / 2.5f, 0.02f);
        tw->driver().touchUp(parentsButton());
        // The step lets the release, and any scene change it asks for, take effect before the
        // scene is read.
        tw->step();
        EXPECT_EQ(tw->world().activeScene(), c.sceneAfterRelease);
        // The flag is static and outlives the scene, so it has to be cleared after a short hold
        // and a full one alike; otherwise the next menu would start as if a finger were down.
        EXPECT_FALSE(app::MainMenu::parentalTouch);
    }
}

TEST_F(MainMenuTest, AShortHoldEmptiesTheRingAndTheNextHoldStartsFromZero) {
    tw->load("MainMenu");
    tw->driver().touchDown(parentsButton());
    tw->advance(2.0f);
    tw->driver().touchUp(parentsButton());
    tw->step();
    // Compared exactly: the ring drops to zero at release and does not run down over time.
    EXPECT_EQ(fill(), 0);
    EXPECT_EQ(menu().timeParentalTouch, 0);
    tw->driver().touchDown(parentsButton());
    // Together the two holds last 3 seconds, more than the 2.5 needed, so the gate would open here
    // if the first hold were still counted.
    tw->advance(1.0f);
    tw->driver().touchUp(parentsButton());
    tw->step();
    EXPECT_EQ(tw->world().activeScene(), "MainMenu");
}

TEST_F(MainMenuTest, HoldingTenSecondsOpensNothingUntilRelease) {
    tw->load("MainMenu");
    tw->driver().touchDown(parentsButton());
    tw->advance(10);
    EXPECT_EQ(tw->world().activeScene(), "MainMenu");
    // 10 / 2.5 = 4. Passing the hold time changes nothing by itself; the release is what opens the
    // gate.
    EXPECT_NEAR(fill(), 4, 0.02f);
    tw->driver().touchUp(parentsButton());
    tw->step();
    EXPECT_EQ(tw->world().activeScene(), "ParentalScreen");
}

TEST_F(MainMenuTest, AHoldCutShortByLeavingTheMenuIsNotCarriedBackToIt) {
    tw->load("MainMenu");
    platform::Driver& d = tw->driver();
    // Kept in a local because the button is gone once the game scene loads, while the finger must
    // still be lifted at the same place.
    const engine::Vec2 parents = parentsButton();
    // The second argument is the finger: 1 holds the parents' button while 0 taps the game.
    d.touchDown(parents, 1);
    tw->advance(1);
    // A second finger opens a game while the first still holds the parents' button.
    engine::Vec2 game = platform::Driver::centre(*tw->find("Canvas/Games/Game2"));
    d.tap(game, 0);
    tw->step();
    ASSERT_EQ(tw->world().activeScene(), "Game2_Memory");
    // The finger lifts while no menu exists to see it, so the next menu must not rely on having
    // been told of the release.
    d.touchUp(parents, 1);
    tw->step();

    ASSERT_TRUE(tw->click("Canvas/Exit"));
    tw->step();
    ASSERT_EQ(tw->world().activeScene(), "MainMenu");
    // Three seconds is longer than the hold time. If the old hold were carried over, the ring
    // would reach 1.2 and the release of the tap below would open the gate.
    tw->advance(3);
    EXPECT_EQ(fill(), 0);  // no finger is down
    tw->tap(parentsButton());
    EXPECT_EQ(tw->world().activeScene(), "MainMenu");

    // The gate still opens after a full hold begun in this menu.
    d.touchDown(parentsButton());
    tw->advance(2.6f);
    d.touchUp(parentsButton());
    tw->step();
    EXPECT_EQ(tw->world().activeScene(), "ParentalScreen");
}

TEST_F(MainMenuTest, PortugueseFlagSpeaksDimsTheOthersAndIsRestoredAtTheNextLaunch) {
    tw->load("MainMenu");
    ASSERT_TRUE(tw->click("Canvas/Flags/Portuguese"));
    EXPECT_EQ(tw->playedClips(), std::vector<std::string>{"Sonidos/Idiomas/3"});
    EXPECT_EQ(tw->world().audio.played().back().source, "MainMenu");
    EXPECT_EQ(app::GameHelper::IDIOMA, 3);
    expectFlags(kDimmed, kDimmed, 1);

    // The stored settings survive restart(). A leftover static could not make the checks below
    // pass, since a load with nothing stored sets IDIOMA to 1.
    tw->restart();
    tw->load("MainMenu");
    EXPECT_EQ(app::GameHelper::IDIOMA, 3);
    expectFlags(kDimmed, kDimmed, 1);
}

TEST_F(MainMenuTest, TheSceneListNamesEveryActivityScene) {
    std::vector<std::string> names = tw->world().sceneNames();
    for (const char* scene : {"Game1_Menu", "Game1_Alphabet", "Game2_Memory", "Game15_Path"})
        EXPECT_NE(std::find(names.begin(), names.end(), scene), names.end()) << scene;
}

TEST_F(MainMenuTest, EachActivityButtonLoadsItsScene) {
    // Buttons count from 1 and the array from 0, so Game3 opens the entry at index 2, PageSelect.
    const char* scenes[] = {
        "Game1_Menu",          "Game2_Memory", "PageSelect",       "Game4_Menu",
        "Game5_Shapes",        "Game6_Colors", "Game7_Space",      "Game8_Puzzle",
        "Game9_Math",          "Game10_Logic", "Game11_SizeOrder", "Game12_Patterns",
        "Game13_Solar_System", "Game14_Piano", "Game15_Path",
    };
    for (int n = 1; n <= 15; ++n) {
        std::string scene = scenes[n - 1];
        SCOPED_TRACE(scene);
        // Every load counts as a start. Putting the count back to 1 means it reaches only 2, so
        // the rating dialog of the 16th start cannot get in the way however many activities are
        // tried.
        settings().setInt("RATE_COUNT", 1);
        tw->load("MainMenu");
        ASSERT_TRUE(tw->click("Canvas/Games/Game" + std::to_string(n)));
        tw->step();
        // A scene not built yet answers with a click and the menu stays.
        if (tw->world().hasScene(scene))
            EXPECT_EQ(tw->world().activeScene(), scene);
        else
            EXPECT_EQ(tw->playedClips().back(), "Sonidos/click");
    }
}

TEST_F(MainMenuTest, AnActivityNotBuiltYetClicksAndWobblesItsButton) {
    // Only the menu, so no activity scene exists whatever is built later.
    tw = std::make_unique<TestWorld>(TestWorldOptions{.appScenes = false});
    ASSERT_TRUE(app::registerScene(tw->world(), "MainMenu"));
    tw->load("MainMenu");
    engine::Object& button = *tw->find("Canvas/Games/Game5");
    engine::Object& other = *tw->find("Canvas/Games/Game6");
    ASSERT_TRUE(tw->click("Canvas/Games/Game5"));
    EXPECT_EQ(tw->playedClips(), std::vector<std::string>{"Sonidos/click"});
    bool wobbled = false;
    // The angle is sampled before each step over 20 frames, because a single frame might catch the
    // button at its rest angle. One turned sample is enough.
    for (int i = 0; i < 20; ++i, tw->step())
        wobbled = wobbled || button.localRotation != engine::Quat{};
    EXPECT_TRUE(wobbled);
    EXPECT_EQ(other.localRotation, engine::Quat{});
    // After the wobble the button must be back at exactly its rest rotation and scale, with no
    // remainder that repeated taps could add up.
    tw->advance(2);
    EXPECT_EQ(button.localRotation, engine::Quat{});
    EXPECT_EQ(button.localScale, (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(tw->world().activeScene(), "MainMenu");
    EXPECT_FALSE(tw->logged("scene not found: Game5_Shapes"));

    // Numbers outside the table stay silent.
    menu().loadGame(int(menu().activities.size()) + 1);
    tw->step();
    // The one clip is the click from the tap on Game5; the number past the table added none.
    EXPECT_EQ(tw->playedClips().size(), 1u);
}

// Packages that come in when a test says so; what was asked for, in order.
struct ComingPackages : engine::AssetPackages {
    // std::less<> lets contains() take a string_view without building a string. Only "app" is in
    // at the start, so each activity's package has to be waited for.
    std::set<std::string, std::less<>> in{"app"};
    // Requests are only recorded and never change `in`; a package arrives when the test inserts
    // its name.
    std::vector<std::string> hurried, prefetched;
    bool ready(std::string_view p) const override { return in.contains(p); }
    void hurry(std::string_view p) override { hurried.emplace_back(p); }
    void prefetch(std::string_view p) override { prefetched.emplace_back(p); }
};

TEST_F(MainMenuTest, ATapBeforeItsPackageIsInSpinsTheButtonUntilItComes) {
    auto owned = std::make_unique<ComingPackages>();
    // Taken before ownership moves into the world. The object itself stays where it is, so the
    // reference holds for as long as the world keeps it.
    ComingPackages& packages = *owned;
    // Has to happen before the load, because the menu asks for its packages while it loads.
    tw->world().packages = std::move(owned);
    tw->load("MainMenu");
    // Every activity's package, in the menu's order (games added later come after these).
    ASSERT_EQ(packages.prefetched.size(), menu().activities.size());
    // One request is made per activity, repeats included: "cards" serves games 2 and 5, and "drag"
    // serves games 8 to 12.
    const std::vector<std::string> first(packages.prefetched.begin(),
                                         packages.prefetched.begin() + 15);
    EXPECT_EQ(first, (std::vector<std::string>{"alphabet", "cards", "coloring", "goose", "cards",
                                               "colors", "space", "drag", "drag", "drag", "drag",
                                               "drag", "solar", "piano", "path"}));

    ASSERT_TRUE(tw->click("Canvas/Games/Game8"));
    EXPECT_EQ(packages.hurried, std::vector<std::string>{"drag"});
    engine::Object& spinner = *tw->world().find("Canvas/Games/Game8")->find("Spinner");
    // A copy, so that it can be compared with the rotation half a second later.
    engine::Quat turned = spinner.localRotation;
    tw->advance(0.5);
    EXPECT_EQ(tw->world().activeScene(), "MainMenu");
    EXPECT_TRUE(spinner.activeSelf());
    EXPECT_NE(spinner.localRotation, turned);
    EXPECT_EQ(tw->world().secondsUntilDue(), 0) << "a waiting tap keeps the frames coming";

    // A second tap takes over: only its button spins.
    ASSERT_TRUE(tw->click("Canvas/Games/Game2"));
    EXPECT_FALSE(spinner.activeSelf());
    EXPECT_TRUE(tw->world().find("Canvas/Games/Game2")->find("Spinner")->activeSelf());
    // Only the second tap's package comes in. "drag" is still absent, so the scene that loads on
    // the next step, without another tap, must be that of Game2.
    packages.in.insert("cards");
    tw->step();
    EXPECT_EQ(tw->world().activeScene(), "Game2_Memory");
}

TEST_F(MainMenuTest, ActivityNumbersOutsideTheTableAreIgnored) {
    tw->load("MainMenu");
    const int past = int(menu().activities.size()) + 1;
    // Valid numbers run from 1 to the table's size, so these lie just below, just above and on the
    // negative side.
    for (int n : {0, past, -1}) menu().loadGame(n);
    tw->step();
    EXPECT_EQ(tw->world().activeScene(), "MainMenu");
    EXPECT_TRUE(tw->logged("loadGame: no activity " + std::to_string(past)));
}

// The games put themselves on the menu; whatever their count, each button lies whole on the
// screen, below the flags and the parents' button, apart from the others and big enough for a
// finger (a twelfth of the shorter side).
TEST(MainMenuLayout, EveryActivityButtonFitsApartBelowTheTopBarOnEveryShape) {
    // A plain TEST rather than the fixture, because the helper hands in the world and the screen
    // size for each shape.
    testing_support::checkEveryScreenShape("MainMenu", [](TestWorld& tw, engine::Vec2 screen) {
        auto* menu = tw.world().findObjectOfType<app::MainMenu>();
        ASSERT_NE(menu, nullptr);
        // At least 15 rather than exactly 15, since further games may add themselves. The paths
        // below use each activity's own number, not its position in the list.
        ASSERT_GE(menu->activities.size(), 15u);
        std::vector<std::string> buttons;
        for (const app::Activity& a : menu->activities)
            buttons.push_back("Canvas/Games/Game" + std::to_string(a.number));
        testing_support::expectOnScreen(tw, screen, buttons,
                                        {"Canvas/Flags/English", "Canvas/Flags/Spanish",
                                         "Canvas/Flags/Portuguese", "Canvas/Parents"});
        testing_support::expectApart(tw, buttons);
        for (const std::string& path : buttons) {
            engine::Bounds b = tw.find(path)->rect()->worldBounds();
            // On a 1280 by 720 screen the least width is 720 / 12 = 60.
            EXPECT_GE(b.max.x - b.min.x, std::min(screen.x, screen.y) / 12) << path;
        }
    });
}

TEST_F(MainMenuTest, ABadStoredLanguageFallsBackToEnglishWithALogLine) {
    // Both neighbours of the valid range 1 to 3, a value far outside it, a negative one and the
    // two ends of int.
    for (int stored : {0, 4, 99, -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(stored);
        // A new world for each case also starts a new log, so the count of one below belongs to
        // this case alone.
        open({});
        settings().setInt("LANGUAGE", stored);
        tw->load("MainMenu");
        EXPECT_EQ(app::GameHelper::IDIOMA, 1);
        // The corrected value is written back, so the bad one is not met again at the next launch.
        EXPECT_EQ(settings().getInt("LANGUAGE", 0), 1);
        expectFlags(1, kDimmed, kDimmed);
        const std::string line = "language: " + std::to_string(stored) + " is not 1 to 3";
        const auto& log = tw->world().log.entries();
        // Matches on the start of the entry, so the log line may go on after this text. It has to
        // appear exactly once.
        EXPECT_EQ(std::count_if(log.begin(), log.end(),
                                [&](const auto& e) { return e.text.starts_with(line); }),
                  1);
    }
    // Runs in the world left by the last case, where nothing has been played: a refused number
    // must neither play a clip nor move the language.
    menu().selectLanguageWithSound(-5);
    EXPECT_TRUE(tw->playedClips().empty());
    EXPECT_EQ(app::GameHelper::IDIOMA, 1);
}

TEST_F(MainMenuTest, ConsentFlowOutcomes) {
    struct Case {
        const char* name;
        std::string updateError, loadError, showError;
        bool formAvailable;
        engine::ConsentStatus status;
        int formsLoaded, formsShown;
    };
    using S = engine::ConsentStatus;
    // The flow is update, check for a form, load it, then show it if the status is Required. Each
    // row but the last stops at one of these steps. With NotRequired the form is still loaded but
    // not shown (1, 0), and a show that fails does not count as shown.
    const Case cases[] = {
        {"update fails", "offline", "", "", true, S::Required, 0, 0},
        {"no form available", "", "", "", false, S::Required, 0, 0},
        {"not required", "", "", "", true, S::NotRequired, 1, 0},
        {"form fails to load", "", "no form", "", true, S::Required, 1, 0},
        {"form fails to show", "", "", "cannot show", true, S::Required, 1, 0},
        {"required", "", "", "", true, S::Required, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open({});
        auto& sdk = consent(tw->world());
        // The answers are set before the load, because the menu starts asking as it loads.
        sdk.updateError = c.updateError;
        sdk.loadError = c.loadError;
        sdk.showError = c.showError;
        sdk.formAvailable = c.formAvailable;
        sdk.status = c.status;
        tw->load("MainMenu");
        // Five frames are enough for the update, the load and the show to be answered one after
        // another.
        tw->step(5);
        EXPECT_EQ(sdk.record().formsLoaded, c.formsLoaded);
        EXPECT_EQ(sdk.record().formsShown, c.formsShown);
        EXPECT_EQ(tw->find("ConsentForm") != nullptr, c.formsShown > 0);
        for (const std::string& error : {c.updateError, c.loadError, c.showError}) {
            // An empty string means that this step does not fail, so there is no message to look
            // for.
            if (!error.empty()) {
                EXPECT_TRUE(shell_testing::loggedAs(tw->world(), error, engine::LogLevel::Error));
            }
        }
    }
}

TEST_F(MainMenuTest, DismissingTheConsentFormLoadsAFreshOneThatIsNotShownOnceObtained) {
    consent(tw->world()).status = engine::ConsentStatus::Required;
    tw->load("MainMenu");
    tw->step(5);
    // Dismissing turns the status from Required to Obtained and makes the menu load another form:
    // two loaded, one shown.
    ASSERT_TRUE(tw->click("ConsentForm/Card/Dismiss"));
    tw->step(3);
    const auto& record = consent(tw->world()).record();
    EXPECT_EQ(consent(tw->world()).status, engine::ConsentStatus::Obtained);
    EXPECT_EQ(record.formsLoaded, 2);
    EXPECT_EQ(record.formsShown, 1);
    EXPECT_EQ(tw->find("ConsentForm"), nullptr);
    // The second form is kept by the menu although it is not on screen.
    EXPECT_NE(menu()._consentForm, nullptr);
}

TEST_F(MainMenuTest, TheDesktopConsentFormIsGivenItsTextsInTheChosenLanguage) {
    consent(tw->world()).status = engine::ConsentStatus::Required;
    // Language 2 is Spanish; it is stored before the load so that the form gets its texts in that
    // language.
    settings().setInt("LANGUAGE", 2);
    tw->load("MainMenu");
    tw->step(5);
    EXPECT_EQ(tw->text("ConsentForm/Card/Message"),
              "Aquí el formulario de consentimiento pregunta por los anuncios personalizados.");
    EXPECT_EQ(tw->text("ConsentForm/Card/Dismiss"), "Aceptar");
}

TEST_F(MainMenuTest, ConsentAnswersArrivingAfterTheMenuHasGoneAreDropped) {
    consent(tw->world()).status = engine::ConsentStatus::Required;
    tw->load("MainMenu");
    // The scene is swapped at once, before a frame has run in which the consent answer could
    // arrive. The answer then finds its menu gone, so it must not go on to load a form.
    tw->world().loadSceneNow("ParentalScreen");
    tw->step(5);
    EXPECT_EQ(consent(tw->world()).record().formsLoaded, 0);
    EXPECT_EQ(tw->find("ConsentForm"), nullptr);
}

}  // namespace
