#pragma once

#include <string>

#include "engine/math.h"

namespace engine {

enum class SystemLanguage { English, Spanish, Portuguese, Other };

// Facts about the device the app runs on.
struct Device {
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;

    std::string locale = "en_US";  // from the environment, or --device-lang
    Vec2 screenSize{1280, 720};    // pixels
    bool mobile = false;
    bool editor = false;
    int sleepTimeout = kSystemSleep;
    bool quitRequested = false;
    // Whether the data folder outlives the app (a browser may keep nothing).
    bool keepsData = true;

    SystemLanguage language() const;
    void quit() { quitRequested = true; }
};

// The locale of the process environment (LC_ALL, LC_MESSAGES, LANG), e.g. "es_ES".
std::string environmentLocale();

}  // namespace engine
