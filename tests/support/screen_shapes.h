#pragma once

#include <functional>
#include <string_view>

#include "engine/math.h"
#include "tests/support/test_world.h"

namespace testing_support {

// The screens a scene must suit: wide, very wide, 4:3 and tall.
inline constexpr engine::Vec2 kScreenShapes[] = {
    {1280, 720}, {2400, 1080}, {1024, 768}, {720, 1280}};

// Whether two boxes share more than an edge, in x and y.
bool overlap(const engine::Bounds& a, const engine::Bounds& b);

// Opens the scene on each screen shape and checks it, then turns the device and checks again.
void checkEveryScreenShape(std::string_view scene,
                           const std::function<void(TestWorld&, engine::Vec2 screen)>& check);

}  // namespace testing_support
