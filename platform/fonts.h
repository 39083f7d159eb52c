#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <future>
#include <map>
#include <tuple>

namespace platform {

// The app's rounded font (Quicksand, else any sans the system has), found through
// fontconfig and opened at each pixel size and outline on demand; an open font keeps the glyphs
// it has drawn.
class Fonts {
  public:
    Fonts() = default;
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Starts looking for the font files in the background; the first text otherwise waits for
    // the search.
    void find();
    // None when no font file (or SDL_ttf) could be opened.
    TTF_Font* font(int pixelSize, bool bold, int outline = 0);
    const std::filesystem::path& file(bool bold);

  private:
    struct Files {
        std::filesystem::path regular, bold;
        bool ttf = false;  // SDL_ttf is open and initialised
    };
    const Files& files();
    std::future<Files> finding_;
    bool found_ = false;
    Files files_;
    std::map<std::tuple<int, bool, int>, TTF_Font*> open_;
};

// The file fontconfig picks for a pattern such as "Quicksand:weight=bold", or empty (on the web,
// the bundled file of that weight: platform/web_fonts.cpp).
std::filesystem::path matchFont(const char* pattern);

}  // namespace platform
