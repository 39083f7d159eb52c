/*
 * Checks how a device's locale string becomes a language: the part before a separator such as an
 * underscore, hyphen, dot or at sign is compared as a whole, ignoring case, and unknown parts give
 * Other.
 */
#include "engine/device.h"

#include <gtest/gtest.h>

namespace {

using engine::SystemLanguage;

TEST(Device, LanguageIsTheLocalesLanguagePartInAnyCase) {
    struct Case {
        const char* locale;
        SystemLanguage language;
    };
    // The entries esp and english guard against matching on the first two letters alone, and e
    // against reading a code from too short a text.
    const Case cases[] = {
        {"es", SystemLanguage::Spanish},
        {"es_ES", SystemLanguage::Spanish},
        {"ES_es", SystemLanguage::Spanish},
        {"es-ES", SystemLanguage::Spanish},
        {"es@euro", SystemLanguage::Spanish},
        {"pt-BR", SystemLanguage::Portuguese},
        {"PT_pt.UTF-8", SystemLanguage::Portuguese},
        {"en_US", SystemLanguage::English},
        {"EN.utf8", SystemLanguage::English},
        {"e", SystemLanguage::Other},
        {"", SystemLanguage::Other},
        {"fr_FR", SystemLanguage::Other},
        {"esp", SystemLanguage::Other},
        {"english", SystemLanguage::Other},
    };
    for (const Case& c : cases) {
        engine::Device device;
        device.locale = c.locale;
        EXPECT_EQ(device.language(), c.language) << '"' << c.locale << '"';
    }
}

}  // namespace
