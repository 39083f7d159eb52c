#include "engine/device.h"

#include <cstdlib>

namespace engine {

SystemLanguage Device::language() const {
    std::string code = locale.substr(0, 2);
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
