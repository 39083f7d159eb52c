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
#include "platform/command_line.h"
#include "platform/driver.h"
#include "platform/dump.h"
#include "platform/first_frame.h"
#include "platform/fonts.h"
#include "platform/headless_backend.h"
#include "platform/monkey.h"
#include "platform/renderer.h"
#include "platform/reports.h"
#include "platform/screenshot.h"
#include "platform/script.h"
#include "platform/sdl_backend.h"
#include "platform/sdl_loop.h"
#include "platform/sdl_picture.h"
#include "platform/sdl_window.h"
#include "platform/start_up_heap.h"
#ifdef __EMSCRIPTEN__
#include "platform/web_page.h"
#endif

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

#ifndef __EMSCRIPTEN__
int runWindow(const Options& o) {
    platform::chooseRenderDriver();
    platform::StartUpHeap::begin();
    engine::World* current = nullptr;
    // Until the window is open its size is the best guess of the screen's: the pictures decoding
    // meanwhile are sized for it (the renderer reads them again if the screen is bigger).
    SDL_Point cover = o.fullscreen ? SDL_Point{0, 0} : SDL_Point{o.windowWidth, o.windowHeight};
    platform::SdlBackend backend([&current] { return current ? current->time.unscaledTime : 0.0; },
                                 cover);
    const engine::WorldOptions options = worldOptions(o);
    // Beside the settings: the font files the last start found.
    platform::Fonts fonts(options.settingsFile.parent_path() / "font-files.txt");
    platform::TextPictures texts(fonts);
    std::atomic<bool> displayUp = false;
    std::unique_ptr<platform::FirstFrame> first;
    // The world and its first scene are built while the display starts up, and the scene's
    // pictures start decoding meanwhile; a first screen with text has its fonts found and its
    // texts made then too (hidden ones until the display is up). Without text, the font search
    // waits for the first picture.
    auto building = std::async(std::launch::async, [&]() -> std::unique_ptr<engine::World> {
        auto begun = std::chrono::steady_clock::now();
        auto world = std::make_unique<engine::World>(backend, options);
        if (prepareWorld(*world, o)) {
            world->loadSceneNow(o.scene);
            // Started here rather than on the first frame: what the starts load decodes while the
            // display starts up, and the guesses below see what they show. Not for a full screen,
            // whose size (which some starts read) is not known yet.
            if (!o.fullscreen) world->runStarts();
            bool software = platform::willRenderInSoftware();
            if (software) platform::expectDrawnSizes(*world);
            bool showsText = platform::expectShownTexts(*world, texts);
            // In software, while the display is still starting, the first frame is drawn here too
            // and the window only shows it.
            if (software && !o.fullscreen && !displayUp)
                first = std::make_unique<platform::FirstFrame>(
                    *world, texts, SDL_Point{o.windowWidth, o.windowHeight},
                    std::chrono::duration<float>(std::chrono::steady_clock::now() - begun).count());
            // Hidden ones may show on the first frame (a dialog its start opens): while there is
            // time, and only where the fonts are open for the first frame anyway.
            if (showsText) platform::expectHiddenTexts(*world, texts, displayUp);
        } else {
            world.reset();
        }
        // What SDL keeps for this thread (the text of its last error) goes with it.
        SDL_TLSCleanup();
        return world;
    });
    bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    displayUp = true;
    std::string noDisplay = video ? "" : SDL_GetError();
    // Opened while the scene may still be building.
    std::optional<platform::Window> window;
    if (video) window.emplace(o.windowWidth, o.windowHeight, o.fullscreen);
    std::unique_ptr<engine::World> world = building.get();
    if (!world) return 2;
    current = world.get();
    if (!video) {
        std::fprintf(stderr, "tumbleroo: no display: %s\n", noDisplay.c_str());
        return 1;
    }
    if (!window->ok()) return 1;
    if (SDL_RendererInfo info; SDL_GetRendererInfo(window->renderer(), &info) == 0)
        world->log.info(std::string("renderer: ") + info.name);
    platform::Renderer renderer(window->renderer(), texts, true);
    world->device.screenSize = window->outputSize();
    auto afterFirstFrame = [&] {
        first.reset();
        platform::StartUpHeap::settle();
        if (auto icon = world->resources.texture("Textures/Icon/tumbleroo"))
            window->setIcon(platform::Picture::of(*icon)->surface());
        if (!o.mute) backend.openAudio();
        fonts.find();
        fonts.checkList();
    };
    int code = platform::runWindowLoop(*world, *window, renderer,
                                       {.frames = o.frames,
                                        .screenshot = o.screenshot,
                                        .afterFirstFrame = afterFirstFrame,
                                        .firstFrame = first.get(),
                                        .idle = [&] { return backend.closeWhenQuiet(); }});
    return finish(*world, o, code);
}
#endif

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
#ifdef __EMSCRIPTEN__
    int code = o.headless ? runHeadless(o)
                          : platform::runPage(o, {worldOptions, prepareWorld, runHeadless});
#else
    int code = o.headless ? runHeadless(o) : runWindow(o);
#endif
    SDL_Quit();
    return code;
}
