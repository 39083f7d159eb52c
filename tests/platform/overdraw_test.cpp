#include "platform/overdraw.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A white card: transparent outside a margin, with its corners cut off, as a panel with a shadow.
SDL_Surface* card(int size, int margin, int corner) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int dx = std::min(x - margin, size - 1 - margin - x);
            int dy = std::min(y - margin, size - 1 - margin - y);
            bool in = dx >= 0 && dy >= 0 && dx + dy >= corner;
            px[y * s->pitch / 4 + x] = in ? 0xffffffff : 0x40000000;
        }
    return s;
}

TEST(OpaqueCore, LiesWhereEveryPixelIsOpaqueAndReachesTheStraightEdges) {
    SDL_Surface* s = card(40, 4, 6);
    SDL_Rect core = platform::opaqueCore(*s);
    ASSERT_GT(core.w, 0);
    auto* px = static_cast<const Uint32*>(s->pixels);
    for (int y = core.y; y < core.y + core.h; ++y)
        for (int x = core.x; x < core.x + core.w; ++x)
            ASSERT_EQ(px[y * s->pitch / 4 + x] >> 24, 0xffu) << x << "," << y;
    // The cut corners cost a few rows and columns, not the whole card.
    EXPECT_GE(core.w, 32 - 2 * 6);
    EXPECT_GE(core.h, 32 - 2 * 6);
    SDL_FreeSurface(s);

    SDL_Surface* ring = card(40, 4, 0);
    static_cast<Uint32*>(ring->pixels)[20 * ring->pitch / 4 + 20] = 0;
    EXPECT_EQ(platform::opaqueCore(*ring).w, 0) << "the middle shows through";
    SDL_FreeSurface(ring);
}

TEST(FindOverdraw, OnlyLaterCoversHideAndOnlyFillsAreCut) {
    const SDL_Rect page{0, 0, 100, 100}, button{40, 40, 10, 10}, edge{5, 40, 30, 10},
        panel{20, 20, 60, 60}, none{};
    // The page, a button under the panel, one sticking out of it, a dimming fill, the panel.
    std::vector<SDL_Rect> bounds{page, button, edge, page, panel};
    std::vector<SDL_Rect> covers{page, button, edge, none, panel};
    std::vector<bool> fills{true, false, false, true, false};
    platform::Overdraw o = platform::findOverdraw(bounds, covers, fills);
    EXPECT_EQ(o.hidden, (std::vector<bool>{false, true, false, false, false}));
    for (std::size_t i : {0u, 3u}) EXPECT_TRUE(SDL_RectEquals(&o.cut[i], &panel)) << i;
    EXPECT_EQ(o.cut[2].w, 0) << "a picture is drawn whole";
    EXPECT_EQ(o.cut[4].w, 0);
}

// The plain and blended parts and the part left out tile the fill: each pixel in exactly one, and
// a pixel under something drawn between is blended.
TEST(SplitFill, TilesTheFillAndBlendsWhereSomethingWasDrawn) {
    const SDL_Rect fill{0, 0, 60, 40};
    const std::vector<SDL_Rect> between{{5, 5, 10, 10}, {10, 8, 30, 4}, {50, 30, 20, 20}};
    const SDL_Rect leaveOut{20, 20, 15, 15};
    platform::FillParts parts = platform::splitFill(fill, between, leaveOut);
    std::vector<int> kind(60 * 40, 0);
    auto mark = [&](const std::vector<SDL_Rect>& rects, int k) {
        for (const SDL_Rect& r : rects)
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) {
                    ASSERT_TRUE(x >= 0 && x < 60 && y >= 0 && y < 40) << x << "," << y;
                    ASSERT_EQ(kind[y * 60 + x], 0) << "twice: " << x << "," << y;
                    kind[y * 60 + x] = k;
                }
    };
    mark(parts.plain, 1);
    mark(parts.blended, 2);
    mark({leaveOut}, 3);
    auto in = [](const SDL_Rect& r, int x, int y) {
        return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
    };
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            bool under = false;
            for (const SDL_Rect& r : between) under = under || in(r, x, y);
            int want = in(leaveOut, x, y) ? 3 : under ? 2 : 1;
            ASSERT_EQ(kind[y * 60 + x], want) << x << "," << y;
        }
}

}  // namespace
