#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "tests/support/test_world.h"

namespace testing_support {

// The screens a scene must suit: wide, very wide, 4:3 and tall.
inline constexpr engine::Vec2 kScreenShapes[] = {
    {1280, 720}, {2400, 1080}, {1024, 768}, {720, 1280}};

// Whether two boxes share more than an edge, in x and y.
bool overlap(const engine::Bounds& a, const engine::Bounds& b);

// Expects each object at `paths` whole on the screen and clear of the objects at `keepClearOf`
// (the exit button, unless told otherwise); a path that finds nothing fails.
void expectOnScreen(TestWorld& tw, engine::Vec2 screen, const std::vector<std::string>& paths,
                    const std::vector<std::string>& keepClearOf = {"Canvas/Exit"});
// Expects no two of the objects at `paths` to overlap.
void expectApart(TestWorld& tw, const std::vector<std::string>& paths);

// Opens the scene on each screen shape and checks it, then turns the device and checks again.
void checkEveryScreenShape(std::string_view scene,
                           const std::function<void(TestWorld&, engine::Vec2 screen)>& check);

}  // namespace testing_support
