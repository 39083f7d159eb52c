#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// The app's rounded font (Quicksand, else any sans the system has), found through
// fontconfig, read once and opened from memory at each pixel size and outline on demand; an open
// font keeps the glyphs it has drawn.
class Fonts {
  public:
    // With a list file, the files found are named there, and the next start opens them without
    // fontconfig, which takes longer to start than a first frame (checkList keeps it current).
    explicit Fonts(std::filesystem::path list = {}) : list_(std::move(list)) {}
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Starts looking for the font files in the background; the first text otherwise looks for
    // them itself.
    void find();
    // None when no font file (or SDL_ttf) could be opened.
    TTF_Font* font(int pixelSize, bool bold);
    // Asks fontconfig in the background which files it picks now, for the list: a font installed
    // or removed since shows from the next start.
    void checkList();

    // A font file's bytes: read from a file, each glyph a font loads costs a seek and a read.
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

  private:
    struct Files {
        Bytes regular, bold;
        bool ttf = false;  // SDL_ttf is open and initialised
    };
    // SDL_ttf opened, and the files of the list or else of a search read.
    static Files read(const std::filesystem::path& list);
    const Files& files();
    std::filesystem::path list_;
    std::future<Files> finding_;
    std::future<void> checking_;
    bool found_ = false;
    Files files_;
    std::map<std::pair<int, bool>, TTF_Font*> open_;
};

// The file fontconfig picks for a pattern such as "Quicksand:weight=bold", or empty (on the web,
// the bundled file of that weight: platform/web_fonts.cpp).
std::filesystem::path matchFont(const char* pattern);

}  // namespace platform
