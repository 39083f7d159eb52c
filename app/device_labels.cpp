/*
 * Chooses one of two wordings by the device's language and copies it to the labels; for any other
 * language it returns without touching them.
 */
#include "app/device_labels.h"

#include "engine/ui_graphics.h"

namespace app {

void setByDeviceLanguage(engine::SystemLanguage language,
                         const std::array<engine::Text*, 3>& labels, const ThreeTexts& spanish,
                         const ThreeTexts& portuguese) {
    const ThreeTexts* texts = language == engine::SystemLanguage::Spanish      ? &spanish
                              : language == engine::SystemLanguage::Portuguese ? &portuguese
                                                                               : nullptr;
    if (!texts) return;
    // Label and wording share an index: labels[2] gets (*texts)[2].
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i]) labels[i]->text = (*texts)[i];
}

}  // namespace app
