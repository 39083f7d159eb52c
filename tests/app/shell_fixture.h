#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "app/game_helper.h"
#include "app/main_menu.h"
#include "engine/ads.h"
#include "engine/android_bridge.h"
#include "engine/consent.h"
#include "tests/support/test_world.h"

namespace shell_testing {

// App-wide statics start from their initial values and never point into a
// world that a test has closed.
inline void resetShellStatics() {
    app::GameHelper::IDIOMA = 1;
    app::GameHelper::GDPR_ACCEPTED = true;
    app::GameHelper::interstitial.reset();
    app::MainMenu::parentalTouch = false;
}

struct ShellStatics : ::testing::Test {
    void SetUp() override { resetShellStatics(); }
    void TearDown() override { resetShellStatics(); }
};

inline engine::DesktopAdvertisingSdk& ads(engine::World& w) {
    return dynamic_cast<engine::DesktopAdvertisingSdk&>(*w.ads);
}
inline engine::DesktopConsentSdk& consent(engine::World& w) {
    return dynamic_cast<engine::DesktopConsentSdk&>(*w.consent);
}
inline engine::DesktopAndroidBridge& android(engine::World& w) {
    return dynamic_cast<engine::DesktopAndroidBridge&>(*w.android);
}

inline bool loggedAs(const engine::World& w, std::string_view text, engine::LogLevel level) {
    for (const auto& e : w.log.entries())
        if (e.text == text && e.level == level) return true;
    return false;
}

}  // namespace shell_testing
