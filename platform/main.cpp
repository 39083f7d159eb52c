#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "app/scenes.h"
#include "engine/build_tree.h"
#include "engine/random.h"
#include "engine/utf8.h"
#include "engine/world.h"
#include "platform/app_start.h"
#include "platform/command_line.h"
#include "platform/driver.h"
#include "platform/dump.h"
#include "platform/first_frame.h"
#include "platform/fonts.h"
#include "platform/headless_backend.h"
#include "platform/monkey.h"
#include "platform/physics_module.h"
#include "platform/renderer.h"
#include "platform/reports.h"
#include "platform/screenshot.h"
#include "platform/script.h"
#include "platform/sdl_backend.h"
#include "platform/sdl_loop.h"
#include "platform/sdl_picture.h"
#include "platform/sdl_window.h"
#include "platform/start_up_heap.h"

namespace {

using platform::Options;

engine::WorldOptions worldOptions(const Options& o) {
    engine::WorldOptions w;
    w.assetsDir = platform::chooseAssetsDir(
        engine::runFromBuildTree() ? TUMBLEROO_BUILD_ASSETS : "", TUMBLEROO_INSTALLED_ASSETS);
    w.settingsFile =
        o.dataDir.empty() ? engine::SettingsStore::defaultFile() : o.dataDir / "settings.db";
    w.locale = o.deviceLanguage.empty() ? engine::environmentLocale() : o.deviceLanguage;
    w.screenSize = {float(o.windowWidth), float(o.windowHeight)};
    // Only someone at a window can see what a link opens; scripts and monkey runs are headless.
    w.openUrls = !o.headless;
    return w;
}

// Sets up the world's scenes and options; false (with a message) when the scene is unknown.
bool prepareWorld(engine::World& world, const Options& o) {
    app::registerScenes(world);
    if (!world.hasScene(o.scene)) {
        std::fprintf(stderr, "tumbleroo: unknown scene: %s\n", o.scene.c_str());
        return false;
    }
    if (o.seed) engine::Random::seed(*o.seed);
    world.physics.open = platform::physicsOpener();
    world.audio.muted = o.mute;
    if (auto* ads = dynamic_cast<engine::DesktopAdvertisingSdk*>(world.ads.get()))
        ads->showPanel = o.showAdverts;
    return true;
}

// The headless session the options ask for: a script, a monkey run, some frames, or the app at
// its own pace until it quits. Returns the exit code.
int playHeadless(engine::World& world, platform::Driver& driver, const Options& o) {
    if (!o.script.empty()) {
        driver.step();  // the first scene starts before the first line, as after a `load`
        platform::ScriptResult r = platform::runScriptFile(world, driver, o.script);
        if (r.ok) return 0;
        std::fprintf(stderr, "tumbleroo: %s: line %d: %s\n",
                     engine::escapedText(o.script.string()).c_str(), r.line, r.error.c_str());
        return 1;
    }
    if (o.monkey > 0) return platform::runMonkey(world, driver, o.monkey, o.stay) == 0 ? 0 : 1;
    if (o.frames > 0) {
        for (int i = 0; i < o.frames && !world.device.quitRequested; ++i) driver.step();
        return 0;
    }
    auto next = std::chrono::steady_clock::now();
    while (!world.device.quitRequested) {
        driver.step();
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    return 0;
}

// Writes the dump when asked; a failure to write turns a good exit code into 1.
int finish(engine::World& world, const Options& o, int code) {
    platform::writeReports(world.log);
    if (o.dump.empty() || platform::writeDumpFile(world, o.dump)) return code;
    std::fprintf(stderr, "tumbleroo: cannot write %s\n", o.dump.c_str());
    return code ? code : 1;
}

int runHeadless(const Options& o) {
    // No first frame to hurry here.
    platform::StartUpHeap::settle();
    engine::World* current = nullptr;
    platform::HeadlessBackend backend(
        [&current] { return current ? current->time.unscaledTime : 0.0; });
    engine::World world(backend, worldOptions(o));
    current = &world;
    if (!prepareWorld(world, o)) return 2;
    if (o.listScenes) {
        for (const std::string& name : world.sceneNames()) std::puts(name.c_str());
        return 0;
    }
    world.loadSceneNow(o.scene);
    platform::Driver driver(world);
    int code = playHeadless(world, driver, o);
    if (!o.screenshot.empty()) {
        if (std::string why = platform::saveWorldScreenshot(world, o.screenshot); !why.empty()) {
            std::fprintf(stderr, "tumbleroo: cannot write %s: %s\n", o.screenshot.c_str(),
                         why.c_str());
            code = code ? code : 1;
        }
    }
    return finish(world, o, code);
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = platform::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tumbleroo: %s\n%s", parsed.error.c_str(), platform::usage().c_str());
        return 2;
    }
    Options& o = parsed.options;
    // Scripts and monkey runs advance a fixed frame time, which only a headless run does.
    if (!o.script.empty() || o.monkey > 0 || o.listScenes) o.headless = true;
    if (o.help) {
        std::fputs(platform::usage().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::puts("tumbleroo " TUMBLEROO_VERSION);
        return 0;
    }
    // Headless needs no display and no sound device.
    if (o.headless) SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "tumbleroo: %s\n", SDL_GetError());
        return 1;
    }
    int code = o.headless
                   ? runHeadless(o)
                   : platform::runOnScreen(o, {worldOptions, prepareWorld, runHeadless, finish});
    SDL_Quit();
    return code;
}
