#pragma once

#include <fontconfig/fontconfig.h>

namespace platform::libraries {

// fontconfig, opened when first needed as the other libraries of platform/sdl_libraries.h are;
// none when it cannot be opened. The desktop's only: a page has no fontconfig.
struct Fontconfig {
    decltype(&FcNameParse) NameParse;
    decltype(&FcConfigSubstitute) ConfigSubstitute;
    decltype(&FcDefaultSubstitute) DefaultSubstitute;
    decltype(&FcFontMatch) FontMatch;
    decltype(&FcPatternGetString) PatternGetString;
    decltype(&FcPatternDestroy) PatternDestroy;
};
const Fontconfig* fontconfig();

}  // namespace platform::libraries
