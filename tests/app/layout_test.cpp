#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/play_area.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "tests/support/test_world.h"

namespace {

using engine::Bounds;
using engine::Vec2;
using testing_support::TestWorld;

std::string name(Vec2 v) {
    return std::to_string(int(v.x)) + "x" + std::to_string(int(v.y));
}

// The picture keeps its texture's shape and leaves no part of the screen uncovered.
void expectCovers(TestWorld& tw, Vec2 screen) {
    engine::Object* background = tw.find("Canvas/Background");
    ASSERT_NE(background, nullptr);
    const auto& texture = background->get<engine::RawImage>()->texture;
    ASSERT_NE(texture, nullptr);
    const Bounds b = background->rect()->worldBounds();
    const float width = b.max.x - b.min.x, height = b.max.y - b.min.y;
    EXPECT_NEAR(width / height, float(texture->width) / float(texture->height), 1e-3f);
    EXPECT_LE(b.min.x, 0.01f);
    EXPECT_LE(b.min.y, 0.01f);
    EXPECT_GE(b.max.x, screen.x - 0.01f);
    EXPECT_GE(b.max.y, screen.y - 0.01f);
    // Cropped on one axis only: it is no bigger than it has to be.
    EXPECT_TRUE(std::abs(width - screen.x) < 0.5f || std::abs(height - screen.y) < 0.5f);
}

TEST(Background, CoversTheScreenAtItsOwnAspectAndFollowsWindowChanges) {
    const Vec2 screens[] = {{1280, 720}, {960, 720}, {720, 1280}};
    for (const char* scene : {"Game2_Memory", "MainMenu"}) {
        for (Vec2 screen : screens) {
            SCOPED_TRACE(std::string(scene) + " " + name(screen));
            TestWorld tw({.screenSize = screen});
            tw.load(scene);
            expectCovers(tw, screen);

            const Vec2 turned{screen.y, screen.x};
            tw.world().device.screenSize = turned;
            tw.step();
            SCOPED_TRACE("turned to " + name(turned));
            expectCovers(tw, turned);
        }
    }
}

// On a screen it was made for, a fitted background shows its copy for that screen at exactly the
// screen's pixels; elsewhere the picture itself, covering. Screens of one canvas size (1280 x 720
// units) change the picture too.
TEST(Background, AFittedOneShowsItsCopyForTheScreenUnscaled) {
    struct Case {
        Vec2 screen;
        const char* picture;
    };
    const Case cases[] = {{{1280, 720}, "Textures/Game14_Piano/backdrop_1280x720"},
                          {{1920, 1080}, "Textures/Game14_Piano/backdrop_1920x1080"},
                          {{2560, 1440}, "Textures/Game14_Piano/backdrop"},
                          {{1280, 720}, "Textures/Game14_Piano/backdrop_1280x720"},
                          {{720, 1280}, "Textures/Game14_Piano/backdrop"},
                          {{1024, 768}, "Textures/Game14_Piano/backdrop"}};
    TestWorld tw;
    tw.load("Game14_Piano");
    for (const Case& c : cases) {
        SCOPED_TRACE(name(c.screen));
        tw.world().device.screenSize = c.screen;
        tw.step();
        const auto& texture = tw.find("Canvas/Background")->get<engine::RawImage>()->texture;
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->path, c.picture);
        expectCovers(tw, c.screen);
        if (texture->width == int(c.screen.x)) {
            const Bounds b = tw.find("Canvas/Background")->rect()->worldBounds();
            EXPECT_NEAR(b.max.x - b.min.x, c.screen.x, 0.01f);
            EXPECT_NEAR(b.max.y - b.min.y, c.screen.y, 0.01f);
        }
    }
}

TEST(PlayArea, StaysClearOfTheExitCornerAndCentredOnWideCanvases) {
    for (Vec2 canvas : {Vec2{1280, 720}, Vec2{960, 720}, Vec2{720, 720}, Vec2{405, 720}}) {
        SCOPED_TRACE(name(canvas));
        const app::Box area = app::playArea(canvas);
        // The exit button reaches 133 units from the top left corner both ways.
        const Vec2 corner{-canvas.x / 2 + 133, canvas.y / 2 - 133};
        EXPECT_TRUE(area.min.x >= corner.x || area.max.y <= corner.y);
        EXPECT_GT(area.min.x, -canvas.x / 2);
        EXPECT_LT(area.max.x, canvas.x / 2);
        EXPECT_GT(area.min.y, -canvas.y / 2);
        EXPECT_GT(area.size().x, canvas.x / 2);
        EXPECT_GT(area.size().y, canvas.y / 2);
        if (canvas.x >= canvas.y) {
            EXPECT_FLOAT_EQ(area.centre().x, 0);
        }
    }
}

TEST(MoveOff, TakesTheShortestWayThatLeavesTheBoxWholeOnScreen) {
    const Vec2 screen{800, 800};
    const Bounds keepOut{{20, 680, 0}, {140, 780, 0}};
    struct Case {
        const char* what;
        Bounds box;
        Vec2 move;
    };
    const Case cases[] = {
        {"apart", {{150, 600, 0}, {200, 700, 0}}, {0, 0}},
        {"touching edges only", {{140, 700, 0}, {200, 760, 0}}, {0, 0}},
        {"over its right edge", {{120, 700, 0}, {180, 740, 0}}, {20, 0}},
        {"over its bottom edge", {{60, 650, 0}, {100, 700, 0}}, {0, -20}},
        // Up would be shorter, but would push the box past the top of the screen.
        {"over its top edge", {{60, 770, 0}, {130, 795, 0}}, {80, 0}},
        {"in the screen corner", {{0, 700, 0}, {60, 800, 0}}, {0, -120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec2 move = app::moveOff(c.box, keepOut, screen);
        EXPECT_FLOAT_EQ(move.x, c.move.x);
        EXPECT_FLOAT_EQ(move.y, c.move.y);
    }
}

// On a 1280 x 720 canvas: the room beside the content's boxes where the thing shows biggest, a gap
// off them, clear of the edges and of the exit corner; none where the content leaves too little.
TEST(BesideContent, TakesTheBiggestFreeRoomNearestTheMiddle) {
    const Vec2 canvas{1280, 720};
    struct Case {
        const char* what;
        std::vector<app::Box> content;
        Vec2 size;
        bool found;
        Vec2 centre, shown;
    };
    const Case cases[] = {
        {"right of a board", {{{-600, -300}, {0, 300}}}, {400, 100}, true, {316, 0}, {400, 100}},
        {"between two bands",
         {{{-640, 100}, {640, 360}}, {{-640, -360}, {640, -100}}},
         {400, 100},
         true,
         {0, 0},
         {400, 100}},
        {"shrunk into a band at the top, right of the exit button",
         {{{-640, -360}, {640, 200}}},
         {400, 200},
         true,
         {60.5f, 276},
         {240, 120}},
        {"left of a board, below the exit button's reach",
         {{{0, -360}, {640, 360}}},
         {400, 100},
         true,
         {-255.5f, 0},
         {400, 100}},
        {"too little room", {{{-640, -360}, {640, 300}}}, {400, 100}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<app::Box> at = app::besideContent(canvas, c.content, c.size, 0.5f);
        ASSERT_EQ(at.has_value(), c.found);
        if (!at) continue;
        EXPECT_FLOAT_EQ(at->centre().x, c.centre.x);
        EXPECT_FLOAT_EQ(at->centre().y, c.centre.y);
        EXPECT_FLOAT_EQ(at->size().x, c.shown.x);
        EXPECT_FLOAT_EQ(at->size().y, c.shown.y);
    }
}

}  // namespace
