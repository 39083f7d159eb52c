// Jigsaw pictures: for each scene the whole picture ("fondo") and its nine pieces cut to the
// slot layout of its pattern, plus one guide image per pattern showing the cut lines.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "art/canvas.h"
#include "games/drag/assets/puzzle_cut.h"
#include "games/drag/assets/puzzle_scenes.h"
#include "recipe/recipe.h"

namespace fs = std::filesystem;
using namespace art;

namespace {

constexpr double kSceneInk = 5;
constexpr Color kPieceEdge = rgb(0x3b2f4f, 0.28);  // faint, so loose pieces show their shape
constexpr Color kGuideLine = rgb(0x3b2f4f, 0.6);

bool render_whole(const fs::path& file, scenes::Scene scene) {
    Canvas c(puzzle::kBoardPx, puzzle::kBoardPx);
    set_ink_width(kSceneInk);
    scene(c.cr());
    return c.save(file);
}

bool render_piece(const fs::path& file, scenes::Scene scene, const puzzle::Cut& cut, int slot) {
    const puzzle::Piece& p = cut[slot];
    Canvas c(p.width, p.height);
    cairo_t* cr = c.cr();
    cairo_translate(cr, -p.originX, -p.originY);
    puzzle::piece_path(cr, cut, slot);
    cairo_clip(cr);
    set_ink_width(kSceneInk);
    scene(cr);
    // Stroked inside the clip, so only the inner half shows and pieces never overlap.
    puzzle::piece_path(cr, cut, slot);
    stroke_color(cr, kPieceEdge, 4);
    return c.save(file);
}

bool render_guide(const fs::path& file, const puzzle::Cut& cut) {
    Canvas c(puzzle::kBoardPx, puzzle::kBoardPx);
    cairo_t* cr = c.cr();
    // One stroke for all outlines, so shared edges are not drawn darker.
    for (int slot = 0; slot < puzzle::kPieces; ++slot) puzzle::piece_path(cr, cut, slot);
    cairo_rectangle(cr, 2, 2, puzzle::kBoardPx - 4, puzzle::kBoardPx - 4);
    stroke_color(cr, kGuideLine, 4);
    return c.save(file);
}

bool render_picture(const fs::path& root, int number, const std::vector<puzzle::Cut>& cuts) {
    const fs::path dir = root / std::to_string(number);
    const scenes::Scene scene = scenes::kAll[number - 1];
    const puzzle::Cut& cut = cuts[(number - 1) % puzzle::kPatterns];  // odd numbers: pattern 1
    bool ok = render_whole(dir / "fondo.png", scene);
    for (int slot = 0; slot < puzzle::kPieces; ++slot)
        ok &= render_piece(dir / (std::to_string(slot + 1) + ".png"), scene, cut, slot);
    return ok;
}

bool make_pictures(const recipe::Context& context) {
    const fs::path root = context.assets / puzzle::board::kFolder;
    std::vector<puzzle::Cut> cuts;
    for (int pattern = 0; pattern < puzzle::kPatterns; ++pattern) {
        std::string why;
        auto cut = puzzle::make_cut(pattern, why);
        if (!cut) {
            std::fprintf(stderr, "jigsaw pattern %d: %s\n", pattern + 1, why.c_str());
            return false;
        }
        cuts.push_back(*cut);
    }

    // Pictures are independent: share them out among child processes.
    const int pictures = int(scenes::kAll.size());
    const int workers = std::clamp(int(std::thread::hardware_concurrency()), 1, pictures);
    std::vector<pid_t> children;
    for (int w = 0; w < workers; ++w) {
        pid_t pid = fork();
        if (pid == 0) {
            bool ok = true;
            for (int n = 1 + w; n <= pictures; n += workers) ok &= render_picture(root, n, cuts);
            _exit(ok ? 0 : 1);
        }
        if (pid < 0) {
            std::perror("fork");
            return false;
        }
        children.push_back(pid);
    }
    bool ok = true;
    for (int pattern = 0; pattern < puzzle::kPatterns; ++pattern)
        ok &= render_guide(root / ("tipo" + std::to_string(pattern + 1) + ".png"), cuts[pattern]);
    for (pid_t pid : children) {
        int status = 0;
        ok &= waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return ok;
}

const recipe::Recipe kPictures("jigsaw pictures", make_pictures);

}  // namespace
