#include <string_view>

#include "platform/fonts.h"

namespace platform {

// A page has no fontconfig: the two weights of the font come in its preloaded data.
std::filesystem::path matchFont(const char* pattern) {
    bool bold = std::string_view(pattern).find("weight=bold") != std::string_view::npos;
    return bold ? "/fonts/Quicksand-Bold.ttf" : "/fonts/Quicksand-Medium.ttf";
}

}  // namespace platform
