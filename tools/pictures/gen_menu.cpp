// Main menu pictures: background, activity buttons, flags, grown-ups' button, app icon.
// The icon is also written at 64 and 256 pixels into ICON_DIR/<size>/ for installing.
#include <cstdio>
#include <filesystem>
#include <string>

#include "art/canvas.h"
#include "pictures/menu_pictures.h"

namespace fs = std::filesystem;

namespace {

// Accepts any callable that takes a cairo_t*, so plain functions and capturing lambdas both work.
// The callable runs before this returns, which makes capturing loop variables by reference sound.
template <class Draw>
bool render(int width, int height, const fs::path& file, Draw&& draw) {
    art::Canvas c(width, height);
    draw(c.cr());
    return c.save(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR ICON_DIR\n", argv[0]);
        return 2;
    }
    const fs::path menu = fs::path(argv[1]) / "Textures/Menu";
    const fs::path icons = argv[2];
    bool ok = true;
    // Using &= still calls render after an earlier failure, so a single bad path does not stop the
    // remaining pictures from being written.
    ok &= render(1280, 720, menu / "background.png",
                 [](cairo_t* cr) { menu::background(cr, 1280, 720); });
    for (int game = 1; game <= menu::kGameCount; ++game) {
        char name[16];
        // Two digits keep the names the same length, game01.png to game15.png, and those 10
        // characters plus the terminator fit the buffer.
        std::snprintf(name, sizeof name, "game%02d.png", game);
        ok &= render(menu::kButtonSize, menu::kButtonSize, menu / name,
                     [&](cairo_t* cr) { menu::game_button(cr, game); });
    }
    ok &= render(menu::kFlagWidth, menu::kFlagHeight, menu / "flag_en.png", menu::flag_en);
    ok &= render(menu::kFlagWidth, menu::kFlagHeight, menu / "flag_es.png", menu::flag_es);
    ok &= render(menu::kFlagWidth, menu::kFlagHeight, menu / "flag_pt.png", menu::flag_pt);
    ok &= render(menu::kParentsSize, menu::kParentsSize, menu / "parents.png", menu::parents);
    ok &= render(menu::kParentsSize, menu::kParentsSize, menu / "parents_fill.png",
                 menu::parents_fill);
    ok &= render(256, 256, fs::path(argv[1]) / "Textures/Icon/tumbleroo.png",
                 [](cairo_t* cr) { menu::icon(cr, 256); });
    // The icon is drawn anew at both sizes instead of scaling a finished bitmap.
    for (int size : {64, 256})
        ok &= render(size, size, icons / std::to_string(size) / "tumbleroo.png",
                     [&](cairo_t* cr) { menu::icon(cr, size); });
    // Exit code 1 means at least one picture failed to save; 2 is kept for wrong arguments.
    return ok ? 0 : 1;
}
