#include "engine/device.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine {

SystemLanguage Device::language() const {
    // The language is what comes before the territory, codeset or modifier: "pt" in
    // "PT_pt.UTF-8", "es" in "es-ES".
    std::string code = locale.substr(0, locale.find_first_of("_-.@"));
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (code == "en") return SystemLanguage::English;
    if (code == "es") return SystemLanguage::Spanish;
    if (code == "pt") return SystemLanguage::Portuguese;
    return SystemLanguage::Other;
}

std::string environmentLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value && std::string(value) != "C" && std::string(value) != "POSIX")
            return value;
    }
    return "en_US";
}

}  // namespace engine
