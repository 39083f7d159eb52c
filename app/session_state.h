#pragma once

#include <functional>

#include "app/registry.h"

namespace app {

// State that outlives scenes in process-wide statics (the language, the goose game's player
// count, a scene singleton). The file that defines them registers them just after, so the values
// they hold then are their first ones; resetSessionState() puts those back, and every new test
// world starts as the app does:
//     int GM::_nJugadores = 0;
//     const app::SessionState kSession(GM::_nJugadores, GM::instance);
struct SessionState {
    struct Reset {
        std::function<void()> restore;
    };

    template <class... T>
    explicit SessionState(T&... values) {
        (registry<Reset>().push_back({[&values, first = values] { values = first; }}), ...);
    }
};

// Puts every registered static back to its first value.
inline void resetSessionState() {
    for (const SessionState::Reset& r : registry<SessionState::Reset>()) r.restore();
}

}  // namespace app
