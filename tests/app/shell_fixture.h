/*
 * Gives shell tests the desktop versions of the world's advertising, consent and Android services,
 * and a log search. The casts are to references, so a world holding another implementation throws
 * std::bad_cast instead of yielding a null pointer.
 */
#pragma once

#include <string_view>

#include "engine/ads.h"
#include "engine/android_bridge.h"
#include "engine/consent.h"
#include "tests/support/test_world.h"

namespace shell_testing {

inline engine::DesktopAdvertisingSdk& ads(engine::World& w) {
    return dynamic_cast<engine::DesktopAdvertisingSdk&>(*w.ads);
}
inline engine::DesktopConsentSdk& consent(engine::World& w) {
    return dynamic_cast<engine::DesktopConsentSdk&>(*w.consent);
}
inline engine::DesktopAndroidBridge& android(engine::World& w) {
    return dynamic_cast<engine::DesktopAndroidBridge&>(*w.android);
}

// Text and level must match on the same entry, and the text must match in full.
inline bool loggedAs(const engine::World& w, std::string_view text, engine::LogLevel level) {
    for (const auto& e : w.log.entries())
        if (e.text == text && e.level == level) return true;
    return false;
}

}  // namespace shell_testing
