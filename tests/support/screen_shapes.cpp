#include "tests/support/screen_shapes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "engine/object.h"
#include "engine/ui_rect.h"

namespace testing_support {

bool overlap(const engine::Bounds& a, const engine::Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

namespace {

std::optional<engine::Bounds> boxOf(TestWorld& tw, const std::string& path) {
    engine::Object* o = tw.find(path);
    if (!o || !o->rect()) {
        ADD_FAILURE() << "no UI object at " << path;
        return std::nullopt;
    }
    return o->rect()->worldBounds();
}

}  // namespace

void expectOnScreen(TestWorld& tw, engine::Vec2 screen, const std::vector<std::string>& paths,
                    const std::vector<std::string>& keepClearOf) {
    std::vector<std::pair<std::string, engine::Bounds>> clear;
    for (const std::string& path : keepClearOf)
        if (auto b = boxOf(tw, path)) clear.emplace_back(path, *b);
    for (const std::string& path : paths) {
        std::optional<engine::Bounds> b = boxOf(tw, path);
        if (!b) continue;
        EXPECT_TRUE(b->min.x >= 0 && b->min.y >= 0 && b->max.x <= screen.x && b->max.y <= screen.y)
            << path << " off a " << screen.x << "x" << screen.y << " screen";
        for (const auto& [other, box] : clear)
            EXPECT_FALSE(overlap(*b, box)) << path << " on " << other;
    }
}

void expectApart(TestWorld& tw, const std::vector<std::string>& paths) {
    std::vector<std::pair<std::string, engine::Bounds>> placed;
    for (const std::string& path : paths) {
        std::optional<engine::Bounds> b = boxOf(tw, path);
        if (!b) continue;
        for (const auto& [other, box] : placed)
            EXPECT_FALSE(overlap(*b, box)) << path << " on " << other;
        placed.emplace_back(path, *b);
    }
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
        tw.step();
        SCOPED_TRACE("turned");
        check(tw, turned);
    }
}

}  // namespace testing_support
