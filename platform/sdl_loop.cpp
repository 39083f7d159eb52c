#include "platform/sdl_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

#include "engine/world.h"
#include "platform/first_frame.h"
#include "platform/renderer.h"
#include "platform/reports.h"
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

// For the benchmark: when the first frame reached the screen, in wall-clock seconds, and the CPU
// seconds of all threads so far.
void reportFirstFrame() {
    if (!std::getenv("TUMBLEROO_BENCH")) return;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(stderr, "tumbleroo: first frame at %.6f, cpu %.6f\n",
                 std::chrono::duration<double>(now).count(), double(std::clock()) / CLOCKS_PER_SEC);
}

}  // namespace

class WindowStepper::Loop {
  public:
    Loop(engine::World& world, Window& window, Renderer& renderer, const LoopOptions& options)
        : world_(world), window_(window), renderer_(renderer), options_(options) {
        SDL_StopTextInput();
    }

    int run();
    bool step();
    int framesDrawn() const { return drawn_; }
    double secondsUntilDue() const { return changed_ ? 0 : world_.secondsUntilDue(); }
    void sleep();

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
    // Presents what the renderer holds: all of it, or only the parts given (the rest is on the
    // screen already).
    void show(bool screenshot, const std::vector<SDL_Rect>* parts = nullptr);

    engine::World& world_;
    Window& window_;
    Renderer& renderer_;
    const LoopOptions options_;
    InputMapper input_;
    bool textInput_ = false;
    bool redraw_ = true;
    int drawn_ = 0;
    int code_ = 0;
    int frames_ = 0;
    double last_ = seconds();
    // The longest time the next frame counts.
    double longest_ = kLongestFrame;
    bool changed_ = false;
    bool slept_ = false;
};

bool WindowStepper::Loop::handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) return false;
    if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                      e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        redraw_ = true;
    input_.handle(e, world_.input, window_.sdl(), window_.renderer());
    return true;
}

bool WindowStepper::Loop::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (!handle(e)) return false;
    return true;
}

// Sleeps in the event queue until the deadline, taking events as they come.
bool WindowStepper::Loop::waitUntil(double deadline) {
    for (double left; (left = deadline - seconds()) > 0;) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, std::max(1, int(left * 1000))) && !handle(e)) return false;
    }
    return true;
}

bool WindowStepper::Loop::sleepUntil(double deadline) {
    SDL_Event e;
    double left = deadline - seconds();
    if (left <= 0) return true;
    // Woken at the deadline rather than just before it, so that what is due then runs at once.
    int ms = int(std::ceil(std::min(left, kLongestSleep) * 1000));
    return SDL_WaitEventTimeout(&e, std::max(1, ms)) != 1 || handle(e);
}

void WindowStepper::Loop::frame(double dt) {
    world_.device.screenSize = window_.outputSize();
    writeReports(world_.log);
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

bool WindowStepper::Loop::present(bool last) {
    bool changed = renderer_.prepare(world_);
    bool shoot = last && !options_.screenshot.empty();
    if (!changed && !redraw_ && !shoot) return false;
    if (redraw_) renderer_.redrawAll();
    bool whole = renderer_.drawChanges();
    show(shoot, whole ? nullptr : &renderer_.changes());
    return changed;
}

void WindowStepper::Loop::show(bool screenshot, const std::vector<SDL_Rect>* parts) {
    if (screenshot) {
        if (std::string why = saveScreenshot(window_.renderer(), options_.screenshot);
            !why.empty()) {
            std::fprintf(stderr, "tumbleroo: cannot write %s: %s\n", options_.screenshot.c_str(),
                         why.c_str());
            code_ = 1;
        }
    }
    if (parts) {
        // The software renderer draws straight into the window's pixels.
        SDL_RenderFlush(window_.renderer());
        if (!parts->empty())
            SDL_UpdateWindowSurfaceRects(window_.sdl(), parts->data(), int(parts->size()));
    } else {
        SDL_RenderPresent(window_.renderer());
    }
    redraw_ = false;
    if (++drawn_ == 1) {
        reportFirstFrame();
        if (options_.afterFirstFrame) options_.afterFirstFrame();
    }
}

void WindowStepper::Loop::sleep() {
    renderer_.forgetStillPart();
    slept_ = true;
}

bool WindowStepper::Loop::step() {
    if (std::exchange(slept_, false)) longest_ = std::max(kLongestFrame, seconds() - last_);
    // The window's first events wait for its first picture.
    if (++frames_ > 1 && !pollEvents()) return false;
    bool final = options_.frames > 0 && frames_ >= options_.frames;
    const FirstFrame* ahead = frames_ == 1 ? options_.firstFrame : nullptr;
    if (ahead && ahead->copyInto(window_.sdl(), window_.renderer())) {
        show(final && !options_.screenshot.empty());
        // The renderer has not drawn it: the next frame is drawn whole.
        renderer_.redrawAll();
        changed_ = true;
        last_ = seconds();
        return !final && !world_.device.quitRequested;
    }
    double now = seconds();
    frame(std::clamp(now - last_, 0.0, longest_));
    last_ = now;
    longest_ = kLongestFrame;
    changed_ = present(final);
    return !final && !world_.device.quitRequested;
}

int WindowStepper::Loop::run() {
    double next = last_;
    while (step()) {
        next = std::max(next + kFrameTime, seconds());
        // Nothing new drawn and nothing due before the next frame: sleep until an event or what
        // is due, and let the frame after count all the time slept.
        double due = changed_ || options_.frames > 0 ? 0 : world_.secondsUntilDue();
        if (options_.idle) due = std::min(due, options_.idle());
        if (due > kFrameTime) {
            sleep();
            if (!sleepUntil(seconds() + due)) return code_;
            next = seconds();
        } else if (!waitUntil(next)) {
            return code_;
        }
    }
    return code_;
}

WindowStepper::WindowStepper(engine::World& world, Window& window, Renderer& renderer,
                             const LoopOptions& options)
    : loop_(std::make_unique<Loop>(world, window, renderer, options)) {}

WindowStepper::~WindowStepper() = default;

bool WindowStepper::step() {
    return loop_->step();
}

int WindowStepper::framesDrawn() const {
    return loop_->framesDrawn();
}

double WindowStepper::secondsUntilDue() const {
    return loop_->secondsUntilDue();
}

void WindowStepper::sleep() {
    loop_->sleep();
}

int runWindowLoop(engine::World& world, Window& window, Renderer& renderer,
                  const LoopOptions& options) {
    return WindowStepper::Loop(world, window, renderer, options).run();
}

}  // namespace platform
