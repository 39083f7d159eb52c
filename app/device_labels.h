#pragma once

#include <array>

#include "engine/device.h"

namespace engine {
class Text;
}

namespace app {

using ThreeTexts = std::array<const char*, 3>;

// A few shell labels follow the device's language rather than the chosen
// one: Spanish and Portuguese devices get their wording, any other device
// keeps the scene's English. Missing labels are skipped.
void setByDeviceLanguage(engine::SystemLanguage language,
                         const std::array<engine::Text*, 3>& labels, const ThreeTexts& spanish,
                         const ThreeTexts& portuguese);

}  // namespace app
