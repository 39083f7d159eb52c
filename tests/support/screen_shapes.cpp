/*
 * Checks that a scene stays usable on a range of screen shapes, in three languages and with its
 * dialogs open. checkEveryScreenShape builds a fresh world for each combination, opens the state,
 * and runs the checks of layout, win screen and texts before the caller's own. The layout check
 * collects the touch targets under the canvases, keeps those a raycast can reach, and compares
 * their boxes in screen pixels. Sizes and margins scale with the screen's shorter side. Failures
 * carry the language, state and shape in their trace, and a failed expectation does not stop the
 * ones after it.
 */
#include "tests/support/screen_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "app/game_helper.h"
#include "app/size_rule.h"
#include "engine/ui_events.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/world.h"
#include "platform/fonts.h"
#include "platform/renderer.h"
#include "platform/screenshot.h"

namespace testing_support {

namespace {

using engine::Bounds;
using engine::Object;
using engine::Vec2;

constexpr float kSlack = 0.5f;  // a pixel's rounding

Vec2 sizeOf(const Bounds& b) {
    return {b.max.x - b.min.x, b.max.y - b.min.y};
}

// The intersection of the two boxes, flattened to z 0. Boxes that do not meet give a max below the
// min: x 0 to 10 clipped to 20 to 30 becomes 20 to 10, a width of -10, which reachable() turns
// down.
Bounds clipped(const Bounds& b, const Bounds& clip) {
    return {{std::max(b.min.x, clip.min.x), std::max(b.min.y, clip.min.y), 0},
            {std::min(b.max.x, clip.max.x), std::min(b.max.y, clip.max.y), 0}};
}

// One active component with any of the three handler interfaces is enough; a disabled one does not
// count.
bool handlesTouches(const Object& o) {
    for (const auto& c : o.components())
        if (c->isActiveAndEnabled() && (dynamic_cast<engine::PointerClickHandler*>(c.get()) ||
                                        dynamic_cast<engine::PointerDownHandler*>(c.get()) ||
                                        dynamic_cast<engine::PointerEnterHandler*>(c.get())))
            return true;
    return false;
}

// The object that a touch on `hit` goes to.
const Object* handlerOf(const Object* hit) {
    while (hit && !handlesTouches(*hit)) hit = hit->parent();
    // Null when the touch hit nothing, or when neither the hit object nor any ancestor handles
    // touches.
    return hit;
}

struct Target {
    const Object* object;
    Bounds bounds;   // where it is
    Bounds visible;  // the part its masks show
};

// Every active thing that takes touches, under the active canvases.
void collectTargets(const Object& o, std::vector<Target>& out, std::optional<Bounds> clip) {
    // An inactive object hides its whole subtree, so its children are not visited.
    if (!o.activeSelf()) return;
    // Nested masks narrow each other, and a mask clips its own object too. The clip is passed by
    // value, so it reaches the descendants but not the siblings.
    if (o.get<engine::Mask>() && o.rect()) {
        const Bounds mask = o.rect()->worldBounds();
        clip = clip ? clipped(mask, *clip) : mask;
    }
    if (o.rect() && handlesTouches(o)) {
        const Bounds b = o.rect()->worldBounds();
        out.push_back({&o, b, clip ? clipped(b, *clip) : b});
    }
    for (const auto& child : o.children()) collectTargets(*child, out, clip);
}

// Whether a touch somewhere on the target's visible part reaches it.
bool reachable(const engine::World& world, const Target& t) {
    const Vec2 size = sizeOf(t.visible);
    if (size.x <= 0 || size.y <= 0) return false;
    const Vec2 corner{t.visible.min.x, t.visible.min.y};
    // Tries the centre and four inner points, so a target partly under something else still counts
    // if one point gets through. A visible part 100 wide starting at x 20 is probed at x 45, 70
    // and 95.
    for (Vec2 at : {Vec2{0.5f, 0.5f}, Vec2{0.25f, 0.25f}, Vec2{0.75f, 0.25f}, Vec2{0.25f, 0.75f},
                    Vec2{0.75f, 0.75f}})
        if (handlerOf(world.events.raycast(world, corner + Vec2{size.x * at.x, size.y * at.y})) ==
            t.object)
            return true;
    return false;
}

bool covers(const Bounds& b, Vec2 screen) {
    return b.min.x <= 0 && b.min.y <= 0 && b.max.x >= screen.x && b.max.y >= screen.y;
}

// The object itself counts as under its own path.
bool under(const Object& o, const std::string& path) {
    for (const Object* a = &o; a; a = a->parent())
        if (a->path() == path) return true;
    return false;
}

// True when one is an ancestor of the other, in either direction. Siblings are not related.
bool related(const Object& a, const Object& b) {
    for (const Object* p = a.parent(); p; p = p->parent())
        if (p == &b) return true;
    for (const Object* p = b.parent(); p; p = p->parent())
        if (p == &a) return true;
    return false;
}

std::string shapeName(Vec2 screen) {
    return std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
}

// With TUMBLEROO_SHOTS set, the frame as it is now, into that folder.
void shoot(TestWorld& tw, std::string_view scene, const std::string& dialog, Vec2 screen,
           std::string_view language) {
    const char* folder = std::getenv("TUMBLEROO_SHOTS");
    // An empty variable counts as unset.
    if (!folder || !*folder) return;
    std::string name(scene);
    if (!dialog.empty()) name += "-" + dialog;
    name += "-" + shapeName(screen) + "-" + std::string(language) + ".png";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(platform::saveWorldScreenshot(tw.world(), std::filesystem::path(folder) / name), "")
        << name;
}

std::optional<Bounds> boxOf(TestWorld& tw, const std::string& path) {
    Object* o = tw.find(path);
    // Records the failure and returns nothing, so callers can skip this path and go on with the
    // others.
    if (!o || !o->rect()) {
        ADD_FAILURE() << "no UI object at " << path;
        return std::nullopt;
    }
    return o->rect()->worldBounds();
}

// The play content's size on the screen (the side of a square of its area), in shorter sides: a
// board may turn from wide to tall with the screen.
float contentShare(TestWorld& tw, const std::string& path, Vec2 screen) {
    const Object* o = tw.find(path);
    if (!o || !o->rect()) {
        ADD_FAILURE() << "no play content " << path;
        return 0;
    }
    const Vec2 size = sizeOf(o->rect()->worldBounds());
    // The square root of the area ignores orientation: on a 640x360 screen a 400x225 board gives
    // 300 / 360, about 0.83, and so does a 225x400 board on 360x640.
    return std::sqrt(size.x * size.y) / std::min(screen.x, screen.y);
}

// The win screen's parts that show (its message on its card, the buttons, the score table and
// the name dialog): each inside the screen with a margin, none on another nor on the scene's
// exit button; the message clear of the play content too.
void expectWinScreenApart(TestWorld& tw, Vec2 screen, const ScreenShapeRules& rules) {
    if (!tw.shown("WinCanvas/WinLayer")) return;
    const Object* message = tw.find("WinCanvas/WinLayer/TextWin");
    const std::string& content = rules.content;
    // Shapes are matched exactly and in order, so a turned screen needs an entry of its own in the
    // rules.
    const bool overPlay =
        std::any_of(rules.winMessageOverPlay.begin(), rules.winMessageOverPlay.end(),
                    [&](Vec2 s) { return s.x == screen.x && s.y == screen.y; });
    if (message && !content.empty() && !overPlay) {
        const Bounds m = message->rect()->worldBounds();
        if (std::optional<Bounds> play = boxOf(tw, content)) {
            EXPECT_FALSE(overlap(m, *play))
                << "the win message (" << m.min.x << ", " << m.min.y << " to " << m.max.x << ", "
                << m.max.y << ") on " << content << " (" << play->min.x << ", " << play->min.y
                << " to " << play->max.x << ", " << play->max.y << ")";
        }
    }
    const char* const kParts[] = {"WinCanvas/WinLayer/TextWin", "WinCanvas/WinLayer/MenuExit",
                                  "WinCanvas/WinLayer/ScoreLayer",
                                  "WinCanvas/WinLayer/DialogSaveScore"};
    // 16 layout units in pixels: a screen whose shorter side is half of app::kShorterSide needs a
    // margin of 8.
    const float margin = 16 * std::min(screen.x, screen.y) / app::kShorterSide;
    std::vector<std::pair<std::string, Bounds>> shown;
    // The exit button is only something to keep clear of; its own margin is not checked here.
    if (const Object* exit = tw.find("Canvas/Exit"); exit && exit->rect())
        shown.emplace_back("Canvas/Exit", exit->rect()->worldBounds());
    for (const char* path : kParts) {
        const Object* o = tw.find(path);
        // A part that is not found is skipped without a failure.
        if (!o || !o->rect()) continue;
        const Bounds b = o->rect()->worldBounds();
        EXPECT_TRUE(b.min.x >= margin - kSlack && b.min.y >= margin - kSlack &&
                    b.max.x <= screen.x - margin + kSlack && b.max.y <= screen.y - margin + kSlack)
            << path << " does not fit with a margin";
        for (const auto& [other, box] : shown)
            EXPECT_FALSE(overlap(b, box)) << path << " on " << other;
        shown.emplace_back(path, b);
    }
}

struct Language {
    int code;  // the app's language code
    const char* locale;
    const char* name;  // in the screenshots' names
};
constexpr Language kLanguages[] = {{1, "en_US", "en"}, {2, "es_ES", "es"}, {3, "pt_BR", "pt"}};

}  // namespace

// The comparisons are strict, so boxes that only share an edge do not overlap: x 0 to 10 and 10 to
// 20 are apart.
bool overlap(const Bounds& a, const Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Allows no rounding slack at the screen's edges. The paths are compared with the keepClearOf
// boxes but not with each other; expectApart does that.
void expectOnScreen(TestWorld& tw, Vec2 screen, const std::vector<std::string>& paths,
                    const std::vector<std::string>& keepClearOf) {
    std::vector<std::pair<std::string, Bounds>> clear;
    for (const std::string& path : keepClearOf)
        if (auto b = boxOf(tw, path)) clear.emplace_back(path, *b);
    for (const std::string& path : paths) {
        std::optional<Bounds> b = boxOf(tw, path);
        if (!b) continue;
        EXPECT_TRUE(b->min.x >= 0 && b->min.y >= 0 && b->max.x <= screen.x && b->max.y <= screen.y)
            << path << " off a " << screen.x << "x" << screen.y << " screen";
        for (const auto& [other, box] : clear)
            EXPECT_FALSE(overlap(*b, box)) << path << " on " << other;
    }
}

// Compares each box with those placed before it, so every pair is checked once. A missing path
// fails in boxOf and is left out of the pairs.
void expectApart(TestWorld& tw, const std::vector<std::string>& paths) {
    std::vector<std::pair<std::string, Bounds>> placed;
    for (const std::string& path : paths) {
        std::optional<Bounds> b = boxOf(tw, path);
        if (!b) continue;
        for (const auto& [other, box] : placed)
            EXPECT_FALSE(overlap(*b, box)) << path << " on " << other;
        placed.emplace_back(path, *b);
    }
}

void expectDesignedLayout(TestWorld& tw, Vec2 screen, const ScreenShapeRules& rules) {
    const engine::World& world = tw.world();
    std::vector<Target> all;
    for (engine::Canvas* c : engine::EventSystem::canvases(world))
        collectTargets(c->object(), all, std::nullopt);

    const float shorter = std::min(screen.x, screen.y);
    const float unit = shorter / app::kShorterSide;
    // Holds the targets already checked, for the overlap test of later ones. Unreachable targets,
    // such as buttons behind an open dialog's shade, never enter it.
    std::vector<Target> live;
    for (const Target& t : all) {
        // A shade over the whole screen only holds touches back.
        if (!reachable(world, t) || covers(t.bounds, screen)) continue;
        SCOPED_TRACE(t.object->path());
        const Bounds& v = t.visible;
        EXPECT_TRUE(v.min.x >= -kSlack && v.min.y >= -kSlack && v.max.x <= screen.x + kSlack &&
                    v.max.y <= screen.y + kSlack)
            << "off the screen";
        // Measured on the full bounds, not the visible part, so a target that a mask cuts at its
        // edge is not reported as too small.
        const Vec2 size = sizeOf(t.bounds);
        EXPECT_GE(std::min(size.x, size.y), app::kSmallestTarget * unit - kSlack) << "too small";
        // Only an Exit directly under a canvas has an upper size limit.
        if (t.object->name == "Exit" && t.object->parent() &&
            t.object->parent()->get<engine::Canvas>()) {
            EXPECT_LE(std::max(size.x, size.y), app::kLargestExitButton * unit + kSlack)
                << "exit button too big";
        }
        for (const Target& other : live) {
            // A target inside another one overlaps it by design.
            if (related(*t.object, *other.object)) continue;
            const bool layered =
                std::any_of(rules.layered.begin(), rules.layered.end(), [&](const std::string& p) {
                    // Both targets must lie under the same listed path; being under two different
                    // ones does not excuse an overlap.
                    return under(*t.object, p) && under(*other.object, p);
                });
            if (!layered) {
                EXPECT_FALSE(overlap(v, other.visible)) << "on " << other.object->path();
            }
        }
        live.push_back(t);
    }
}

void expectTextsFit(TestWorld& tw, Vec2 screen, platform::TextPictures& pictures) {
    for (const engine::Graphic* g : engine::EventSystem::drawOrder(tw.world())) {
        const auto* text = dynamic_cast<const engine::Text*>(g);
        if (!text) continue;
        const std::optional<platform::DrawnText> drawn =
            platform::drawnText(*text, screen, pictures);
        if (!drawn) continue;
        // A pixel's rounding, in the text's units.
        const float pixels = sizeOf(text->rect()->worldBounds()).x;
        // Text units per screen pixel: a box 200 units wide that covers 100 pixels gets a slack of
        // 2. A box without width gets none, which also avoids dividing by zero.
        const float slack = pixels > 0 ? text->rect()->size().x / pixels : 0;
        EXPECT_TRUE(drawn->lines.x <= drawn->box.x + slack &&
                    drawn->lines.y <= drawn->box.y + slack)
            << text->object().path() << " \"" << text->text << "\": " << drawn->lines.x << " x "
            << drawn->lines.y << " in " << drawn->box.x << " x " << drawn->box.y;
    }
}

void checkEveryScreenShape(std::string_view scene,
                           const std::function<void(TestWorld&, Vec2 screen)>& check,
                           const ScreenShapeRules& rules) {
    std::vector<Dialog> states = rules.dialogs;
    // Its empty name marks the opening state, and the content check below runs for that state
    // only.
    states.insert(states.begin(), Dialog{});  // the scene as it opens
    // Set once, by the first shape of the first language, and then the reference for every later
    // shape and language.
    std::optional<float> wideContent;
    platform::Fonts fonts;
    platform::TextPictures pictures(fonts);
    // The pairs point into kLanguages and states, so states must not change from here on.
    std::vector<std::pair<const Language*, const Dialog*>> inEachLanguage;
    for (const Language& language : kLanguages)
        for (const Dialog& state : states) inEachLanguage.emplace_back(&language, &state);
    for (const auto& [language, statePointer] : inEachLanguage) {
        const Dialog& state = *statePointer;
        SCOPED_TRACE(std::string(language->name) + ", " +
                     (state.name.empty() ? "as it opens" : state.name));
        for (Vec2 screen : kScreenShapes) {
            SCOPED_TRACE(shapeName(screen));
            TestWorld tw({.locale = language->locale, .screenSize = screen});
            // The menu shows the stored language; every other scene the chosen one.
            tw.world().settings.setInt("LANGUAGE", language->code);
            // A static outlives the world, so it is set again for each one, before the scene loads
            // and can read it.
            app::GameHelper::IDIOMA = language->code;
            tw.load(scene);
            if (state.open) state.open(tw);
            auto checkAll = [&](Vec2 on) {
                expectDesignedLayout(tw, on, rules);
                expectWinScreenApart(tw, on, rules);
                expectTextsFit(tw, on, pictures);
                if (check) check(tw, on);
                if (!state.panel.empty()) {
                    const Object* panel = tw.find(state.panel);
                    // A missing panel ends only this call of checkAll; the remaining shapes still
                    // run.
                    ASSERT_NE(panel, nullptr) << state.panel;
                    const Bounds b = panel->rect()->worldBounds();
                    const float margin = 16 * std::min(on.x, on.y) / app::kShorterSide;
                    EXPECT_TRUE(b.min.x >= margin - kSlack && b.min.y >= margin - kSlack &&
                                b.max.x <= on.x - margin + kSlack &&
                                b.max.y <= on.y - margin + kSlack)
                        << state.panel << " does not fit with a margin";
                }
                if (state.name.empty() && !rules.content.empty()) {
                    // With a first share of 0.8 and a contentKept of 0.9, every later share must
                    // reach 0.72. The small addend absorbs float rounding.
                    const float share = contentShare(tw, rules.content, on);
                    if (!wideContent) wideContent = share;  // 16:9 comes first
                    EXPECT_GE(share + 1e-4f, *wideContent * rules.contentKept)
                        << "play content shrank";
                }
            };
            checkAll(screen);
            // Taken before the turn, so the picture shows the shape that its name gives.
            shoot(tw, scene, state.name, screen, language->name);

            if (!rules.turns) continue;
            const Vec2 turned{screen.y, screen.x};
            // The same world is turned with its dialog still open, not loaded again, and runs a
            // step with the new size before it is checked.
            tw.world().device.screenSize = turned;
            tw.step();
            SCOPED_TRACE("turned");
            checkAll(turned);
        }
    }
}

}  // namespace testing_support
