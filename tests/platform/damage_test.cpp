/*
 * Checks that drawing only the changed parts of the screen gives the same pixels as drawing
 * everything. Two equal windows show one world: a renderer that lives through the whole test
 * updates the first, and a new one, with no memory of earlier frames, draws the second in full.
 * After each frame the windows are compared pixel by pixel, and the area redrawn is checked to
 * stay small where little changed. The last test works on the list of damaged rectangles alone,
 * without a window.
 */
#include "platform/damage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/ui_build.h"
#include "engine/render.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/world.h"
#include "platform/fonts.h"
#include "platform/renderer.h"
#include "platform/sdl_picture.h"
#include "platform/text_pictures.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec2;

constexpr int kWidth = 320, kHeight = 240;

// How many pixels two windows show differently; where the first is, in where.
int differing(SDL_Window* a, SDL_Window* b, std::string& where) {
    // The software renderer draws into the window's surface, so its pixels can be read here once
    // the renderer is flushed. Windows of different size give -1, which is distinct from 0 for
    // equal pictures.
    SDL_Surface *s = SDL_GetWindowSurface(a), *t = SDL_GetWindowSurface(b);
    if (s->w != t->w || s->h != t->h) return -1;
    int n = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Assumes four bytes a pixel and steps rows by pitch, which may exceed the width. The
            // mask drops the top byte, leaving only colour to compare.
            auto at = [x, y](SDL_Surface* u) {
                Uint32 p;
                std::memcpy(&p, static_cast<const Uint8*>(u->pixels) + y * u->pitch + x * 4, 4);
                return p & 0xffffff;
            };
            if (at(s) == at(t)) continue;
            if (n++ == 0)
                where = std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(at(s)) +
                        " against " + std::to_string(at(t));
        }
    return n;
}

// Black and white pixels in turn: any pixel drawn from the wrong place shows.
std::shared_ptr<engine::Texture> checker(int size, Uint8 alpha = 255) {
    // The dark squares carry a green ramp that grows with x: in a 16 pixel picture it is 0 at x =
    // 0 and 127 at x = 8. A shift by an even number of columns, which a plain checker would hide,
    // therefore shows too.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            px[y * s->pitch / 4 + x] =
                (Uint32(alpha) << 24) | ((x + y) % 2 ? 0xffffff : (x * 255 / size) << 8);
    return platform::Picture::fromSurface(s);
}

// A window of SDL's dummy video driver with the software renderer, as the app has without a GPU.
struct Screen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Screen() {
        window = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_RESIZABLE);
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    // The renderer goes before the window it draws into.
    ~Screen() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// A renderer kept over the frames draws only what changed, into a window that keeps what it
// showed; each frame must show exactly what a renderer drawing everything anew shows.
class DamageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The driver hint must be set before the video subsystem starts, and the scaling hint
        // before textures are created, as SDL reads them at those moments.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        kept_ = std::make_unique<Screen>();
        fresh_ = std::make_unique<Screen>();
        ASSERT_TRUE(kept_->renderer && fresh_->renderer) << SDL_GetError();
        canvasObject_ = &tw_.world().createRoot("Canvas");
        canvasObject_->add<engine::Rect>();
        canvas_ = &canvasObject_->add<engine::Canvas>();
        canvas_->layout({kWidth, kHeight});
        renderer_ = std::make_unique<platform::Renderer>(kept_->renderer, texts_);
    }
    void TearDown() override {
        // The platform renderer uses the kept window's SDL renderer, so it goes first, then the
        // windows, and the video subsystem last.
        renderer_.reset();
        kept_.reset();
        fresh_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    engine::Object& element(Vec2 centre, Vec2 size) {
        return app::ui::element(*canvasObject_, "E", centre, size, {0, 0});
    }
    // A frame of the world and its picture: true when the kept renderer drew all of it.
    bool frame() {
        tw_.step();
        // prepare() takes in the world's present state, and drawChanges() then draws what differs
        // from the frame before.
        renderer_->prepare(tw_.world());
        bool whole = renderer_->drawChanges();
        // SDL batches draw calls, so without the flush the surface could still lack this frame
        // when it is compared.
        SDL_RenderFlush(kept_->renderer);
        // Made anew each frame, so it has nothing to reuse and must draw the whole picture.
        platform::Renderer anew(fresh_->renderer, texts_);
        anew.render(tw_.world());
        SDL_RenderFlush(fresh_->renderer);
        return whole;
    }
    // Parts that overlap are counted twice, so this is an upper bound on the pixels touched.
    long long changedArea() const {
        long long area = 0;
        for (const SDL_Rect& r : renderer_->changes()) area += (long long)r.w * r.h;
        return area;
    }
    int differingFromAnew() {
        std::string where;
        int n = differing(kept_->window, fresh_->window, where);
        EXPECT_EQ(n, 0) << "the first at " << where;
        return n;
    }
    // Windows, device size and canvas layout have to change together, or the two pictures would be
    // laid out for a size the windows do not have.
    void resize(int w, int h) {
        SDL_SetWindowSize(kept_->window, w, h);
        SDL_SetWindowSize(fresh_->window, w, h);
        tw_.world().device.screenSize = {float(w), float(h)};
        canvas_->layout({float(w), float(h)});
    }

    testing_support::TestWorld tw_{{.screenSize = {kWidth, kHeight}, .appScenes = false}};
    // Declared before texts_, which refers to it and must be destroyed first.
    platform::Fonts fonts_;
    platform::TextPictures texts_{fonts_};
    std::unique_ptr<Screen> kept_, fresh_;
    engine::Object* canvasObject_ = nullptr;
    engine::Canvas* canvas_ = nullptr;
    std::unique_ptr<platform::Renderer> renderer_;
};

TEST_F(DamageTest, EveryFrameShowsWhatDrawingAllShows) {
    // A still back, a translucent tint, a stretched picture under a mask and a row of pictures
    // in one batch, under a stretched translucent picture that moves, turns and hides.
    element({kWidth / 2.f, kHeight / 2.f}, {kWidth, kHeight}).add<engine::RawImage>().texture =
        checker(64);
    element({120, 120}, {150, 100}).add<engine::Image>().color = {1, 0, 0, 0.5f};
    auto& window = element({250, 60}, {60, 60});
    window.add<engine::Mask>();
    app::ui::element(window, "Stretched", {0, 0}, {90, 45}).add<engine::RawImage>().texture =
        checker(16, 200);
    // One texture shared by the six, so that they can be drawn as a batch; the last step then
    // changes one member of it.
    auto dots = checker(8);
    std::vector<engine::Object*> row;
    for (int i = 0; i < 6; ++i) {
        row.push_back(&element({30.f + 45 * i, 200}, {20, 20}));
        row.back()->add<engine::RawImage>().texture = dots;
    }
    auto& moving = element({40, 60}, {50, 50});
    auto& picture = moving.add<engine::RawImage>();
    picture.texture = checker(16, 180);

    struct Step {
        const char* what;
        Vec2 at;
        float turn = 0;
        bool shown = true;
        int dot = -1;  // the one of the row that moves a little
    };
    const Step steps[] = {
        {"first", {40, 60}},
        {"still", {40, 60}},
        {"moved away", {140, 80}},
        {"moved under the mask", {240, 70}},
        {"turned", {150, 100}, 30},
        {"turned more", {150, 100}, 75},
        {"hidden", {150, 100}, 75, false},
        {"shown elsewhere", {60, 150}},
        {"one of a row moved", {60, 150}, 0, true, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        moving.rect()->anchoredPosition = step.at;
        moving.localRotation = engine::Quat::axisAngle({0, 0, 1}, step.turn);
        moving.setActive(step.shown);
        // Number 2 starts at x = 30 + 45 x 2 = 120, y = 200, so this is a shift of 2 across and 10
        // down or up, with old and new places overlapping.
        if (step.dot >= 0) row[std::size_t(step.dot)]->rect()->anchoredPosition = {122, 190};
        bool whole = frame();
        differingFromAnew();
        // The first frame has nothing to build on and is drawn whole, so the limits below do not
        // apply to it.
        if (&step == &steps[0]) continue;
        EXPECT_FALSE(whole) << "only what changed is drawn";
        // The limit is 25600 pixels. The 50 by 50 picture covers 2500, so clearing its old place
        // and drawing the new one fits well within it.
        EXPECT_LT(changedArea(), kWidth * kHeight / 3);
        if (&step == &steps[1]) {
            // The second step repeats the first exactly, so nothing at all may be redrawn.
            EXPECT_EQ(changedArea(), 0);
        }
    }
}

TEST_F(DamageTest, AResizeOrAScreenMostlyChangedDrawsAll) {
    auto& back = element({kWidth / 2.f, kHeight / 2.f}, {kWidth, kHeight}).add<engine::Image>();
    back.color = {0, 0, 1, 1};
    auto& spot = element({40, 40}, {30, 30}).add<engine::Image>();
    spot.color = {1, 1, 0, 1};
    EXPECT_TRUE(frame()) << "the first frame";
    spot.rect()->anchoredPosition = {60, 40};
    // Only the small spot moved, so this frame is partial and shows that the whole redraws below
    // have causes of their own.
    EXPECT_FALSE(frame());
    resize(400, 300);
    back.rect()->sizeDelta = {400, 300};
    EXPECT_TRUE(frame()) << "a new window size";
    differingFromAnew();
    back.color = {0, 1, 0, 1};
    // The background covers the window, so a new colour damages nearly everything and drawing by
    // parts would gain nothing.
    EXPECT_TRUE(frame()) << "most of the screen changed";
    differingFromAnew();
    renderer_->redrawAll();
    // Nothing changed since the frame before, so only the request can explain a whole redraw.
    EXPECT_TRUE(frame()) << "asked to";
}

TEST(Damage, OverlappingPartsJoinAndAFewStay) {
    platform::Damage d;
    // The first two overlap, but their joint box is 15 x 15 = 225 against 100 + 100 apart, so they
    // stay separate. The third lies inside the first and adds nothing, and the fourth has no width
    // and is dropped.
    d.add({0, 0, 10, 10});
    d.add({5, 5, 10, 10});
    d.add({2, 2, 3, 3});
    d.add({0, 0, 0, 5});
    ASSERT_EQ(d.rects().size(), 2u) << "an overlap that would draw more joined stays apart";
    d.add({0, 0, 15, 15});
    ASSERT_EQ(d.rects().size(), 1u) << "one covering both takes them in";
    EXPECT_EQ(d.area(), 225);
    d.clear();
    // Twenty squares that do not touch: the list must join some of them to stay within eight
    // entries, at the cost of covering ground between them.
    for (int i = 0; i < 20; ++i) d.add({i * 50, (i % 3) * 50, 10, 10});
    EXPECT_LE(d.rects().size(), 8u);
    long long covered = 0;
    for (int i = 0; i < 20; ++i) {
        SDL_Rect r{i * 50, (i % 3) * 50, 10, 10};
        for (const SDL_Rect& part : d.rects())
            if (SDL_HasIntersection(&r, &part)) {
                SDL_Rect in;
                SDL_IntersectRect(&r, &part, &in);
                // A square counts only if its overlap with the first kept part it meets is the
                // whole square, so a part that cuts one off brings the total below 20.
                covered += SDL_RectEquals(&in, &r) ? 1 : 0;
                break;
            }
    }
    EXPECT_EQ(covered, 20) << "every part added lies whole in one kept";
}

}  // namespace
