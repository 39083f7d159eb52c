// A frame of the colouring page in SDL's software renderer at 1280 x 720 while a finger paints
// (the paint's picture changes every frame), beside a still frame of the same page.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/scenes.h"
#include "engine/world.h"
#include "platform/driver.h"
#include "platform/fonts.h"
#include "platform/headless_backend.h"
#include "platform/renderer.h"
#include "platform/sdl_offscreen.h"
#include "platform/text_pictures.h"

namespace {

// A running colouring page with the brush selected, in its own temporary directory.
struct Page {
    std::filesystem::path dir;
    std::unique_ptr<platform::HeadlessBackend> backend;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<platform::Driver> driver;

    Page() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tumbleroo-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        dir = pattern;
        // The backend is built before the world it takes the time from, so the clock gives 0 until
        // the world exists. The lambda holds this, so a Page must stay where it was built.
        backend = std::make_unique<platform::HeadlessBackend>(
            [this] { return world ? world->time.unscaledTime : 0.0; });
        engine::WorldOptions o;
        o.assetsDir = TUMBLEROO_BUILD_ASSETS;
        o.settingsFile = dir / "settings.db";
        o.echoLog = false;
        world = std::make_unique<engine::World>(*backend, o);
        driver = std::make_unique<platform::Driver>(*world);
        app::registerScenes(*world);
        world->loadSceneNow("ColoringPage");
        // The scene gets one frame before its brush button is clicked.
        driver->step();
        if (!driver->click("Canvas/Board/Tools/Brush")) std::abort();
    }
    // The driver refers to the world and the world to the backend, so they go in that order; the
    // backend follows with the members. The directory goes after the world whose settings file it
    // holds.
    ~Page() {
        driver.reset();
        world.reset();
        std::filesystem::remove_all(dir);
    }
};

void frames(benchmark::State& state, bool painting) {
    Page page;
    platform::Offscreen target(1280, 720);
    platform::Fonts fonts;
    platform::TextPictures texts(fonts);
    platform::Renderer renderer(target.renderer(), texts);
    // One frame is rendered before the loop, so first-time work stays out of the timing.
    renderer.render(*page.world);
    // The finger is down in both benchmarks, so they differ only in its movement.
    page.driver->touchDown({600, 360});
    page.driver->step();
    int i = 0;
    for (auto _ : state) {
        ++i;
        // The finger circles around the middle, x from 400 to 800 and y from 210 to 510. The
        // different divisors keep it from retracing one closed loop.
        if (painting)
            page.driver->touchMove(
                {600 + 200 * std::cos(i / 20.f), 360 + 150 * std::sin(i / 31.f)});
        page.driver->step();
        // Drawing depends on what prepare returns, so a frame it turns down costs no draw.
        if (renderer.prepare(*page.world)) renderer.draw();
    }
    page.driver->touchUp({600, 360});
    page.driver->step();
}

void PaintingFrameInSoftware(benchmark::State& state) {
    frames(state, true);
}
void StillFrameInSoftware(benchmark::State& state) {
    frames(state, false);
}
BENCHMARK(PaintingFrameInSoftware)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(StillFrameInSoftware)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
