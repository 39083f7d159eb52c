#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace platform {

namespace {
// Beyond this many open sizes one is closed before another opens.
constexpr std::size_t kMaxOpenFonts = 24;
}  // namespace

std::filesystem::path matchFont(const char* pattern) {
    FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!p) return {};
    FcConfigSubstitute(nullptr, p, FcMatchPattern);
    FcDefaultSubstitute(p);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, p, &result);
    std::filesystem::path file;
    FcChar8* name = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch)
        file = reinterpret_cast<const char*>(name);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(p);
    return file;
}

Fonts::Fonts()
    : finding_(std::async(std::launch::async, [] {
          // fontconfig falls back to the default sans on its own when Quicksand is missing.
          Files f{matchFont("Quicksand:weight=medium"), matchFont("Quicksand:weight=bold")};
          if (f.bold.empty()) f.bold = f.regular;
          return f;
      })) {}

const std::filesystem::path& Fonts::file(bool bold) {
    if (finding_.valid()) files_ = finding_.get();
    return bold ? files_.bold : files_.regular;
}

Fonts::~Fonts() {
    for (auto& [key, f] : open_) TTF_CloseFont(f);
}

TTF_Font* Fonts::font(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 4, 512);
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    if (open_.size() >= kMaxOpenFonts) {
        TTF_CloseFont(open_.begin()->second);
        open_.erase(open_.begin());
    }
    TTF_Font* f = TTF_OpenFont(file(bold).c_str(), pixelSize);
    if (!f) return nullptr;
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    open_[key] = f;
    return f;
}

}  // namespace platform
