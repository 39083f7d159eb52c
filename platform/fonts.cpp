#include "platform/fonts.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include "engine/background.h"
#include "platform/sdl_libraries.h"
#include "platform/small_file.h"

namespace platform {

namespace {
// Beyond this many open sizes one is closed before another opens.
constexpr std::size_t kMaxOpenFonts = 24;
// Far more than any font a system picks for a sans.
constexpr std::uintmax_t kMostFontBytes = 64 << 20;

// A list names two files, a line each.
constexpr std::uintmax_t kMostListBytes = 8192;

struct FontFiles {
    std::filesystem::path regular, bold;
    bool operator==(const FontFiles&) const = default;
};

// fontconfig falls back to the default sans on its own when Quicksand is missing.
FontFiles searchFonts() {
    FontFiles f{matchFont("Quicksand:weight=medium"), matchFont("Quicksand:weight=bold")};
    if (f.bold.empty()) f.bold = f.regular;
    return f;
}

// The files a list names; none when it is missing or unreadable.
std::optional<FontFiles> readList(const std::filesystem::path& list) {
    if (list.empty() || !checkSmallFile(list, kMostListBytes).empty()) return {};
    std::ifstream in(list);
    std::string regular, bold;
    if (!std::getline(in, regular) || !std::getline(in, bold) || regular.empty() || bold.empty())
        return {};
    return FontFiles{regular, bold};
}

void writeList(const std::filesystem::path& list, const FontFiles& files) {
    if (list.empty() || files.regular.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(list.parent_path(), ec);
    std::filesystem::path fresh = list;
    fresh += ".new";
    {
        std::ofstream out(fresh, std::ios::trunc);
        out << files.regular.string() << '\n' << files.bold.string() << '\n';
        if (!out.flush()) return;
    }
    std::filesystem::rename(fresh, list, ec);
}

Fonts::Bytes readFont(const std::filesystem::path& file) {
    if (file.empty()) return nullptr;
    FileBytes read = readSmallFile(file, kMostFontBytes);
    if (!read.error.empty()) {
        SDL_Log("font %s: %s", file.c_str(), read.error.c_str());
        return nullptr;
    }
    return std::make_shared<const std::vector<std::uint8_t>>(std::move(read.bytes));
}

// Both files' bytes, read once when both name one file.
void readFonts(const FontFiles& files, Fonts::Bytes& regular, Fonts::Bytes& bold) {
    regular = readFont(files.regular);
    bold = files.bold == files.regular ? regular : readFont(files.bold);
}

}  // namespace

Fonts::Files Fonts::read(const std::filesystem::path& list) {
    const libraries::Ttf* ttf = libraries::ttf();
    Files f{nullptr, nullptr, ttf && ttf->Init() == 0};
    // A listed file that is gone or unreadable means searching again.
    if (auto listed = readList(list)) readFonts(*listed, f.regular, f.bold);
    if (!f.regular || !f.bold) {
        FontFiles found = searchFonts();
        readFonts(found, f.regular, f.bold);
        writeList(list, found);
    }
    if (!f.bold) f.bold = f.regular;
    return f;
}

void Fonts::find() {
    if (found_ || finding_.valid()) return;
    finding_ = engine::inBackground([list = list_] { return read(list); });
}

void Fonts::checkList() {
    if (list_.empty() || checking_.valid()) return;
    checking_ = engine::inBackground([list = list_] {
        FontFiles now = searchFonts();
        if (readList(list) != now) writeList(list, now);
    });
}

const Fonts::Files& Fonts::files() {
    if (!found_) {
        // Not begun yet, the search runs here: a thread would only be waited for.
        files_ = finding_.valid() ? finding_.get() : read(list_);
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

TTF_Font* Fonts::font(int pixelSize, bool bold) {
    if (!files().ttf) return nullptr;
    const libraries::Ttf* ttf = libraries::ttf();
    pixelSize = std::clamp(pixelSize, 4, 512);
    auto key = std::make_pair(pixelSize, bold);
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
    open_[key] = f;
    return f;
}

}  // namespace platform
