#include "platform/sdl_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/world.h"
#include "platform/renderer.h"
#include "platform/screenshot.h"
#include "platform/sdl_input.h"
#include "platform/sdl_window.h"

namespace platform {

namespace {

constexpr double kFrameTime = 1.0 / 60;
// A stall (a dragged window, a slow disk) counts as this much time at most.
constexpr double kLongestFrame = 0.1;
// A still window wakes at least this often (nothing due: a day), to look again.
constexpr double kLongestSleep = 24 * 3600.0;

double seconds() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

// For the benchmark: when the first frame reached the screen, in wall-clock seconds.
void reportFirstFrame() {
    if (!std::getenv("TUMBLEROO_BENCH")) return;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(stderr, "tumbleroo: first frame at %.6f\n",
                 std::chrono::duration<double>(now).count());
}

class Loop {
  public:
    Loop(engine::World& world, Window& window, Renderer& renderer, const LoopOptions& options)
        : world_(world), window_(window), renderer_(renderer), options_(options) {}

    int run();

  private:
    // False when the app should close.
    bool handle(const SDL_Event& e);
    bool pollEvents();
    bool waitUntil(double deadline);
    // Sleeps until the first event or the deadline (infinity: a long while).
    bool sleepUntil(double deadline);
    void frame(double dt);
    // Whether the frame drew something new.
    bool present(bool last);

    engine::World& world_;
    Window& window_;
    Renderer& renderer_;
    const LoopOptions& options_;
    InputMapper input_;
    bool textInput_ = false;
    bool redraw_ = true;
    bool presented_ = false;
    int code_ = 0;
};

bool Loop::handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) return false;
    if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                      e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        redraw_ = true;
    input_.handle(e, world_.input, window_.sdl(), window_.renderer());
    return true;
}

bool Loop::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (!handle(e)) return false;
    return true;
}

// Sleeps in the event queue until the deadline, taking events as they come.
bool Loop::waitUntil(double deadline) {
    for (double left; (left = deadline - seconds()) > 0;) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, std::max(1, int(left * 1000))) && !handle(e)) return false;
    }
    return true;
}

bool Loop::sleepUntil(double deadline) {
    SDL_Event e;
    double left = deadline - seconds();
    if (left <= 0) return true;
    // Woken at the deadline rather than just before it, so that what is due then runs at once.
    int ms = int(std::ceil(std::min(left, kLongestSleep) * 1000));
    return SDL_WaitEventTimeout(&e, std::max(1, ms)) != 1 || handle(e);
}

void Loop::frame(double dt) {
    world_.device.screenSize = window_.outputSize();
    world_.frame(float(dt));
    // Typing goes to a selected text field; on a touch screen this opens the keyboard.
    bool wantText = world_.events.selected != nullptr;
    if (wantText != textInput_) {
        textInput_ = wantText;
        if (wantText)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
}

bool Loop::present(bool last) {
    bool changed = renderer_.prepare(world_);
    bool shoot = last && !options_.screenshot.empty();
    if (!changed && !redraw_ && !shoot) return false;
    renderer_.draw();
    if (shoot && !saveScreenshot(window_.renderer(), options_.screenshot)) code_ = 1;
    SDL_RenderPresent(window_.renderer());
    redraw_ = false;
    if (!presented_) {
        presented_ = true;
        reportFirstFrame();
        if (options_.afterFirstFrame) options_.afterFirstFrame();
    }
    return changed;
}

int Loop::run() {
    SDL_StopTextInput();
    double last = seconds();
    double next = last;
    double longest = kLongestFrame;
    for (int frames = 1;; ++frames) {
        // The window's first events wait for its first picture.
        if (frames > 1 && !pollEvents()) return code_;
        double now = seconds();
        frame(std::clamp(now - last, 0.0, longest));
        last = now;
        longest = kLongestFrame;
        bool final = options_.frames > 0 && frames >= options_.frames;
        bool changed = present(final);
        if (final || world_.device.quitRequested) return code_;
        next = std::max(next + kFrameTime, seconds());
        // Nothing new drawn and nothing due before the next frame: sleep until an event or what
        // is due, and let the frame after count all the time slept.
        double due = changed || options_.frames > 0 ? 0 : world_.secondsUntilDue();
        if (due > kFrameTime) {
            renderer_.forgetStillPart();
            if (!sleepUntil(seconds() + due)) return code_;
            longest = std::max(kLongestFrame, seconds() - last);
            next = seconds();
        } else if (!waitUntil(next)) {
            return code_;
        }
    }
}

}  // namespace

int runWindowLoop(engine::World& world, Window& window, Renderer& renderer,
                  const LoopOptions& options) {
    return Loop(world, window, renderer, options).run();
}

}  // namespace platform
