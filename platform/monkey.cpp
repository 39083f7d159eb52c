#include "platform/monkey.h"

#include <unistd.h>

#include <array>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/collider2d.h"
#include "engine/random.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/world.h"

#if defined(__SANITIZE_ADDRESS__)
#define TUMBLEROO_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TUMBLEROO_SANITIZED 1
#endif
#endif
#ifdef TUMBLEROO_SANITIZED
#include <dlfcn.h>
#include <sanitizer/common_interface_defs.h>
#endif

namespace platform {

namespace {

using engine::Random;
using engine::Vec2;

// Read inside a signal handler, hence the volatile sig_atomic_t. It is set before an event starts,
// so a crash halfway reports that event and not the one before.
volatile std::sig_atomic_t currentEvent = 0;

// Only async-signal-safe calls from here on.
void reportCrash() {
    char text[64] = "monkey: crashed at event ";
    // sizeof counts the closing zero, so one is taken off and the digits follow the space. The 25
    // letters, at most 11 digits and the newline fit well within 64.
    std::size_t length = sizeof "monkey: crashed at event " - 1;
    char digits[12];
    int count = 0;
    long n = currentEvent;
    // Digits come out lowest first and are copied backwards afterwards: 120 is stored as 0, 2, 1.
    // A do loop, so that 0 still gives one digit.
    do {
        digits[count++] = char('0' + n % 10);
        n /= 10;
    } while (n > 0 && count < 11);
    while (count > 0) text[length++] = digits[--count];
    text[length++] = '\n';
    [[maybe_unused]] auto written = write(STDERR_FILENO, text, length);
}

void onSignal(int signal) {
    reportCrash();
    // With the default action back in place, the second raise ends the process by the same signal,
    // so its exit status still tells of the crash.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

#ifdef TUMBLEROO_SANITIZED
// The sanitizers report faults themselves and then call this on their way out. A separate
// UndefinedBehaviorSanitizer runtime (as GCC links it) keeps a callback of its own, which the
// plain call does not reach.
void setDeathCallback(void (*callback)()) {
    __sanitizer_set_death_callback(callback);
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so nothing is
    // loaded for this; dlclose returns just the reference taken here.
    if (void* ubsan = dlopen("libubsan.so.1", RTLD_LAZY | RTLD_NOLOAD)) {
        if (auto set = reinterpret_cast<void (*)(void (*)())>(
                dlsym(ubsan, "__sanitizer_set_death_callback")))
            set(callback);
        dlclose(ubsan);
    }
}
#endif

// Reports a crash during the run; the earlier handlers come back afterwards.
class CrashHandlers {
  public:
    CrashHandlers() {
#ifdef TUMBLEROO_SANITIZED
        setDeathCallback(reportCrash);
#endif
        for (std::size_t i = 0; i < kSignals.size(); ++i)
            previous_[i] = std::signal(kSignals[i], onSignal);
    }
    ~CrashHandlers() {
#ifdef TUMBLEROO_SANITIZED
        setDeathCallback(nullptr);
#endif
        for (std::size_t i = 0; i < kSignals.size(); ++i) std::signal(kSignals[i], previous_[i]);
    }
    // A copy would restore the earlier handlers a second time, perhaps while the run still needs
    // these.
    CrashHandlers(const CrashHandlers&) = delete;
    CrashHandlers& operator=(const CrashHandlers&) = delete;

  private:
#ifdef TUMBLEROO_SANITIZED
    // The sanitizers catch faults and arithmetic errors; an abort is ours to report.
    static constexpr std::array kSignals{SIGABRT};
#else
    static constexpr std::array kSignals{SIGSEGV, SIGABRT, SIGFPE};
#endif
    std::array<void (*)(int), kSignals.size()> previous_{};
};

bool onScreen(Vec2 p, Vec2 screen) {
    return p.x >= 0 && p.y >= 0 && p.x <= screen.x && p.y <= screen.y;
}

// Walks up the parents starting with o itself, so an object is within itself; a null o gives
// false.
bool isWithin(const engine::Object* o, const engine::Object& ancestor) {
    for (; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

class Monkey {
  public:
    Monkey(engine::World& world, Driver& driver, bool stay)
        : world_(world),
          driver_(driver),
          firstScene_(world.activeScene()),
          stay_(stay),
          loads_(world.scenesLoaded()) {
        ++entered_[firstScene_];
    }

    void event() {
        static constexpr std::array<std::pair<void (Monkey::*)(), int>, 8> kEvents = {{
            {&Monkey::tapButton, 35},
            {&Monkey::tap, 20},
            {&Monkey::drag, 15},
            {&Monkey::wait, 7},
            {&Monkey::multiTouch, 8},
            {&Monkey::key, 8},
            {&Monkey::back, 4},
            {&Monkey::hold, 3},
        }};
        int total = 0;
        for (const auto& e : kEvents) total += e.second;
        int pick = Random::range(0, total);
        const std::uint64_t before = world_.scenesLoaded();
        for (const auto& [run, weight] : kEvents) {
            if (pick < weight) {
                (this->*run)();
                break;
            }
            pick -= weight;
        }
        // Kept in a scene, what the fingers went down on when it led out is not touched again.
        if (world_.scenesLoaded() != before) leadsOut_.insert(touched_.begin(), touched_.end());
        touched_.clear();
        // Let the last touch end and the scene react, as a child pauses between presses.
        frames(Random::range(2, 12));
        relaunchAfterQuit();
        if (stay_ && world_.activeScene() != firstScene_) {
            world_.loadSceneNow(firstScene_);
            frames(1);
        }
    }

    // "NAME N, ..." in name order: how often each scene was entered, the first one included.
    std::string scenesEntered() const {
        std::string out;
        for (const auto& [name, times] : entered_)
            out += (out.empty() ? "" : ", ") + name + " " + std::to_string(times);
        return out;
    }

    // What went wrong, or "".
    std::string check() const {
        if (world_.activeScene().empty() || !world_.hasScene(world_.activeScene()))
            return "no active scene";
        // Every gesture lifts the fingers it put down before it returns, so a touch still counted
        // here has outlived its release.
        if (world_.input.touchCount() != 0) return "touches left after every finger was lifted";
        for (const auto& root : world_.roots())
            if (std::string bad = nonFinite(*root); !bad.empty())
                return "position is not a number: " + bad;
        return "";
    }

  private:
    Vec2 screen() const { return world_.device.screenSize; }

    // Anywhere; kept in a scene, some tries to miss what led out of it (a picker is all pages).
    Vec2 randomPoint() const {
        Vec2 p;
        for (int tries = 0; tries < 16; ++tries) {
            p = {Random::range(0.f, screen().x), Random::range(0.f, screen().y)};
            if (!ledOut(p)) break;
        }
        return p;
    }

    // Runs frames one at a time, counting each scene entered on the way.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            driver_.step();
            noteScene();
        }
    }

    void noteScene() {
        if (world_.scenesLoaded() == loads_) return;
        loads_ = world_.scenesLoaded();
        ++entered_[world_.activeScene()];
    }

    // The path of what a touch at p reaches, "" for nothing.
    std::string hitAt(Vec2 p) const {
        const engine::Object* hit = world_.events.raycast(world_, p);
        return hit ? hit->path() : "";
    }
    bool ledOut(Vec2 p) const { return !leadsOut_.empty() && leadsOut_.contains(hitAt(p)); }

    // Centres of buttons a touch there would really reach; kept in a scene, none that led out of
    // it before.
    std::vector<Vec2> reachableButtons() const {
        std::vector<Vec2> out;
        for (auto* button : world_.findObjectsOfType<engine::Button>()) {
            if (!button->interactable || !button->object().rect()) continue;
            Vec2 c = Driver::centre(button->object());
            if (onScreen(c, screen()) &&
                isWithin(world_.events.raycast(world_, c), button->object()) && !ledOut(c))
                out.push_back(c);
        }
        return out;
    }

    // Drawn elements and colliders on the screen, but for what led out of a scene kept to.
    std::vector<Vec2> targets() const {
        std::vector<Vec2> out;
        for (auto* g : engine::EventSystem::drawOrder(world_))
            if (g->raycastTarget) out.push_back(Driver::centre(g->object()));
        for (auto* c : world_.findObjectsOfType<engine::BoxCollider2D>()) {
            engine::Bounds b = c->bounds();
            out.push_back({(b.min.x + b.max.x) / 2, (b.min.y + b.max.y) / 2});
        }
        std::erase_if(out, [&](Vec2 p) { return !onScreen(p, screen()) || ledOut(p); });
        return out;
    }

    static Vec2 pick(const std::vector<Vec2>& from) {
        return from[std::size_t(Random::range(0, int(from.size())))];
    }

    // Something worth touching (half the time), else anywhere.
    Vec2 somewhere() const {
        if (Random::range(0, 2) == 0)
            if (auto t = targets(); !t.empty()) return pick(t);
        return randomPoint();
    }

    void touchDown(Vec2 p, int finger) {
        if (std::string hit = stay_ ? hitAt(p) : ""; !hit.empty()) touched_.push_back(hit);
        driver_.touchDown(p, finger);
    }

    void press(Vec2 p, int finger, int heldFrames) {
        touchDown(p, finger);
        frames(heldFrames);
        driver_.touchUp(p, finger);
        frames(1);
    }

    void tapButton() {
        auto buttons = reachableButtons();
        press(buttons.empty() ? somewhere() : pick(buttons), 0, Random::range(1, 8));
    }

    void tap() { press(somewhere(), 0, Random::range(1, 8)); }

    // A finger kept down on something for seconds: what the parents' screen asks for.
    void hold() {
        auto t = targets();
        press(t.empty() ? randomPoint() : pick(t), 0,
              int(Random::range(2.f, 4.f) / driver_.frameTime()));
    }

    void drag() {
        Vec2 from = somewhere(), to = somewhere();
        // Now and then a long one, slowly, as a piece is carried across the screen.
        int moves = Random::range(0, 5) == 0 ? Random::range(20, 90) : Random::range(3, 12);
        touchDown(from, 0);
        frames(1);
        for (int i = 1; i <= moves; ++i) {
            Vec2 jitter{Random::range(-8.f, 8.f), Random::range(-8.f, 8.f)};
            driver_.touchMove(from + (to - from) * (float(i) / float(moves)) + jitter, 0);
            frames(Random::range(1, 3));
        }
        driver_.touchUp(to, 0);
        frames(1);
    }

    void multiTouch() {
        int fingers = Random::range(2, 5);
        std::vector<Vec2> at;
        for (int f = 0; f < fingers; ++f) {
            at.push_back(somewhere());
            touchDown(at.back(), f);
            if (Random::range(0, 2) == 0) frames(1);
        }
        frames(1);
        for (int step = Random::range(0, 5); step > 0; --step) {
            for (int f = 0; f < fingers; ++f) {
                at[std::size_t(f)] = at[std::size_t(f)] +
                                     Vec2{Random::range(-30.f, 30.f), Random::range(-30.f, 30.f)};
                driver_.touchMove(at[std::size_t(f)], f);
            }
            frames(1);
        }
        for (int f = 0; f < fingers; ++f) {
            driver_.touchUp(at[std::size_t(f)], f);
            if (Random::range(0, 2) == 0) frames(1);
        }
        frames(1);
    }

    void wait() { frames(int(std::ceil(Random::range(0.5f, 4.f) / driver_.frameTime()))); }

    void key() {
        // Kept in a scene, the Back key is left out.
        static_assert(int(engine::Key::Back) == 0);
        int k = Random::range(stay_ ? 1 : 0, int(engine::Key::Count));
        if (Random::range(0, 3) == 0) {
            // Held for a while: the space and arrow games steer with held keys.
            world_.input.key(engine::Key(k), true);
            frames(Random::range(5, 60));
            world_.input.key(engine::Key(k), false);
            frames(1);
        } else {
            driver_.pressKey(engine::Key(k));
            noteScene();
        }
    }

    void back() {
        if (stay_) return tap();
        driver_.pressKey(engine::Key::Back);
        noteScene();
    }

    // A child who quits opens the app again.
    void relaunchAfterQuit() {
        if (!world_.device.quitRequested || firstScene_.empty()) return;
        world_.device.quitRequested = false;
        world_.log.info("monkey: the app quit; starting it again");
        world_.loadSceneNow(firstScene_);
        frames(1);
    }

    // Goes depth first and gives the path of the first bad object, a parent before its children;
    // empty means that all are finite.
    static std::string nonFinite(const engine::Object& o) {
        engine::Vec3 p = o.position();
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return o.path();
        for (const auto& child : o.children())
            if (std::string bad = nonFinite(*child); !bad.empty()) return bad;
        return "";
    }

    engine::World& world_;
    Driver& driver_;
    std::string firstScene_;
    // Kept in the first scene: whatever leaves it brings the monkey straight back.
    const bool stay_;
    std::uint64_t loads_;
    std::map<std::string, int> entered_;
    // What the fingers of this event went down on (kept in a scene), and what led out of it.
    std::vector<std::string> touched_;
    std::set<std::string> leadsOut_;
};

}  // namespace

int runMonkey(engine::World& world, Driver& driver, int events, bool stay) {
    CrashHandlers crashHandlers;
    Monkey monkey(world, driver, stay);
    int failed = 0;
    for (int n = 1; n <= events && !failed; ++n) {
        currentEvent = n;
        monkey.event();
        if (std::string problem = monkey.check(); !problem.empty()) {
            std::fprintf(stderr, "monkey: %s at event %d\n", problem.c_str(), n);
            failed = n;
        }
    }
    std::fprintf(stderr, "monkey: scenes entered: %s\n", monkey.scenesEntered().c_str());
    return failed;
}

}  // namespace platform
