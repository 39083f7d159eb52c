#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "platform/text_pictures.h"
#include "tests/support/test_world.h"

namespace testing_support {

// The screens a scene must suit, 16:9 first: wide, 4:3, a wide phone, and upright 9:16, an
// upright phone and 3:4.
inline constexpr engine::Vec2 kScreenShapes[] = {{1280, 720}, {1024, 768},  {2340, 1080},
                                                 {720, 1280}, {1080, 2340}, {768, 1024}};

// Whether two boxes share more than an edge, in x and y.
bool overlap(const engine::Bounds& a, const engine::Bounds& b);

// Expects each object at `paths` whole on the screen and clear of the objects at `keepClearOf`
// (the exit button, unless told otherwise); a path that finds nothing fails.
void expectOnScreen(TestWorld& tw, engine::Vec2 screen, const std::vector<std::string>& paths,
                    const std::vector<std::string>& keepClearOf = {"Canvas/Exit"});
// Expects no two of the objects at `paths` to overlap.
void expectApart(TestWorld& tw, const std::vector<std::string>& paths);

// Expects every text the screen shows drawn inside its rectangle: its lines no wider and, one
// below the other, no taller (measured with the real fonts).
void expectTextsFit(TestWorld& tw, engine::Vec2 screen, platform::TextPictures& pictures);

// A dialog (or another state) of a scene, opened in the freshly loaded scene.
struct Dialog {
    std::string name;
    std::function<void(TestWorld&)> open;
    std::string panel;  // path of what must lie inside the screen with a margin
};

// What the layout check needs to know of a scene beyond its tappable things.
struct ScreenShapeRules {
    std::vector<Dialog> dialogs = {};
    // Path of the play content, whose size (against the screen's shorter side) each shape keeps
    // to at least contentKept of its 16:9 size; empty where the play is drawn by a camera.
    std::string content = {};
    float contentKept = 0.8f;  // the share of its 16:9 size the play content keeps
    // Whether the scene is checked again after the device turns; a scene that keeps the
    // arrangement it opened with (wide or tall) is checked as it opens only.
    bool turns = true;
    // Containers whose targets may lie on one another (a keyboard's black keys on its white).
    std::vector<std::string> layered = {};
    // Screens on which the play leaves the win message no room beside it, so that it shows over
    // the play's middle there; on every other one it stays clear of the play content.
    std::vector<engine::Vec2> winMessageOverPlay = {};
};

// The layout every scene keeps on every screen: each tappable thing that a touch can reach is on
// the screen, at least 1/12 of the shorter side across and clear of every other, and the exit
// button at most 1/6 of it.
void expectDesignedLayout(TestWorld& tw, engine::Vec2 screen, const ScreenShapeRules& rules = {});

// Opens the scene on each screen shape in each language, with each of its dialogs too, and checks
// the layout, the texts and `check`; then turns the device and checks again (unless the rules
// say it keeps its arrangement). With TUMBLEROO_SHOTS set to a folder, each shape, dialog and
// language is also written there as a screenshot.
void checkEveryScreenShape(std::string_view scene,
                           const std::function<void(TestWorld&, engine::Vec2 screen)>& check,
                           const ScreenShapeRules& rules = {});

}  // namespace testing_support
