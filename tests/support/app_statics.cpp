/*
 * Restores the process-wide state of the app and its games between tests. The flags, counters and
 * pointers go back to fixed values written here, while the texts come from a snapshot taken on the
 * first reset. That first reset therefore has to run before anything changes those texts.
 */
#include "tests/support/app_statics.h"

#include <string>

#include "app/game_helper.h"
#include "app/main_menu.h"
#include "app/touch_script.h"
#include "app/win_script.h"
#include "engine/ads.h"
#include "games/alphabet/shapes_manager.h"
#include "games/alphabet/shapes_table.h"
#include "games/alphabet/ui_events.h"
#include "games/coloring/coloring_book.h"
#include "games/goose/dice.h"
#include "games/goose/dice_swipe_control.h"
#include "games/goose/gm.h"
#include "games/piano/config.h"

namespace testing_support {

namespace {

// The links and share texts are built from the build settings at start-up and never written by
// the app; they are kept as they were before any test ran.
struct Texts {
    std::string marketPublisher = app::GameHelper::URL_ANDROID_MARKET_VORNIX;
    std::string marketGame = app::GameHelper::URL_ANDROID_MARKET_GAME;
    std::string storeGame = app::GameHelper::URL_ANDROID_PLAYSTORE_GAME;
    std::string shareTitle = app::GameHelper::SHARE_title;
    std::string shareSubject = app::GameHelper::SHARE_subject;
};

const Texts& initialTexts() {
    // Built on the first call and shared by all later ones. As a namespace-scope object it could
    // be constructed before the GameHelper strings, since the order between source files is not
    // fixed, and would then copy them too early.
    static const Texts texts;
    return texts;
}

}  // namespace

void resetAppStatics() {
    using app::GameHelper;
    // These literals repeat the initial values of the statics, so a changed default has to be
    // changed here as well.
    GameHelper::IDIOMA = 1;
    GameHelper::GDPR_ACCEPTED = true;
    GameHelper::SOLAR_SYSTEM_SPEED = 0.00203252f;
    const Texts& texts = initialTexts();
    GameHelper::URL_ANDROID_MARKET_VORNIX = texts.marketPublisher;
    GameHelper::URL_ANDROID_MARKET_GAME = texts.marketGame;
    GameHelper::URL_ANDROID_PLAYSTORE_GAME = texts.storeGame;
    GameHelper::SHARE_title = texts.shareTitle;
    GameHelper::SHARE_subject = texts.shareSubject;
    GameHelper::interstitial.reset();

    app::MainMenu::parentalTouch = false;
    app::WinScript::SCORE = 0;
    app::TouchScript::OnTouchBegin = {};
    app::TouchScript::OnTouchMove = {};
    app::TouchScript::OnTouchEnd = {};

    games::GM::_nJugadores = 0;
    games::Dice::girando = true;
    // The instance pointers are only cleared, not deleted: the objects belong to a world, which
    // TestWorld destroys before it calls this.
    games::Dice::Instance = nullptr;
    games::DiceSwipeControl::Instance = nullptr;
    games::PageSelect::selectedPage = 0;
    games::Config::practice_song_index = 0;
    games::Config::game_statu = games::Game_statu::main;
    games::Config::is_in_auto_play = false;
    games::ShapesManager::instance = nullptr;
    games::AudioSources::instance = nullptr;
    games::TableShape::selectedShape = 0;
    games::ShapesTable::shapes.clear();
    games::ShapesTable::lastSelectedGroup = 0;
    games::Area::AreaAnimator = nullptr;
}

}  // namespace testing_support
