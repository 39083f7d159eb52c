#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace testing_support {

// Two tiny scenes for scripted and monkey runs:
// "SessionHome": a label, a "Play" button (counts plays in the settings store, sounds a clip,
// fills a ring), a "Next" button to "SessionOther"; Back quits.
// "SessionOther": a "Home" button back; Back goes home too.
inline constexpr std::string_view kSessionHome = "SessionHome";
void registerSessionScenes(engine::World& world);

}  // namespace testing_support
