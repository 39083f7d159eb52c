#include <emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/files.h"
#include "platform/app_start.h"
#include "platform/dump.h"
#include "platform/fonts.h"
#include "platform/renderer.h"
#include "platform/sdl_backend.h"
#include "platform/sdl_loop.h"
#include "platform/sdl_window.h"
#include "platform/text_pictures.h"
#include "platform/web_services.h"

namespace platform {

namespace {

// The app in the page: made once, alive as long as the page (the browser's loop outlives main).
struct Page {
    Page(const Options& o, AppStart s, SDL_Point cover)
        : options(o),
          start(std::move(s)),
          backend([this] { return world ? world->time.unscaledTime : 0.0; }, cover) {}

    Options options;
    AppStart start;
    SdlBackend backend;
    Fonts fonts;
    TextPictures texts{fonts};
    std::unique_ptr<engine::World> world;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<WindowStepper> stepper;
    int drawn = 0;
    std::uint64_t writes = 0;  // to the data folder, as last copied
    bool storage = true;       // the browser keeps /data
    bool started = false;      // the first scene is loaded (once its package is in)
    bool awake = false;        // the screen is kept on
    // The browser's Back: pressed before the next frame, released before the one after.
    bool backDue = false, backHeld = false;
    std::string reply;  // what a hook last returned to the page's script
};

Page* page = nullptr;

void pressBack(Page& p) {
    if (p.backHeld) {
        p.world->input.key(engine::Key::Back, false);
        p.backHeld = false;
    } else if (p.backDue) {
        p.world->input.key(engine::Key::Back, true);
        p.backDue = false;
        p.backHeld = true;
    }
}

// Each settings transaction and each file the games write goes on to the browser's storage.
void keepData(Page& p) {
    std::uint64_t writes = p.world->settings.commits() + engine::filesWritten();
    if (writes == p.writes || !p.storage) return;
    p.writes = writes;
    EM_ASM(Module.tumblerooKeepData());
}

// The screen stays on while an activity runs (a song, the solar system, a game), not on the
// shell's own screens.
void keepScreenOn(Page& p) {
    bool wanted = p.world->scenePackage(p.world->activeScene()) != "app";
    if (wanted == p.awake) return;
    p.awake = wanted;
    EM_ASM(Module.tumblerooKeepScreenOn($0), wanted);
}

// A still screen sleeps as the desktop's does: the browser's frames stop until an input event,
// a package coming in or whatever is due next wakes the page (tumbleroo_wake).
void sleepIfStill(Page& p) {
    if (p.backDue || p.backHeld) return;  // the Back key's press and release take two frames
    double due = p.stepper->secondsUntilDue();
    if (due <= 1.0 / 60) return;
    p.stepper->sleep();
    emscripten_pause_main_loop();
    EM_ASM(Module.tumblerooSleep($0), std::isfinite(due) ? due * 1000 : -1);
}

void frame() {
    Page& p = *page;
    if (!p.started) {
        // The first scene waits for its package; the page shows its progress meanwhile.
        if (!p.world->sceneReady(p.options.scene)) return;
        p.world->loadSceneNow(p.options.scene);
        p.started = true;
    }
    pressBack(p);
    if (!p.stepper->step() && p.world->device.quitRequested) {
        // A page cannot close itself: the app opens again on its first scene.
        p.world->device.quitRequested = false;
        p.world->log.info("page: the app quit; starting it again");
        p.world->loadSceneNow(p.options.scene);
    }
    if (int drawn = p.stepper->framesDrawn(); drawn != p.drawn) {
        p.drawn = drawn;
        EM_ASM(Module.tumblerooDrawn($0), drawn);
    }
    keepData(p);
    keepScreenOn(p);
    sleepIfStill(p);
}

// The page says so in place of its progress bar; the reason is in the console.
int failed(int code) {
    EM_ASM(Module.tumblerooFailed());
    return code;
}

}  // namespace

// The app in the browser's page (platform/web_page.html).
int runOnScreen(const Options& options, AppStart start) {
    double ratio = emscripten_get_device_pixel_ratio();
    SDL_Point cover{int(options.windowWidth * ratio), int(options.windowHeight * ratio)};
    page = new Page(options, std::move(start), cover);
    Page& p = *page;
    // One thread: the window first, so that the first scene is laid out for the canvas's pixels.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "tumbleroo: no display: %s\n", SDL_GetError());
        return failed(1);
    }
    p.window = std::make_unique<Window>(options.windowWidth, options.windowHeight, false);
    if (!p.window->ok()) return failed(1);
    p.renderer = std::make_unique<Renderer>(p.window->renderer(), p.texts, true);
    engine::WorldOptions worldOptions = p.start.worldOptions(options);
    worldOptions.screenSize = p.window->outputSize();
    p.world = std::make_unique<engine::World>(p.backend, worldOptions);
    useBrowserServices(*p.world);
    if (!p.start.prepareWorld(*p.world, options)) return failed(2);
    // Why the page keeps nothing of this tab's, or "".
    char refused[256] = "";
    EM_ASM({ stringToUTF8(Module.tumblerooStorage, $0, $1); }, refused, sizeof refused);
    p.storage = !*refused;
    if (!p.storage) {
        p.world->log.warning(std::string("settings: ") + refused +
                             "; settings and pages last until the page closes");
        p.world->device.keepsData = false;
    }
    if (SDL_RendererInfo info; SDL_GetRendererInfo(p.window->renderer(), &info) == 0)
        p.world->log.info(std::string("renderer: ") + info.name);
    if (!p.world->sceneReady(options.scene))
        p.world->packages->hurry(p.world->scenePackage(options.scene));
    p.stepper = std::make_unique<WindowStepper>(*p.world, *p.window, *p.renderer, LoopOptions{});
    // Frames come with the browser's screen refreshes; main does not return from here.
    emscripten_set_main_loop(frame, 0, true);
    return 0;
}

}  // namespace platform

// The page's hooks (platform/web_page.html).
extern "C" {

// The first tap: browsers let sound start only from a user's gesture.
EMSCRIPTEN_KEEPALIVE void tumbleroo_start_sound() {
    using platform::page;
    if (page && !page->options.mute) page->backend.openAudio();
}

EMSCRIPTEN_KEEPALIVE void tumbleroo_back() {
    if (platform::page) platform::page->backDue = true;
}

// An input event, a package come in or what was due: the frames go on.
EMSCRIPTEN_KEEPALIVE void tumbleroo_wake() {
    emscripten_resume_main_loop();
}

EMSCRIPTEN_KEEPALIVE const char* tumbleroo_dump() {
    using platform::page;
    if (!page) return "";
    std::ostringstream out;
    platform::writeDump(*page->world, out);
    page->reply = out.str();
    return page->reply.c_str();
}

// Runs a scripted session in a fresh headless world, as the desktop's
// `tumbleroo --headless --seed SEED --script FILE --dump OUT --data-dir $(mktemp -d)`; the dump,
// or "" when the session failed (its reason went to the console).
EMSCRIPTEN_KEEPALIVE const char* tumbleroo_run_script(const char* text, double seed) {
    using platform::page;
    if (!page) return "";
    char dir[] = "/tmp/tmp.XXXXXX";
    if (!mkdtemp(dir)) return "";
    platform::Options o;
    o.headless = true;
    o.seed = std::uint32_t(seed);
    o.dataDir = dir;
    o.script = std::string(dir) + "-session.txt";
    o.dump = std::string(dir) + "-dump.json";
    std::ofstream(o.script) << text;
    int code = page->start.runHeadless(o);
    page->world->makeCurrent();
    std::ostringstream dump;
    dump << std::ifstream(o.dump).rdbuf();
    page->reply = code == 0 ? dump.str() : "";
    // The session's files live in the page's memory.
    std::error_code error;
    for (const auto& f : {o.dataDir, o.script, o.dump}) std::filesystem::remove_all(f, error);
    return page->reply.c_str();
}
}
