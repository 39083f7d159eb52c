/*
 * Runs one check against a scene on several screen sizes, before and after turning the device, and
 * offers a box test for such checks.
 */
#include "tests/support/screen_shapes.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

bool overlap(const engine::Bounds& a, const engine::Bounds& b) {
    // Strict comparisons: a box ending at x = 10 does not overlap one starting there.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

void checkEveryScreenShape(std::string_view scene,
                           const std::function<void(TestWorld&, engine::Vec2 screen)>& check) {
    for (engine::Vec2 screen : kScreenShapes) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        TestWorld tw({.screenSize = screen});
        tw.load(scene);
        check(tw, screen);

        const engine::Vec2 turned{screen.y, screen.x};
        tw.world().device.screenSize = turned;
        // One frame lets the scene react to the new size before it is checked.
        tw.step();
        SCOPED_TRACE("turned");
        check(tw, turned);
    }
}

}  // namespace testing_support
