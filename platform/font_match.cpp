/*
 * Asks fontconfig, through the function pointers of the library opened at run time, for the file
 * of the font closest to a pattern.
 */
#include <fontconfig/fontconfig.h>

#include "platform/fontconfig_library.h"
#include "platform/fonts.h"

namespace platform {

// fontconfig's best match for the pattern; none without fontconfig or a match.
std::filesystem::path matchFont(const char* pattern) {
    const libraries::Fontconfig* fc = libraries::fontconfig();
    if (!fc) return {};
    FcPattern* p = fc->NameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!p) return {};
    // Both substitutions must come before the match, which expects a completed pattern.
    fc->ConfigSubstitute(nullptr, p, FcMatchPattern);
    fc->DefaultSubstitute(p);
    FcResult result = FcResultNoMatch;
    FcPattern* match = fc->FontMatch(nullptr, p, &result);
    std::filesystem::path file;
    FcChar8* name = nullptr;
    // name points into match, so file copies it before the pattern is destroyed.
    if (match && fc->PatternGetString(match, FC_FILE, 0, &name) == FcResultMatch)
        file = reinterpret_cast<const char*>(name);
    if (match) fc->PatternDestroy(match);
    fc->PatternDestroy(p);
    return file;
}

}  // namespace platform
