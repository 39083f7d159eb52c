#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/app_start.h"
#include "platform/first_frame.h"
#include "platform/fonts.h"
#include "platform/renderer.h"
#include "platform/sdl_backend.h"
#include "platform/sdl_loop.h"
#include "platform/sdl_picture.h"
#include "platform/sdl_window.h"
#include "platform/start_up_heap.h"
#include "platform/text_pictures.h"

namespace platform {

// The app in a window of its own.
int runOnScreen(const Options& o, AppStart start) {
    chooseRenderDriver();
    StartUpHeap::begin();
    // Drawn ahead in software (below), the first frame is known before any picture decodes: what
    // it shows decodes first, straight to the size it shows at, and the rest after it.
    const bool drawAhead = willRenderInSoftware() && !o.fullscreen;
    if (drawAhead) Picture::holdDecodes();
    engine::World* current = nullptr;
    // Until the window is open its size is the best guess of the screen's: the pictures decoding
    // meanwhile are sized for it (the renderer reads them again if the screen is bigger).
    SDL_Point cover = o.fullscreen ? SDL_Point{0, 0} : SDL_Point{o.windowWidth, o.windowHeight};
    SdlBackend backend([&current] { return current ? current->time.unscaledTime : 0.0; }, cover);
    const engine::WorldOptions options = start.worldOptions(o);
    // Beside the settings: the font files the last start found.
    Fonts fonts(options.settingsFile.parent_path() / "font-files.txt");
    TextPictures texts(fonts);
    std::atomic<bool> displayUp = false;
    std::unique_ptr<FirstFrame> first;
    // The world and its first scene are built while the display starts up, and the scene's
    // pictures start decoding meanwhile; a first screen with text has its fonts found and its
    // texts made then too (hidden ones until the display is up). Without text, the font search
    // waits for the first picture.
    auto building = std::async(std::launch::async, [&]() -> std::unique_ptr<engine::World> {
        auto begun = std::chrono::steady_clock::now();
        auto world = std::make_unique<engine::World>(backend, options);
        if (start.prepareWorld(*world, o)) {
            world->loadSceneNow(o.scene);
            // Started here rather than on the first frame: what the starts load decodes while the
            // display starts up, and the guesses below see what they show. Not for a full screen,
            // whose size (which some starts read) is not known yet.
            if (!o.fullscreen) world->runStarts();
            bool software = willRenderInSoftware();
            bool showsText = false;
            // While the display is still starting, the first frame is drawn here too and the
            // window only shows it.
            if (drawAhead && !displayUp) {
                first = std::make_unique<FirstFrame>(
                    *world, texts, SDL_Point{o.windowWidth, o.windowHeight},
                    std::chrono::duration<float>(std::chrono::steady_clock::now() - begun).count());
                showsText = first->showsText();
            } else {
                if (software) expectDrawnSizes(*world);
                Picture::releaseDecodes();
                showsText = expectShownTexts(*world, texts);
            }
            // Hidden ones may show on the first frame (a dialog its start opens): while there is
            // time, and only where the fonts are open for the first frame anyway.
            if (showsText) expectHiddenTexts(*world, texts, displayUp);
        } else {
            world.reset();
            Picture::releaseDecodes();
        }
        // What SDL keeps for this thread (the text of its last error) goes with it.
        SDL_TLSCleanup();
        return world;
    });
    bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    displayUp = true;
    std::string noDisplay = video ? "" : SDL_GetError();
    // Opened while the scene may still be building.
    std::optional<Window> window;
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
    Renderer renderer(window->renderer(), texts, true);
    world->device.screenSize = window->outputSize();
    auto afterFirstFrame = [&] {
        first.reset();
        Picture::releaseDecodes();
        StartUpHeap::settle();
        if (auto icon = world->resources.texture("Textures/Icon/tumbleroo"))
            window->setIcon(Picture::of(*icon)->surface());
        if (!o.mute) backend.openAudio();
        fonts.find();
        fonts.checkList();
    };
    int code = runWindowLoop(*world, *window, renderer,
                             {.frames = o.frames,
                              .screenshot = o.screenshot,
                              .afterFirstFrame = afterFirstFrame,
                              .firstFrame = first.get(),
                              .idle = [&] { return backend.closeWhenQuiet(); }});
    return start.finish(*world, o, code);
}

}  // namespace platform
