#include "platform/fonts.h"

#include <algorithm>

#include "engine/background.h"
#include "platform/sdl_libraries.h"

namespace platform {

namespace {
// Beyond this many open sizes one is closed before another opens.
constexpr std::size_t kMaxOpenFonts = 24;
}  // namespace

#ifndef __EMSCRIPTEN__
std::filesystem::path matchFont(const char* pattern) {
    const libraries::Fontconfig* fc = libraries::fontconfig();
    if (!fc) return {};
    FcPattern* p = fc->NameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!p) return {};
    fc->ConfigSubstitute(nullptr, p, FcMatchPattern);
    fc->DefaultSubstitute(p);
    FcResult result = FcResultNoMatch;
    FcPattern* match = fc->FontMatch(nullptr, p, &result);
    std::filesystem::path file;
    FcChar8* name = nullptr;
    if (match && fc->PatternGetString(match, FC_FILE, 0, &name) == FcResultMatch)
        file = reinterpret_cast<const char*>(name);
    if (match) fc->PatternDestroy(match);
    fc->PatternDestroy(p);
    return file;
}
#endif

void Fonts::find() {
    if (found_ || finding_.valid()) return;
    finding_ = engine::inBackground([] {
        const libraries::Ttf* ttf = libraries::ttf();
        // fontconfig falls back to the default sans on its own when Quicksand is missing.
        Files f{matchFont("Quicksand:weight=medium"), matchFont("Quicksand:weight=bold"),
                ttf && ttf->Init() == 0};
        if (f.bold.empty()) f.bold = f.regular;
        return f;
    });
}

const Fonts::Files& Fonts::files() {
    if (!found_) {
        find();
        files_ = finding_.get();
        found_ = true;
    }
    return files_;
}

const std::filesystem::path& Fonts::file(bool bold) {
    return bold ? files().bold : files().regular;
}

Fonts::~Fonts() {
    // A search still running finishes first: it may have opened SDL_ttf.
    if (!found_ && finding_.valid()) files();
    if (!files_.ttf) return;
    for (auto& [key, f] : open_) libraries::ttf()->CloseFont(f);
    libraries::ttf()->Quit();
}

TTF_Font* Fonts::font(int pixelSize, bool bold, int outline) {
    if (!files().ttf) return nullptr;
    const libraries::Ttf* ttf = libraries::ttf();
    pixelSize = std::clamp(pixelSize, 4, 512);
    auto key = std::make_tuple(pixelSize, bold, std::max(0, outline));
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    if (open_.size() >= kMaxOpenFonts) {
        ttf->CloseFont(open_.begin()->second);
        open_.erase(open_.begin());
    }
    TTF_Font* f = ttf->OpenFont(file(bold).c_str(), pixelSize);
    if (!f) return nullptr;
    ttf->SetFontHinting(f, TTF_HINTING_LIGHT);
    if (outline > 0) ttf->SetFontOutline(f, outline);
    open_[key] = f;
    return f;
}

}  // namespace platform
