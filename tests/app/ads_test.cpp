/*
 * Drives GameHelper's static advert calls against the desktop SDK and checks both ends: the shared
 * GameHelper::interstitial handle and the SDK's record of loads, shows and destroys. A request
 * only starts a load, and the handle stays null until a later frame, so the tests step the world
 * between asking for an advert and using it. Showing an advert uses it up and asks for the next
 * one in the same call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/build_settings.h"
#include "app/game_helper.h"
#include "tests/app/shell_fixture.h"

namespace {

using app::GameHelper;
using engine::LogLevel;
using shell_testing::ads;
using shell_testing::loggedAs;
using testing_support::TestWorld;

struct Interstitials : ::testing::Test {
    std::unique_ptr<TestWorld> tw = std::make_unique<TestWorld>();

    void SetUp() override {
        ads(tw->world()).showPanel = true;
        // A stored 1 is an accepted answer, so the consent dialog stays shut and the advert's
        // panel is the only layer these tests deal with.
        tw->world().settings.setInt("GDPR_ACCEPTED", 1);
        tw->load("MainMenu");
    }
    const engine::DesktopAdvertisingSdk::Record& record() { return ads(tw->world()).record(); }
    bool panelShown() { return tw->shown("Interstitial"); }
    // Requests an advert and lets its load complete.
    void loadOne() {
        GameHelper::RequestInterstitial();
        tw->step();
        ASSERT_NE(GameHelper::interstitial, nullptr);
    }
};

TEST_F(Interstitials, ALoadCompletesOnALaterFrame) {
    GameHelper::RequestInterstitial();
    EXPECT_TRUE(tw->logged("*** RequestInterstitial"));
    ASSERT_EQ(record().loads.size(), 1u);
    EXPECT_EQ(record().loads[0].adUnitId, app::build::kInterstitialAdUnitId);
    // The load is already on record but the handle is still null: the request writes the one, a
    // later step the other.
    EXPECT_EQ(GameHelper::interstitial, nullptr);
    tw->step();
    ASSERT_NE(GameHelper::interstitial, nullptr);
    EXPECT_TRUE(tw->logged("Interstitial ad loaded with response : " +
                           GameHelper::interstitial->responseInfo()));
}

TEST_F(Interstitials, AFailedLoadIsLoggedAsAnErrorAndShowsNothing) {
    ads(tw->world()).loadError = "no fill";
    GameHelper::RequestInterstitial();
    tw->step();
    EXPECT_EQ(GameHelper::interstitial, nullptr);
    EXPECT_TRUE(loggedAs(tw->world(), "interstitial ad failed to load an ad with error : no fill",
                         LogLevel::Error));
    // With nothing loaded this takes the not-ready path and asks again. loadError is still set, so
    // that load fails too and the show count stays 0.
    GameHelper::ShowIntestitial();
    tw->step();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(record().shows, 0);
}

TEST_F(Interstitials, ShowWithoutALoadedAdvertLogsNotReadyAndRequestsOne) {
    GameHelper::ShowIntestitial();
    EXPECT_TRUE(tw->logged("*** ShowIntestitial"));
    EXPECT_TRUE(loggedAs(tw->world(), "Interstitial ad is not ready yet.", LogLevel::Error));
    EXPECT_FALSE(tw->logged("Showing interstitial ad."));
    // The one load comes from the show call itself. Once it completes it waits for the next call
    // and does not pop up late.
    EXPECT_EQ(record().loads.size(), 1u);
    tw->step();
    EXPECT_FALSE(panelShown());
}

TEST_F(Interstitials, ShowWithALoadedAdvertShowsItOverTheNextSceneAndRequestsAnother) {
    loadOne();
    auto shown = GameHelper::interstitial;
    // Time is stopped first so that the check below proves the show sets it running again.
    tw->world().time.timeScale = 0;
    GameHelper::ShowIntestitial();
    EXPECT_TRUE(tw->logged("Showing interstitial ad."));
    EXPECT_FALSE(tw->logged("Interstitial ad is not ready yet."));
    EXPECT_EQ(tw->world().time.timeScale, 1);
    EXPECT_EQ(record().shows, 1);
    // One load from loadOne and one made by the show.
    EXPECT_EQ(record().loads.size(), 2u);
    EXPECT_EQ(record().destroys, 1);  // the request that follows releases the shown advert
    EXPECT_FALSE(shown->canShowAd());

    tw->world().loadScene("ParentalScreen");
    tw->step();
    EXPECT_EQ(tw->world().activeScene(), "ParentalScreen");
    ASSERT_TRUE(panelShown());
    ASSERT_TRUE(tw->click("Interstitial/Close"));
    EXPECT_FALSE(panelShown());
    EXPECT_NE(GameHelper::interstitial, nullptr);  // the next one has loaded meanwhile
}

TEST_F(Interstitials, WithoutThePlaceholderPanelAShowIsOnlyRecordedAndLogged) {
    ads(tw->world()).showPanel = false;
    loadOne();
    // Read before the show, which replaces the handle, while the log line names the advert that
    // was shown.
    std::string info = GameHelper::interstitial->responseInfo();
    GameHelper::ShowIntestitial();
    tw->step();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(record().shows, 1);
    EXPECT_TRUE(tw->logged("Showing interstitial ad."));
    EXPECT_TRUE(tw->logged("desktop advert shown without its placeholder panel: " + info));
}

TEST_F(Interstitials, TwoRequestsInARowKeepOnlyTheLatestAdvert) {
    loadOne();
    auto first = GameHelper::interstitial;
    GameHelper::RequestInterstitial();
    // The held advert is released at the request, before its successor has loaded, so the handle
    // is null until the next step.
    EXPECT_EQ(record().destroys, 1);
    EXPECT_EQ(GameHelper::interstitial, nullptr);
    EXPECT_FALSE(first->canShowAd());
    tw->step();
    EXPECT_NE(GameHelper::interstitial, nullptr);
    EXPECT_NE(GameHelper::interstitial, first);
}

TEST_F(Interstitials, RequestsWhoseLoadsOverlapKeepOnlyTheLastAdvert) {
    GameHelper::RequestInterstitial();
    GameHelper::RequestInterstitial();
    tw->step();
    EXPECT_EQ(record().loads.size(), 2u);
    // Two loads less one destroy leave a single live advert.
    EXPECT_EQ(record().destroys, 1);
    ASSERT_NE(GameHelper::interstitial, nullptr);
    EXPECT_TRUE(GameHelper::interstitial->canShowAd());
}

TEST_F(Interstitials, AnAdvertKeptPastItsWorldCanNoLongerBeShown) {
    loadOne();
    auto kept = GameHelper::interstitial;
    tw->restart();
    EXPECT_FALSE(kept->canShowAd());
    // Calls on a handle from the old world must pass quietly and bring up no panel in the new one.
    kept->show();
    kept->destroy();
    GameHelper::ShowIntestitial();
    EXPECT_TRUE(loggedAs(tw->world(), "Interstitial ad is not ready yet.", LogLevel::Error));
    EXPECT_FALSE(panelShown());
}

}  // namespace
