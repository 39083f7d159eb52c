#pragma once

#include <vector>

namespace app {

// A list that the statics of app/ and games/ files add their entries to before main runs, so a
// game declares itself from its own folder: registry<SceneEntry>(), registry<MenuEntry>(), ...
template <class Entry>
std::vector<Entry>& registry() {
    static std::vector<Entry> list;
    return list;
}

}  // namespace app
