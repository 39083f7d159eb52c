// The colouring book at a page's full size: one fill of the biggest region of any page, and the
// whole of a tap with the fill tool (the picture kept for undo, the fill, the save, the texture).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/file_writer.h"
#include "engine/log.h"
#include "engine/pixels.h"
#include "games/coloring/coloring_art.h"
#include "games/coloring/page_paint.h"
#include "games/coloring/paint_file.h"
#include "platform/headless_backend.h"
#include "platform/sdl_picture.h"

namespace {

namespace art = games::coloring_art;

// The page is empty until a region is found. The benchmarks dereference it unchecked, so at least
// one page must have a pixel that is not a wall.
struct Largest {
    std::optional<games::PagePaint> page;
    int x = 0, y = 0;
    std::size_t pixels = 0;
};

// The page and a pixel of the biggest region found on any page.
const Largest& largest() {
    // The search runs once, on the first call. Both benchmarks make that call before their timed
    // loop, so it does not count in the results.
    static const Largest found = [] {
        Largest best;
        for (int i = 0; i < art::pageCount(); ++i) {
            std::filesystem::path file =
                std::filesystem::path(TUMBLEROO_BUILD_ASSETS) / (art::pageLines(i) + ".png");
            std::string why;
            auto lines = platform::readPixels(file, why);
            // A picture that cannot be read ends the run, since leaving it out could change which
            // region is measured.
            if (!lines) std::abort();
            games::PagePaint page(*lines);
            // The region number of each pixel; -1 means not reached yet, and walls keep it.
            std::vector<int> label(lines->data.size(), -1);
            int next = 0;
            for (int y = 0; y < page.height(); ++y)
                for (int x = 0; x < page.width(); ++x) {
                    std::size_t at = std::size_t(y * page.width() + x);
                    if (label[at] >= 0 || page.isWall(x, y)) continue;
                    std::size_t size = 0;
                    // Spreads to the four direct neighbours. A pixel is labelled when it is
                    // queued, not when it is taken out, so it is counted once: in an open 2 by 2
                    // block the last corner touches two others but is queued by the first, giving
                    // size 4.
                    std::deque<std::pair<int, int>> todo{{x, y}};
                    label[at] = next;
                    while (!todo.empty()) {
                        auto [px, py] = todo.front();
                        todo.pop_front();
                        ++size;
                        for (auto [nx, ny] :
                             {std::pair{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}}) {
                            // The bounds test must come first, as the label index below is only
                            // valid inside the page.
                            if (!page.paint().contains(nx, ny) || page.isWall(nx, ny)) continue;
                            int& l = label[std::size_t(ny * page.width() + nx)];
                            if (l < 0) l = next, todo.emplace_back(nx, ny);
                        }
                    }
                    // Of equal regions the first one found stays.
                    if (size > best.pixels) {
                        best.page.emplace(page);
                        best.x = x, best.y = y, best.pixels = size;
                    }
                    ++next;
                }
        }
        return best;
    }();
    return found;
}

void FillLargestRegion(benchmark::State& state) {
    games::PagePaint page = *largest().page;
    bool red = true;
    for (auto _ : state) {
        // The colours alternate so that a round never fills the region with the colour it already
        // has. The first round uses the second colour.
        red = !red;
        page.fill(largest().x, largest().y,
                  red ? engine::packRgba(235, 52, 52) : engine::packRgba(50, 110, 235));
        benchmark::DoNotOptimize(page.paint().data.data());
    }
    state.counters["pixels"] = double(largest().pixels);
}
BENCHMARK(FillLargestRegion)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly();

void TapToFillLargestRegion(benchmark::State& state) {
    // A copy, so the shared page stays unpainted for other runs.
    games::PagePaint page = *largest().page;
    platform::HeadlessBackend backend([] { return 0.0; });
    auto texture = backend.createTexture(page.paint());
    engine::Log log(false);
    engine::FileWriter files(log);
    const auto file = std::filesystem::temp_directory_path() / "tumbleroo-bench-fill.paint";
    bool red = true;
    for (auto _ : state) {
        red = !red;
        // Encoded before the fill, since undo needs the picture as it was.
        auto before = games::encodePaint(page.paint());
        page.fill(largest().x, largest().y,
                  red ? engine::packRgba(235, 52, 52) : engine::packRgba(50, 110, 235));
        games::savePaint(files, file, page.paint());
        backend.updateTexture(*texture, page.paint());
        benchmark::DoNotOptimize(before.data());
    }
    // Pending writes are finished before the removal, otherwise a late one could put the file
    // back.
    files.flush();
    std::filesystem::remove(file);
}
BENCHMARK(TapToFillLargestRegion)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

}  // namespace
