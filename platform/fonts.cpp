#include "platform/fonts.h"

#include <algorithm>

#include "engine/background.h"
#include "platform/sdl_libraries.h"
#include "platform/small_file.h"

namespace platform {

namespace {
// Beyond this many open sizes one is closed before another opens.
constexpr std::size_t kMaxOpenFonts = 24;
// Far more than any font a system picks for a sans.
constexpr std::uintmax_t kMostFontBytes = 64 << 20;

// The bytes of the font file picked for a pattern, or none.
std::shared_ptr<const std::vector<std::uint8_t>> readFont(const char* pattern) {
    std::filesystem::path file = matchFont(pattern);
    if (file.empty()) return nullptr;
    FileBytes read = readSmallFile(file, kMostFontBytes);
    if (!read.error.empty()) {
        SDL_Log("font %s: %s", file.c_str(), read.error.c_str());
        return nullptr;
    }
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(read.bytes));
}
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
        Files f{readFont("Quicksand:weight=medium"), readFont("Quicksand:weight=bold"),
                ttf && ttf->Init() == 0};
        if (!f.bold) f.bold = f.regular;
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
    const Bytes& bytes = bold ? files().bold : files().regular;
    if (!bytes) return nullptr;
    TTF_Font* f =
        ttf->OpenFontRW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1, pixelSize);
    if (!f) return nullptr;
    ttf->SetFontHinting(f, TTF_HINTING_LIGHT);
    if (outline > 0) ttf->SetFontOutline(f, outline);
    open_[key] = f;
    return f;
}

}  // namespace platform
