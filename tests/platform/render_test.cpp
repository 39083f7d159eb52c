#include "engine/render.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/ui_build.h"
#include "app/win_layer.h"
#include "app/win_script.h"
#include "engine/world.h"
#include "platform/fonts.h"
#include "platform/renderer.h"
#include "platform/sdl_offscreen.h"
#include "platform/sdl_picture.h"
#include "platform/text_pictures.h"
#include "tests/support/test_world.h"

namespace {

using engine::Image;
using engine::Vec2;

constexpr int kWidth = 320, kHeight = 240;

std::shared_ptr<engine::Texture> solidTexture(SDL_Color c, int size = 16) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    return platform::Picture::fromSurface(s);
}

// A picture without transparency, which the software renderer copies instead of blending.
std::shared_ptr<engine::Texture> opaqueTexture(SDL_Color c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    return platform::Picture::fromSurface(s);
}

// Black and white pixels in turn: sharp at its own size, grey once scaled.
std::shared_ptr<engine::Texture> checkerTexture(int size) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            px[y * s->pitch / 4 + x] = (x + y) % 2 ? 0xffffffff : 0xff000000;
    return platform::Picture::fromSurface(s);
}

// A canvas one pixel per unit over a small off-screen target; positions are in y-up pixels.
class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        canvas_ = &tw_.world().createRoot("Canvas");
        canvas_->add<engine::Rect>();
        canvas_->add<engine::Canvas>().layout({kWidth, kHeight});
        fonts_ = std::make_unique<platform::Fonts>();
        texts_ = std::make_unique<platform::TextPictures>(*fonts_);
    }

    engine::Object& element(Vec2 centre, Vec2 size) {
        return app::ui::element(*canvas_, "E", centre, size, {0, 0});
    }
    void render() {
        platform::Renderer renderer(target_.renderer(), *texts_);
        renderWith(renderer);
    }
    void renderWith(platform::Renderer& renderer) {
        tw_.step();
        renderer.render(tw_.world());
    }
    // An orthographic camera showing a world unit a pixel, its view's middle at centre.
    engine::Camera& pixelCamera(Vec2 centre) {
        auto& camera = tw_.world().createRoot("Camera").add<engine::Camera>();
        camera.orthographic = true;
        camera.orthographicSize = kHeight / 2.f;
        camera.object().setPosition({centre.x, centre.y, -10});
        return camera;
    }
    // A mesh on an object of its own, at a world place and scaled alike in every direction.
    engine::MeshRenderer& solid(const char* name, engine::MeshRenderer::Shape shape,
                                engine::Vec3 at, float scale, engine::Color color) {
        engine::Object& o = tw_.world().createRoot(name);
        o.setPosition(at);
        o.localScale = {scale, scale, scale};
        auto& m = o.add<engine::MeshRenderer>();
        m.shape = shape;
        m.color = color;
        return m;
    }
    SDL_Color at(Vec2 p) const { return target_.pixel(int(p.x), kHeight - 1 - int(p.y)); }
    // How many pixels of another target differ from this one's in colour.
    int differingFrom(const platform::Offscreen& other) const {
        int differing = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                SDL_Color a = target_.pixel(x, y), b = other.pixel(x, y);
                differing += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        return differing;
    }

    testing_support::TestWorld tw_{{.screenSize = {kWidth, kHeight}, .appScenes = false}};
    engine::Object* canvas_ = nullptr;
    platform::Offscreen target_{kWidth, kHeight};
    std::unique_ptr<platform::Fonts> fonts_;
    std::unique_ptr<platform::TextPictures> texts_;
};

bool isColour(SDL_Color c, int r, int g, int b) {
    return std::abs(c.r - r) < 8 && std::abs(c.g - g) < 8 && std::abs(c.b - b) < 8;
}

TEST_F(RenderTest, PictureRadialQuarterAndText) {
    ASSERT_TRUE(target_.ok());
    element({50, 50}, {80, 80}).add<engine::RawImage>().texture = solidTexture({255, 0, 0, 255});
    auto& pie = element({200, 60}, {100, 100}).add<Image>();
    pie.texture = solidTexture({255, 255, 255, 255});
    pie.color = {0, 0, 1, 1};
    pie.fill = Image::Fill::Radial360;
    pie.fillOrigin = Image::Bottom;
    pie.fillAmount = 0.25f;
    auto& text = element({160, 190}, {300, 80}).add<engine::Text>();
    text.text = "¡Júpiter, Você!";
    text.fontSize = 40;
    text.color = {1, 1, 0, 1};
    render();

    EXPECT_TRUE(isColour(at({50, 50}), 255, 0, 0));
    EXPECT_TRUE(isColour(at({5, 5}), 0, 0, 0)) << "outside the picture";
    // From the bottom, clockwise, a quarter turn covers the lower left quarter only.
    EXPECT_TRUE(isColour(at({180, 40}), 0, 0, 255));
    for (Vec2 p : {Vec2{220, 40}, Vec2{180, 80}, Vec2{220, 80}})
        EXPECT_TRUE(isColour(at(p), 0, 0, 0)) << p.x << "," << p.y;
    int lit = 0;
    for (int x = 10; x < 310; ++x)
        for (int y = 150; y < 230; ++y) lit += isColour(at({float(x), float(y)}), 255, 255, 0);
    EXPECT_GT(lit, 300) << "text pixels";
}

TEST_F(RenderTest, FillsShowTheirPartOnly) {
    struct Case {
        Image::Fill fill;
        int origin;
        bool clockwise;
        float amount;
        Vec2 filled, empty;  // offsets from the image's centre
    };
    const Case cases[] = {
        {Image::Fill::Horizontal, 0, true, 0.5f, {-20, 0}, {20, 0}},
        {Image::Fill::Horizontal, 1, true, 0.3f, {40, 0}, {0, 0}},
        {Image::Fill::Vertical, 1, true, 0.5f, {0, 20}, {0, -20}},
        {Image::Fill::Radial360, Image::Top, false, 0.25f, {-20, 20}, {20, 20}},
        {Image::Fill::Radial360, Image::Right, true, 0.75f, {-20, 20}, {20, 20}},
        {Image::Fill::Radial360, Image::Left, true, 0.6f, {20, 20}, {-20, -5}},
    };
    std::vector<Image*> images;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        auto& img = element({float(50 + (i % 3) * 110), float(60 + (i / 3) * 120)}, {100, 100})
                        .add<Image>();
        img.color = {0, 1, 0, 1};
        img.fill = cases[i].fill;
        img.fillOrigin = cases[i].origin;
        img.fillClockwise = cases[i].clockwise;
        img.fillAmount = cases[i].amount;
        images.push_back(&img);
    }
    render();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        Vec2 c{float(50 + (i % 3) * 110), float(60 + (i / 3) * 120)};
        EXPECT_TRUE(isColour(at(c + cases[i].filled), 0, 255, 0)) << "case " << i;
        EXPECT_TRUE(isColour(at(c + cases[i].empty), 0, 0, 0)) << "case " << i;
    }
}

TEST_F(RenderTest, MaskClipsItsChildren) {
    auto& window = element({100, 100}, {60, 60});
    window.add<engine::Mask>();
    auto& inside = app::ui::element(window, "Big", {0, 0}, {200, 200});
    inside.add<Image>().color = {1, 1, 1, 1};
    render();
    EXPECT_TRUE(isColour(at({100, 100}), 255, 255, 255));
    EXPECT_TRUE(isColour(at({140, 100}), 0, 0, 0));
    EXPECT_TRUE(isColour(at({100, 60}), 0, 0, 0));
}

// The software renderer makes a picture first drawn small at that size; drawn at full size later,
// it must be made again from all its pixels rather than stretched back up.
TEST_F(RenderTest, PictureDrawnSmallFirstIsSharpAtFullSizeLater) {
    auto& e = element({80, 80}, {64, 64});
    e.add<engine::RawImage>().texture = checkerTexture(128);
    platform::Renderer renderer(target_.renderer(), *texts_);
    renderWith(renderer);
    SDL_Color small = at({60, 60});
    EXPECT_TRUE(std::abs(small.r - 128) < 48) << "scaled down to grey: " << int(small.r);

    e.rect()->sizeDelta = {128, 128};
    renderWith(renderer);
    SDL_Color a = at({60, 60}), b = at({61, 60});
    EXPECT_EQ(std::abs(a.r - b.r) > 200, true) << int(a.r) << " next to " << int(b.r);
}

// A sprite is copied at its size on screen too, and made again once drawn bigger.
TEST_F(RenderTest, SpriteDrawnSmallFirstIsSharpAtFullSizeLater) {
    engine::World& w = tw_.world();
    pixelCamera({kWidth / 2.f, kHeight / 2.f});
    engine::Object& o = w.createRoot("Sprite");
    o.setPosition({80, 80, 0});
    auto& sprite = o.add<engine::SpriteRenderer>();
    sprite.texture = checkerTexture(128);
    sprite.size = {64, 64};
    platform::Renderer renderer(target_.renderer(), *texts_);
    renderWith(renderer);
    SDL_Color small = at({70, 70});
    EXPECT_TRUE(std::abs(small.r - 128) < 48) << "scaled down to grey: " << int(small.r);

    sprite.size = {128, 128};
    renderWith(renderer);
    SDL_Color a = at({70, 70}), b = at({71, 70});
    EXPECT_EQ(std::abs(a.r - b.r) > 200, true) << int(a.r) << " next to " << int(b.r);
}

// A sprite whose corners land a rounding short of its size apart is still copied at its size,
// not scaled to a pixel less: its checks stay sharp from edge to edge.
TEST_F(RenderTest, SpriteARoundingShortOfItsSizeIsCopiedAtItsSize) {
    engine::World& w = tw_.world();
    engine::Camera& camera = pixelCamera({kWidth / 2.f, kHeight / 2.f});
    // Scaled as the colours game's balls are.
    constexpr float kSide = 120, kScale = 0.3f;
    engine::Object& o = w.createRoot("Sprite");
    o.localScale = {kScale, kScale, 1};
    auto& sprite = o.add<engine::SpriteRenderer>();
    sprite.texture = checkerTexture(int(kSide));
    sprite.size = {kSide / kScale, kSide / kScale};
    const Vec2 screen{kWidth, kHeight};
    auto edge = [&](float side) {
        return camera.worldToScreenPoint(o.transformPoint({side * sprite.size.x / 2, 0, 0}), screen)
            .x;
    };
    float x = 100;
    for (; x < 200; x += 0.01f) {
        o.setPosition({x, 120, 0});
        if (edge(1) - edge(-1) < kSide) break;
    }
    ASSERT_LT(x, 200) << "no place a rounding short";
    render();

    const int left = int(edge(-1));
    for (int i = 0; i + 1 < int(kSide); ++i) {
        const SDL_Color a = at({float(left + i), 120}), b = at({float(left + i + 1), 120});
        ASSERT_GT(std::abs(a.r - b.r), 200) << "blurred at " << i;
    }
}

// A sprite that moves or grows by less than SDL's whole pixels (the colours game's breathing
// chameleon) is drawn as it was: nothing to draw again. A pixel more is.
TEST_F(RenderTest, SpriteMovedWithinAPixelNeedsNoDrawingAgain) {
    engine::World& w = tw_.world();
    pixelCamera({kWidth / 2.f, kHeight / 2.f});
    engine::Object& o = w.createRoot("Sprite");
    auto& sprite = o.add<engine::SpriteRenderer>();
    sprite.texture = checkerTexture(64);
    sprite.size = {60.2f, 60.2f};
    o.setPosition({100.2f, 100.2f, 0});
    platform::Renderer renderer(target_.renderer(), *texts_);
    renderWith(renderer);
    struct Step {
        engine::Vec3 at;
        float size;
        bool changes;
    };
    for (const Step& step :
         {Step{{100.3f, 100.25f, 0}, 60.4f, false}, Step{{101.3f, 100.25f, 0}, 60.4f, true}}) {
        o.setPosition(step.at);
        sprite.size = {step.size, step.size};
        tw_.step();
        EXPECT_EQ(renderer.prepare(w), step.changes) << step.at.x;
        renderer.draw();
    }
}

// A sprite under a camera turned by quarter turns (the goose board under a camera turned with
// the token) shows each part of its picture where the turn puts it: red left, green right, blue
// along the top; turned again, it shows the new turn.
TEST_F(RenderTest, SpriteTurnedByQuartersShowsItsPictureTurned) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Rect parts[] = {{0, 10, 20, 30}, {20, 10, 20, 30}, {0, 0, 40, 10}};
    const SDL_Color colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (int i = 0; i < 3; ++i)
        SDL_FillRect(s, &parts[i],
                     SDL_MapRGBA(s->format, colours[i].r, colours[i].g, colours[i].b, 255));
    engine::World& w = tw_.world();
    engine::Camera& camera = pixelCamera({0, 0});
    engine::Object& o = w.createRoot("Sprite");
    auto& sprite = o.add<engine::SpriteRenderer>();
    sprite.texture = platform::Picture::fromSurface(s);
    sprite.size = {100, 100};
    platform::Renderer renderer(target_.renderer(), *texts_);
    const Vec2 screen{kWidth, kHeight};
    for (float turn : {0.f, 90.f, 180.f, 270.f}) {
        camera.object().setRotation(engine::Quat::axisAngle({0, 0, 1}, turn));
        // As a window draws: only when, and only where, something changed.
        tw_.step();
        if (renderer.prepare(w)) renderer.drawChanges();
        // Points of the sprite (its own units) in each part.
        const engine::Vec3 inside[] = {{-25, -10, 0}, {25, -10, 0}, {0, 45, 0}};
        for (int i = 0; i < 3; ++i) {
            const Vec2 p = camera.worldToScreenPoint(o.transformPoint(inside[i]), screen).xy();
            EXPECT_TRUE(isColour(at(p), colours[i].r, colours[i].g, colours[i].b))
                << "turned " << turn << ", part " << i;
        }
    }
}

// One picture drawn turned at two sizes in a frame (the goose tokens on the board and in their
// panels) keeps a turned copy for each: the next frame, unchanged, has nothing to draw again.
TEST_F(RenderTest, APictureTurnedAtTwoSizesKeepsBothCopies) {
    engine::World& w = tw_.world();
    engine::Camera& camera = pixelCamera({0, 0});
    camera.object().setRotation(engine::Quat::axisAngle({0, 0, 1}, 90));
    const auto picture = checkerTexture(32);
    for (float side : {40.f, 60.f}) {
        engine::Object& o = w.createRoot("Token");
        o.setPosition({side, 0, 0});
        auto& sprite = o.add<engine::SpriteRenderer>();
        sprite.texture = picture;
        sprite.size = {side, side};
    }
    platform::Renderer renderer(target_.renderer(), *texts_);
    renderWith(renderer);
    tw_.step();
    EXPECT_FALSE(renderer.prepare(w)) << "copies made again";
}

// Drawn bigger later in the same frame, a picture gets a new copy while the frame still draws its
// smaller one: both must show.
TEST_F(RenderTest, PictureDrawnSmallThenBiggerInOneFrameShowsBoth) {
    auto picture = solidTexture({255, 0, 0, 255}, 128);
    element({60, 60}, {48, 48}).add<engine::RawImage>().texture = picture;
    element({160, 60}, {64, 64}).add<engine::RawImage>().texture = picture;
    platform::Renderer renderer(target_.renderer(), *texts_);
    renderWith(renderer);
    EXPECT_TRUE(isColour(at({60, 60}), 255, 0, 0)) << "the smaller one";
    EXPECT_TRUE(isColour(at({160, 60}), 255, 0, 0)) << "the bigger one";
}

// A picture the game draws into shows each change, drawn at its size or much smaller (where
// software keeps a copy at the drawn size), and a still screen is drawn again when only the
// pixels changed.
TEST_F(RenderTest, PictureTheGameChangesShowsItsNewPixels) {
    engine::Pixels pixels(64, 64, engine::packRgba(255, 0, 0));
    engine::Resources& resources = tw_.world().resources;
    auto big = resources.createTexture(pixels), small = resources.createTexture(pixels);
    ASSERT_TRUE(big && small);
    element({40, 40}, {64, 64}).add<engine::RawImage>().texture = big;
    element({140, 40}, {24, 24}).add<engine::RawImage>().texture = small;
    platform::Renderer renderer(target_.renderer(), *texts_);
    renderWith(renderer);
    EXPECT_TRUE(isColour(at({40, 40}), 255, 0, 0));
    EXPECT_TRUE(isColour(at({140, 40}), 255, 0, 0));

    for (int y = 0; y < 32; ++y)  // the top half, which is up on screen
        for (int x = 0; x < 64; ++x) pixels.at(x, y) = engine::packRgba(0, 0, 255);
    resources.updateTexture(*big, pixels);
    resources.updateTexture(*small, pixels);
    tw_.step();
    EXPECT_TRUE(renderer.prepare(tw_.world())) << "a change of pixels alone is drawn";
    renderer.draw();
    EXPECT_TRUE(isColour(at({40, 60}), 0, 0, 255));
    EXPECT_TRUE(isColour(at({40, 20}), 255, 0, 0));
    EXPECT_TRUE(isColour(at({140, 48}), 0, 0, 255)) << "the small one";
    EXPECT_TRUE(isColour(at({140, 32}), 255, 0, 0));

    engine::Pixels wrongSize(8, 8);
    resources.updateTexture(*big, wrongSize);
    EXPECT_TRUE(tw_.logged("texture update of the wrong size refused"));
}

// An opaque picture over the whole screen takes the place of the clear; once it no longer covers
// the screen, the uncovered part is cleared again.
TEST_F(RenderTest, OpaqueCoverStandsForTheClearOnlyWhileItCovers) {
    auto& e = element({kWidth / 2.f, kHeight / 2.f}, {kWidth, kHeight});
    e.add<engine::RawImage>().texture = opaqueTexture({0, 0, 255, 255});
    platform::Renderer renderer(target_.renderer(), *texts_);
    renderWith(renderer);
    EXPECT_TRUE(isColour(at({10, 10}), 0, 0, 255));
    EXPECT_TRUE(isColour(at({kWidth - 10.f, kHeight - 10.f}), 0, 0, 255));

    e.rect()->anchoredPosition = {float(kWidth), kHeight / 2.f};
    renderWith(renderer);
    EXPECT_TRUE(isColour(at({10, 10}), 0, 0, 0)) << "the uncovered half is cleared";
    EXPECT_TRUE(isColour(at({kWidth - 10.f, 10}), 0, 0, 255));
}

// Upright rectangles go through SDL's fill and copy: an opaque fill replaces what is under it, a
// translucent one blends, a tinted picture keeps its tint to itself, and an opaque fill over the
// whole screen stands for the clear.
TEST_F(RenderTest, UprightRectanglesBlendByTheirAlphaAndTintOnlyThemselves) {
    auto red = solidTexture({255, 0, 0, 255});
    element({50, 50}, {60, 60}).add<engine::RawImage>().texture = red;
    element({50, 50}, {20, 20}).add<Image>().color = {0, 0, 1, 1};
    element({150, 50}, {60, 60}).add<engine::RawImage>().texture = red;
    element({150, 50}, {20, 20}).add<Image>().color = {0, 0, 1, 0.5f};
    auto white = solidTexture({255, 255, 255, 255});
    auto& tinted = element({250, 50}, {40, 40}).add<engine::RawImage>();
    tinted.texture = white;
    tinted.color = {0, 1, 0, 0.5f};
    element({250, 150}, {40, 40}).add<engine::RawImage>().texture = white;
    render();
    EXPECT_TRUE(isColour(at({50, 50}), 0, 0, 255));
    EXPECT_TRUE(isColour(at({35, 50}), 255, 0, 0));
    SDL_Color blended = at({150, 50});
    EXPECT_NEAR(blended.r, 128, 2);
    EXPECT_NEAR(blended.b, 128, 2);
    SDL_Color half = at({250, 50});
    EXPECT_TRUE(half.r == 0 && std::abs(half.g - 128) <= 2 && half.b == 0) << int(half.g);
    EXPECT_TRUE(isColour(at({250, 150}), 255, 255, 255)) << "the same picture untinted";

    for (std::size_t i = 0; i < canvas_->childCount(); ++i) canvas_->child(i)->setActive(false);
    auto& cover = element({kWidth / 2.f, kHeight / 2.f}, {kWidth, kHeight});
    cover.add<Image>().color = {0, 1, 0, 1};
    // Drawn with the cover, after it.
    element({300, 200}, {10, 10}).add<Image>().color = {1, 0, 0, 1};
    platform::Renderer renderer(target_.renderer(), *texts_);
    renderWith(renderer);
    EXPECT_TRUE(isColour(at({10, 10}), 0, 255, 0));
    EXPECT_TRUE(isColour(at({300, 200}), 255, 0, 0));
    cover.rect()->anchoredPosition = {float(kWidth), kHeight / 2.f};
    renderWith(renderer);
    EXPECT_TRUE(isColour(at({10, 10}), 0, 0, 0)) << "the uncovered half is cleared";
}

// A dialog over a page: what its opaque middle covers is left undrawn, and the picture is the same
// as drawing everything; once the dialog goes, the page shows again.
TEST_F(RenderTest, ADialogOverAPageShowsAsDrawingEverything) {
    element({kWidth / 2.f, kHeight / 2.f}, {kWidth, kHeight}).add<Image>().color = {0.5f, 0.5f,
                                                                                    0.5f, 1};
    element({160, 120}, {40, 20}).add<engine::RawImage>().texture = solidTexture({255, 0, 0, 255});
    element({60, 120}, {60, 20}).add<engine::RawImage>().texture = solidTexture({0, 255, 0, 255});
    auto& dim = element({kWidth / 2.f, kHeight / 2.f}, {kWidth, kHeight}).add<Image>();
    dim.color = {0, 0, 0, 0.5f};
    // A white panel with a transparent margin and cut corners, drawn twice its size.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 80, 60, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            int dx = std::min(x - 4, 75 - x), dy = std::min(y - 4, 55 - y);
            px[y * s->pitch / 4 + x] = dx >= 0 && dy >= 0 && dx + dy >= 6 ? 0xffffffff : 0;
        }
    auto& panel = element({160, 120}, {160, 120});
    panel.add<engine::RawImage>().texture = platform::Picture::fromSurface(s);
    platform::Renderer renderer(target_.renderer(), *texts_);
    renderWith(renderer);
    EXPECT_TRUE(isColour(at({160, 120}), 255, 255, 255)) << "the panel over the red button";
    EXPECT_TRUE(isColour(at({10, 10}), 64, 64, 64)) << "the dimmed page";
    EXPECT_TRUE(isColour(at({91, 71}), 64, 64, 64)) << "through the panel's corner";
    EXPECT_TRUE(isColour(at({40, 120}), 0, 128, 0)) << "the dimmed button beside the panel";
    EXPECT_TRUE(isColour(at({100, 120}), 255, 255, 255));

    panel.setActive(false);
    renderWith(renderer);
    EXPECT_TRUE(isColour(at({160, 120}), 128, 0, 0)) << "the dimmed red button";
    EXPECT_TRUE(isColour(at({100, 120}), 64, 64, 64));
}

// A dimming fill over a plain page is drawn as the page's colour dimmed once where nothing else
// lies between them: the same pixels as SDL blending it, for any colours.
TEST_F(RenderTest, ADimmingFillOverAPageShowsAsBlended) {
    struct Case {
        SDL_Color page, dim;
    };
    const Case cases[] = {{{244, 246, 250, 255}, {26, 31, 51, 153}},
                          {{0, 0, 0, 255}, {255, 255, 255, 1}},
                          {{255, 128, 7, 255}, {13, 200, 99, 254}},
                          {{17, 93, 201, 255}, {250, 3, 77, 77}}};
    auto colour = [](SDL_Color c) {
        return engine::Color{c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
    };
    auto& page = element({kWidth / 2.f, kHeight / 2.f}, {kWidth, kHeight}).add<Image>();
    element({100, 100}, {40, 40}).add<engine::RawImage>().texture = solidTexture({255, 0, 0, 255});
    auto& dim = element({kWidth / 2.f, kHeight / 2.f}, {kWidth, kHeight}).add<Image>();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.dim.a));
        page.color = colour(c.page);
        dim.color = colour(c.dim);
        render();
        // The same colours blended by SDL: over the page, and over the picture.
        platform::Offscreen blended{2, 1};
        auto fill = [&](SDL_Color sc, SDL_BlendMode mode, SDL_Rect r) {
            SDL_SetRenderDrawBlendMode(blended.renderer(), mode);
            SDL_SetRenderDrawColor(blended.renderer(), sc.r, sc.g, sc.b, sc.a);
            SDL_RenderFillRect(blended.renderer(), &r);
        };
        fill(platform::toSdl(page.color), SDL_BLENDMODE_NONE, {0, 0, 1, 1});
        fill({255, 0, 0, 255}, SDL_BLENDMODE_NONE, {1, 0, 1, 1});
        fill(platform::toSdl(dim.color), SDL_BLENDMODE_BLEND, {0, 0, 2, 1});
        for (auto [p, ref] : {std::pair{Vec2{10, 10}, blended.pixel(0, 0)},
                              std::pair{Vec2{100, 100}, blended.pixel(1, 0)}}) {
            SDL_Color got = at(p);
            EXPECT_TRUE(got.r == ref.r && got.g == ref.g && got.b == ref.b)
                << p.x << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b) << " not "
                << int(ref.r) << "," << int(ref.g) << "," << int(ref.b);
        }
    }
}

// One renderer over frames follows what the scene shows: elements added, brought to the front,
// hidden, destroyed, and canvases whose sort order changes.
TEST_F(RenderTest, ARendererKeptOverFramesFollowsTheScene) {
    platform::Renderer renderer(target_.renderer(), *texts_);
    auto& red = element({100, 100}, {40, 40});
    red.add<Image>().color = {1, 0, 0, 1};
    renderWith(renderer);
    EXPECT_TRUE(isColour(at({100, 100}), 255, 0, 0));

    auto& blue = element({100, 100}, {40, 40});
    blue.add<Image>().color = {0, 0, 1, 1};
    renderWith(renderer);
    EXPECT_TRUE(isColour(at({100, 100}), 0, 0, 255)) << "added on top";
    red.setAsLastSibling();
    renderWith(renderer);
    EXPECT_TRUE(isColour(at({100, 100}), 255, 0, 0)) << "brought to the front";
    red.setActive(false);
    renderWith(renderer);
    EXPECT_TRUE(isColour(at({100, 100}), 0, 0, 255)) << "hidden";
    blue.destroy();
    renderWith(renderer);
    EXPECT_TRUE(isColour(at({100, 100}), 0, 0, 0)) << "destroyed";

    engine::Object& over = tw_.world().createRoot("Over");
    over.add<engine::Rect>();
    auto& overCanvas = over.add<engine::Canvas>();
    overCanvas.layout({kWidth, kHeight});
    app::ui::element(over, "G", {200, 100}, {40, 40}, {0, 0}).add<Image>().color = {0, 1, 0, 1};
    element({200, 100}, {40, 40}).add<Image>().color = {1, 1, 1, 1};
    renderWith(renderer);
    EXPECT_TRUE(isColour(at({200, 100}), 0, 255, 0)) << "the later canvas on top";
    overCanvas.sortOrder = -1;
    renderWith(renderer);
    EXPECT_TRUE(isColour(at({200, 100}), 255, 255, 255)) << "sorted below";
}

// What stays still under a moving element is kept as one picture after a while: every frame
// still shows exactly what a renderer drawing everything anew shows, also once the still part
// itself changes.
TEST_F(RenderTest, AStillPartKeptUnderAMovingOneShowsTheSameAsDrawingAll) {
    auto& back = element({kWidth / 2.f, kHeight / 2.f}, {kWidth, kHeight}).add<engine::RawImage>();
    back.texture = checkerTexture(kWidth);
    auto& tint = element({120, 120}, {150, 100}).add<Image>();
    tint.color = {1, 0, 0, 0.5f};
    auto& moving = element({40, 60}, {50, 50});
    auto& picture = moving.add<engine::RawImage>();
    picture.texture = solidTexture({0, 0, 255, 255});
    picture.color = {1, 1, 1, 0.75f};

    platform::Renderer kept(target_.renderer(), *texts_);
    platform::Offscreen fresh{kWidth, kHeight};
    for (int frame = 0; frame < 8; ++frame) {
        SCOPED_TRACE(frame);
        moving.rect()->anchoredPosition = {40.f + 23 * frame, 60.f + 11 * frame};
        if (frame == 5) tint.color = {0, 1, 0, 0.5f};
        renderWith(kept);
        platform::Renderer anew(fresh.renderer(), *texts_);
        anew.render(tw_.world());
        EXPECT_EQ(differingFrom(fresh), 0);
    }
}

// What a renderer holds for a scene that was left (its lists' room, the stretched copy of a
// picture it showed) goes once the next scene has started and let the picture go: it then holds
// no more than one that only ever drew the next scene.
TEST_F(RenderTest, WhatASceneLeftHeldGoesOnceTheNextHasStarted) {
    constexpr const char* kFlag = "Textures/Menu/flag_en";
    engine::World& w = tw_.world();
    auto onCanvas = [](engine::World& world) -> engine::Object& {
        engine::Object& canvas = world.createRoot("Canvas");
        canvas.add<engine::Rect>();
        canvas.add<engine::Canvas>().layout({kWidth, kHeight});
        return canvas;
    };
    w.registerScene("Busy", [&](engine::World& world) {
        engine::Object& canvas = onCanvas(world);
        // Turned, so that each is cut into triangles.
        for (int i = 0; i < 2000; ++i) {
            auto& dot = app::ui::element(canvas, "Dot", {float(i % 300), float(i / 10)}, {4, 4});
            dot.localRotation = engine::Quat::euler(0, 0, 30);
            dot.add<Image>().color = {1, 0, 0, 1};
        }
        app::ui::element(canvas, "Flag", {160, 120}, {250, 150}, {0, 0})
            .add<engine::RawImage>()
            .texture = world.resources.texture(kFlag);
    });
    w.registerScene("Quiet", [&](engine::World& world) {
        app::ui::element(onCanvas(world), "Dot", {50, 50}, {20, 20}).add<Image>().color = {0, 0, 1,
                                                                                           1};
    });
    platform::Renderer renderer(target_.renderer(), *texts_);
    w.loadSceneNow("Busy");
    // Long enough for the stretched flag to be kept.
    for (int frame = 0; frame < 12; ++frame) renderWith(renderer);
    const std::size_t busy = renderer.heldBytes();
    std::weak_ptr<engine::Texture> flag = w.resources.texture(kFlag);
    w.loadSceneNow("Quiet");
    for (int frame = 0; frame < 3; ++frame) renderWith(renderer);
    ASSERT_TRUE(flag.expired());

    platform::Offscreen other{kWidth, kHeight};
    platform::Renderer fresh(other.renderer(), *texts_);
    for (int frame = 0; frame < 3; ++frame) fresh.render(w);
    EXPECT_GT(busy, 10 * fresh.heldBytes());
    EXPECT_LE(renderer.heldBytes(), fresh.heldBytes());
    EXPECT_EQ(differingFrom(other), 0);
}

// A picture shown at one size bigger than its own (and of another shape) is asked of its
// background decode at that size, and drawn from that copy with the same pixels as stretching
// it; shown at another size later, it is stretched from its own pixels again. One shown at two
// sizes is not asked for either.
TEST_F(RenderTest, PictureMadeAtItsBiggerSizeAheadShowsAsStretched) {
    // As the app stretches pictures.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<Uint32*>(pixels->pixels);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            px[y * pixels->pitch / 4 + x] = (x + y) % 2 ? 0xff0000ffu : Uint32(0x40 + x * 4) << 24;
    // A decode still running, as when the scene has just been built.
    std::promise<SDL_Surface*> decoded;
    auto fit = std::make_shared<platform::Picture::Fit>();
    auto picture = std::make_shared<engine::Texture>();
    picture->width = 40;
    picture->height = 30;
    picture->native = std::make_shared<platform::Picture>(decoded.get_future().share(), fit,
                                                          std::filesystem::path{});
    auto& e = element({120, 100}, {150, 70});
    e.add<engine::RawImage>().texture = picture;
    auto& twice = element({250, 50}, {60, 40});
    twice.add<engine::RawImage>().texture = picture;
    platform::expectDrawnSizes(tw_.world());
    EXPECT_EQ(fit->wanted.load(), 0u) << "shown at two sizes";
    twice.setActive(false);
    platform::expectDrawnSizes(tw_.world());
    ASSERT_EQ(fit->wanted.load(), std::uint64_t(150) << 32 | 70);
    // What the decode then makes.
    fit->width = 150;
    fit->height = 70;
    fit->made = platform::resized(pixels, 150, 70);
    decoded.set_value(pixels);

    platform::Renderer kept(target_.renderer(), *texts_);
    platform::Offscreen fresh{kWidth, kHeight};
    for (Vec2 size : {Vec2{150, 70}, Vec2{120, 60}}) {
        SCOPED_TRACE(size.x);
        e.rect()->sizeDelta = size;
        renderWith(kept);
        EXPECT_EQ(fit->made, nullptr) << "the copy is taken";
        platform::Renderer anew(fresh.renderer(), *texts_);
        anew.render(tw_.world());
        EXPECT_EQ(differingFrom(fresh), 0);
    }
    // Asked for when the decode had already finished, or after a renderer took the copy, the copy
    // is made when it is taken; at a size not expected, not at all.
    e.rect()->sizeDelta = {150, 70};
    platform::expectDrawnSizes(tw_.world());
    for (int take = 0; take < 2; ++take) {
        SDL_Surface* made = platform::Picture::of(*picture)->takeFitted(150, 70);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->w, 150);
        EXPECT_EQ(made->h, 70);
        SDL_FreeSurface(made);
    }
    EXPECT_EQ(platform::Picture::of(*picture)->takeFitted(120, 60), nullptr);
    fit->wanted = 0;  // nothing expected: not even for a picture drawn at no one size (a mesh's)
    EXPECT_EQ(platform::Picture::of(*picture)->takeFitted(0, 0), nullptr);
    // A picture the game made gets one too, at the size asked for last.
    auto made = platform::Picture::fromPixels(engine::Pixels(40, 30, 0xff0000ffu));
    platform::Picture::of(*made)->expectDrawnSize(60, 40);
    platform::Picture::of(*made)->expectDrawnSize(150, 70);
    SDL_Surface* copy = platform::Picture::of(*made)->takeFitted(150, 70);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->w, 150);
    SDL_FreeSurface(copy);
    SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
}

// A picture from a file expected at a size keeps only its copy at that size once made (its
// decode or the window's renderer lets the rest go). Drawn at another size, first or later (a
// guess that was wrong, a window made bigger, a device turned), it is read again and shows as the
// same picture does that was never expected at a size and kept every pixel.
TEST_F(RenderTest, PictureKeptOnlyAtItsExpectedSizeShowsAsReadAgainAtAnother) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const std::string letter =
        std::string(TUMBLEROO_BUILD_ASSETS) + "/Textures/Game1_Alphabet/Letters/A.png";
    auto load = [&] {
        std::string error;
        auto t = platform::Picture::load(letter, platform::Picture::Decode::InBackground, error);
        EXPECT_TRUE(t) << error;
        return t;
    };
    struct Case {
        float expected;
        std::vector<float> drawn;
    };
    for (const Case& c : {Case{100, {100, 150, 200}}, Case{100, {90, 100, 150}}}) {
        SCOPED_TRACE(c.drawn.front());
        auto picture = load();
        auto& e = element({160, 120}, {c.expected, c.expected});
        auto& image = e.add<engine::RawImage>();
        image.texture = picture;
        platform::expectDrawnSizes(tw_.world());
        platform::Renderer window(target_.renderer(), *texts_, true);
        auto whole = load();
        platform::Offscreen plain{kWidth, kHeight};
        platform::Renderer keeping(plain.renderer(), *texts_);
        for (float size : c.drawn) {
            SCOPED_TRACE(size);
            e.rect()->sizeDelta = {size, size};
            renderWith(window);
            image.texture = whole;
            keeping.render(tw_.world());
            image.texture = picture;
            EXPECT_EQ(differingFrom(plain), 0);
        }
        e.setActive(false);
    }
    SDL_ResetHint(SDL_HINT_RENDER_SCALE_QUALITY);
}

// Texts made ahead, before the first frame, show exactly as texts made when first drawn: plain,
// outlined, wrapped, shrunk to fit, and one hidden until then.
TEST_F(RenderTest, TextsMadeAheadShowAsTextsMadeWhenDrawn) {
    auto add = [&](Vec2 centre, Vec2 size, const char* words) -> engine::Text& {
        auto& t = element(centre, size).add<engine::Text>();
        t.text = words;
        t.fontSize = 30;
        return t;
    };
    add({160, 200}, {300, 40}, "Júpiter").outline = {0, 0, 0, 1};
    add({160, 120}, {150, 100}, "Você sabe contar até dez?");
    engine::Text& shrunk = add({160, 40}, {120, 30}, "¡BIEN HECHO!");
    shrunk.shrinkToFit = true;
    shrunk.outline = {0.2f, 0.1f, 0.4f, 1};
    engine::Object& dialog = add({250, 40}, {120, 40}, "Sí").object();
    dialog.setActive(false);

    platform::Offscreen ahead{kWidth, kHeight};
    platform::TextPictures madeAhead(*fonts_);
    EXPECT_TRUE(platform::expectShownTexts(tw_.world(), madeAhead));
    platform::expectHiddenTexts(tw_.world(), madeAhead, std::atomic<bool>{false});
    dialog.setActive(true);
    platform::Renderer withAhead(ahead.renderer(), madeAhead);
    tw_.step();
    withAhead.render(tw_.world());
    render();
    EXPECT_EQ(differingFrom(ahead), 0);
    int lit = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) lit += target_.pixel(x, y).r > 0;
    EXPECT_GT(lit, 500);
}

// A text too wide for its rectangle, kept on one line and made smaller: glyphs and outline stay
// inside whatever the alignment.
TEST_F(RenderTest, ShrunkTextStaysInsideItsRectangle) {
    struct Case {
        engine::Text::Align align;
        bool outlined;
    };
    const Case cases[] = {{engine::Text::Align::Left, false},
                          {engine::Text::Align::Center, true},
                          {engine::Text::Align::Right, true}};
    const SDL_Rect box{100, 100, 120, 40};  // y down
    for (const Case& c : cases) {
        engine::Object& e = element({160, 120}, {float(box.w), float(box.h)});
        auto& text = e.add<engine::Text>();
        text.text = "WWWW WWWW";
        text.fontSize = 40;
        text.align = c.align;
        text.color = {1, 1, 0, 1};
        if (c.outlined) text.outline = {1, 0, 0, 1};
        text.shrinkToFit = true;
        render();
        int inside = 0, outside = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                SDL_Point p{x, y};
                bool lit = !isColour(target_.pixel(x, y), 0, 0, 0);
                (SDL_PointInRect(&p, &box) ? inside : outside) += lit;
            }
        EXPECT_EQ(outside, 0) << "align " << int(c.align);
        EXPECT_GT(inside, 200) << "align " << int(c.align);
        e.destroy();
    }
}

// An outlined copy is the text's picture grown by the outline on every side: it covers each glyph
// pixel where the text is drawn over it, and reaches no further than the outline from them.
TEST_F(RenderTest, AnOutlineCoversTheGlyphsInRegisterAndReachesNoFurther) {
    const int outline = 3;
    platform::TextKey plain{"Júpiter\nO", 40, true, 0, 1, 0, kWidth, kHeight};
    platform::TextKey outlined = plain;
    outlined.outline = outline;
    SDL_Surface* glyphs = texts_->make(plain);
    SDL_Surface* grown = texts_->make(outlined);
    ASSERT_TRUE(glyphs && grown);
    ASSERT_EQ(grown->w, glyphs->w + 2 * outline);
    ASSERT_EQ(grown->h, glyphs->h + 2 * outline);
    auto alpha = [](SDL_Surface* s, int x, int y) {
        if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
        return int(static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] >> 24);
    };
    // The most covered glyph pixel within distance of a pixel of the outlined copy.
    auto within = [&](int x, int y, int distance) {
        int most = 0;
        for (int dy = -distance; dy <= distance; ++dy)
            for (int dx = -distance; dx <= distance; ++dx)
                if (dx * dx + dy * dy <= distance * distance)
                    most = std::max(most, alpha(glyphs, x - outline + dx, y - outline + dy));
        return most;
    };
    int reaching = 0, beyond = 0;
    for (int y = 0; y < grown->h; ++y)
        for (int x = 0; x < grown->w; ++x) {
            EXPECT_GE(alpha(grown, x, y), alpha(glyphs, x - outline, y - outline));
            if (alpha(grown, x, y) == 0) continue;
            reaching += within(x, y, outline - 1) == 0;
            beyond += within(x, y, outline + 1) == 0;
        }
    EXPECT_GT(reaching, 100);
    EXPECT_EQ(beyond, 0);
    SDL_FreeSurface(glyphs);
    SDL_FreeSurface(grown);
}

// A text's size without drawing it is its picture's: plain, bold, outlined, in lines, wrapped.
TEST_F(RenderTest, AMeasuredTextIsAsBigAsItsPicture) {
    const platform::TextKey keys[] = {
        {"Júpiter", 40, false, 0, 1, 0, kWidth, kHeight},
        {"¡BIEN HECHO!", 33, true, 0, 1, 3, kWidth, kHeight},
        {"Júpiter\nO", 40, true, 0, 0, 0, kWidth, kHeight},
        {"Você sabe contar até dez?", 30, false, 150, 2, 2, kWidth, kHeight},
    };
    for (const platform::TextKey& key : keys) {
        SDL_Surface* picture = texts_->make(key);
        ASSERT_NE(picture, nullptr) << key.text;
        const SDL_Point size = texts_->measure(key);
        EXPECT_EQ(size.x, picture->w) << key.text;
        EXPECT_EQ(size.y, picture->h) << key.text;
        SDL_FreeSurface(picture);
    }
    const SDL_Point nothing = texts_->measure({"", 30, false, 0, 1, 0, kWidth, kHeight});
    EXPECT_EQ(nothing.x, 0);
    EXPECT_EQ(nothing.y, 0);
}

// Too wide for one line, the text breaks between its words; each line is placed by the alignment.
TEST_F(RenderTest, WrappedLinesFollowTheAlignment) {
    const SDL_Rect box{95, 70, 130, 100};  // y down
    for (auto align : {engine::Text::Align::Left, engine::Text::Align::Right}) {
        engine::Object& e = element({160, 120}, {float(box.w), float(box.h)});
        auto& text = e.add<engine::Text>();
        text.text = "WWWW W";
        text.fontSize = 30;
        text.align = align;
        text.color = {1, 1, 0, 1};
        render();
        // Columns lit above and below the middle of the box.
        int topLeft = kWidth, topRight = -1, lowLeft = kWidth, lowRight = -1;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (isColour(target_.pixel(x, y), 0, 0, 0)) continue;
                bool top = y < box.y + box.h / 2;
                (top ? topLeft : lowLeft) = std::min(top ? topLeft : lowLeft, x);
                (top ? topRight : lowRight) = std::max(top ? topRight : lowRight, x);
            }
        ASSERT_GE(topRight, 0) << "align " << int(align);
        ASSERT_GE(lowRight, 0) << "align " << int(align);
        EXPECT_GT(topRight - topLeft, 2 * (lowRight - lowLeft)) << "one W below four";
        if (align == engine::Text::Align::Left)
            EXPECT_LT(std::abs(lowLeft - topLeft), 4);
        else
            EXPECT_LT(std::abs(lowRight - topRight), 4);
        EXPECT_GE(std::min(topLeft, lowLeft), box.x - 1);
        EXPECT_LE(std::max(topRight, lowRight), box.x + box.w);
        e.destroy();
    }
}

// Through a camera 10 units back: a box in front of a wall, two sprites by sorting order, a line.
TEST_F(RenderTest, MeshesSpritesAndLinesThroughTheCamera) {
    engine::World& w = tw_.world();
    w.createRoot("Camera").add<engine::Camera>().object().setPosition({0, 0, -10});
    // Added first and far away: the wall must still end up behind the box.
    solid("Wall", engine::MeshRenderer::Shape::Plane, {0, 0, 5}, 2, {0, 0, 1, 1})
        .object()
        .localRotation = engine::Quat::euler(-90, 0, 0);
    solid("Box", engine::MeshRenderer::Shape::Box, {-3, 0, 0}, 2, {1, 0, 0, 1});
    for (auto [name, order, color] : {std::tuple{"Top", 1, engine::Color{0, 1, 0, 1}},
                                      std::tuple{"Under", 0, engine::Color{1, 1, 0, 1}}}) {
        engine::Object& o = w.createRoot(name);
        o.setPosition({3, 0, 0});
        auto& sprite = o.add<engine::SpriteRenderer>();
        sprite.texture = solidTexture({255, 255, 255, 255});
        sprite.size = {2, 2};
        sprite.sortingOrder = order;
        sprite.color = color;
    }
    auto& line = w.createRoot("Line").add<engine::LineRenderer>();
    line.points = {{-6, -4, 0}, {6, -4, 0}};
    line.width = 0.3f;
    line.color = {1, 1, 1, 1};
    render();

    auto lit = [](SDL_Color c, int r, int g, int b) {  // shaded, so only roughly the colour
        auto near = [](int v, int want) { return want ? v > 120 : v < 40; };
        return near(c.r, r) && near(c.g, g) && near(c.b, b);
    };
    // Screen points (y up) of the world points (-3, 0), (3, 0), (0, -4) and of a point on the wall.
    EXPECT_TRUE(lit(at({97, 120}), 1, 0, 0)) << "box in front of the wall";
    EXPECT_TRUE(lit(at({40, 200}), 0, 0, 1)) << "wall behind";
    EXPECT_TRUE(isColour(at({222, 120}), 0, 255, 0)) << "higher sorting order on top";
    EXPECT_TRUE(isColour(at({160, 37}), 255, 255, 255)) << "line";
}

// A box two parents down, each turned, moved and scaled: drawn where the whole chain puts it, not
// where its parent alone or the chain without a turn or a scale would.
TEST_F(RenderTest, ANestedMeshIsDrawnWhereItsParentsPutIt) {
    engine::World& w = tw_.world();
    auto& camera = w.createRoot("Camera").add<engine::Camera>();
    camera.object().setPosition({0, 2, -10});
    engine::Object& arm = w.createRoot("Arm");
    arm.setPosition({2, 1, 0});
    arm.localRotation = engine::Quat::axisAngle({0, 0, 1}, 90);
    arm.localScale = {2, 2, 2};
    engine::Object& hand = arm.addChild("Hand");
    hand.setLocalPosition({1, 0, 0});
    hand.localRotation = engine::Quat::axisAngle({0, 0, 1}, -90);
    engine::Object& ball = hand.addChild("Ball");
    ball.setLocalPosition({0, 1, 0});
    ball.localScale = {0.5f, 0.5f, 0.5f};
    auto& mesh = ball.add<engine::MeshRenderer>();
    mesh.color = {1, 0, 0, 1};
    mesh.lit = false;
    render();

    const Vec2 screen{kWidth, kHeight};
    auto onScreen = [&](engine::Vec3 world) {
        return camera.worldToScreenPoint(world, screen).xy();
    };
    const Vec2 drawn = onScreen(ball.position());
    ASSERT_NEAR(drawn.x, 202, 1);  // world (2, 5, 0)
    ASSERT_NEAR(drawn.y, 182, 1);
    for (Vec2 d : {Vec2{0, 0}, Vec2{-6, -6}, Vec2{6, 6}})
        EXPECT_TRUE(isColour(at(drawn + d), 255, 0, 0)) << d.x << ", " << d.y;
    // The parent's place; without the arm's turn; without its scale.
    for (engine::Vec3 wrong : {arm.position(), engine::Vec3{6, 3, 0}, engine::Vec3{2, 3, 0}})
        EXPECT_FALSE(isColour(at(onScreen(wrong)), 255, 0, 0)) << wrong.x << ", " << wrong.y;
}

// Meshes that overlap only through a third are still drawn back to front: two boxes that do not
// overlap each other, both in front of a wall they overlap, the first made before the others.
TEST_F(RenderTest, MeshesOverlappingThroughAnotherDrawBackToFront) {
    engine::World& w = tw_.world();
    w.createRoot("Camera").add<engine::Camera>().object().setPosition({0, 0, -10});
    using Shape = engine::MeshRenderer::Shape;
    solid("Right", Shape::Box, {3, 0, 0}, 2, {1, 0, 0, 1}).lit = false;
    solid("Left", Shape::Box, {-3, 0, 0}, 2, {0, 1, 0, 1}).lit = false;
    auto& wall = solid("Wall", Shape::Plane, {0, 0, 5}, 2, {0, 0, 1, 1});
    wall.lit = false;
    wall.object().localRotation = engine::Quat::euler(-90, 0, 0);
    render();

    EXPECT_TRUE(isColour(at({222, 120}), 255, 0, 0)) << "right box in front";
    EXPECT_TRUE(isColour(at({97, 120}), 0, 255, 0)) << "left box in front";
    EXPECT_TRUE(isColour(at({160, 120}), 0, 0, 255)) << "wall between them";
}

// A face is seen from its own side only (the hidden sides of a die are not drawn), a plane from
// both.
TEST_F(RenderTest, AFaceShowsFromItsOwnSideOnly) {
    engine::World& w = tw_.world();
    auto& camera = w.createRoot("Camera").add<engine::Camera>();
    camera.object().setPosition({0, 0, -10});
    camera.background = {0, 0, 0, 1};
    using Shape = engine::MeshRenderer::Shape;
    struct Case {
        Shape shape;
        float x, turn;  // degrees about x: -90 faces the camera, 90 away
        bool seen;
    };
    const Case kCases[] = {
        {Shape::Face, -3, -90, true}, {Shape::Face, 0, 90, false}, {Shape::Plane, 3, 90, true}};
    for (const Case& c : kCases) {
        auto& m =
            solid("Side", c.shape, {c.x, 0, 0}, c.shape == Shape::Face ? 2 : 0.2f, {1, 0, 0, 1});
        m.lit = false;
        m.object().localRotation = engine::Quat::euler(c.turn, 0, 0);
    }
    render();

    const Vec2 screen{kWidth, kHeight};
    for (const Case& c : kCases)
        EXPECT_EQ(isColour(at(camera.worldToScreenPoint({c.x, 0, 0}, screen).xy()), 255, 0, 0),
                  c.seen)
            << c.x;
}

// A second camera over part of the screen: its background and what it sees stay in its viewport,
// over the first camera's view; a disabled camera draws nothing.
TEST_F(RenderTest, ACameraWithAViewportDrawsOverTheOnesBelowInItsPartOnly) {
    engine::World& w = tw_.world();
    auto camera = [&](const char* name, engine::Vec3 at, engine::Color background, int depth) {
        auto& c = w.createRoot(name).add<engine::Camera>();
        c.object().setPosition(at);
        c.background = background;
        c.depth = depth;
        return &c;
    };
    // Created first, drawn last.
    engine::Camera* inset = camera("Inset", {100, 0, -10}, {0, 0, 1, 1}, 1);
    inset->rect = {0.5f, 0.5f, 0.25f, 0.5f};
    camera("Main", {0, 0, -10}, {0, 1, 0, 1}, 0);
    engine::Camera* off = camera("Off", {0, 0, -10}, {1, 1, 1, 1}, 2);
    off->setEnabled(false);
    engine::Object& box = w.createRoot("Box");
    box.setPosition({100, 0, 0});
    box.add<engine::MeshRenderer>().color = {1, 0, 0, 1};
    render();

    EXPECT_TRUE(isColour(at({40, 40}), 0, 255, 0)) << "the main camera's view";
    EXPECT_TRUE(isColour(at({170, 220}), 0, 0, 255)) << "the inset's background";
    const SDL_Color centre = at({200, 180});  // the inset's centre: the box it looks at
    EXPECT_GT(centre.r, 100);
    EXPECT_LT(centre.g, 40);
    EXPECT_TRUE(isColour(at({250, 180}), 0, 255, 0)) << "outside the inset";
    const engine::Vec3 s = inset->worldToScreenPoint({100, 0, 0}, {kWidth, kHeight});
    EXPECT_FLOAT_EQ(s.x, 200);
    EXPECT_FLOAT_EQ(s.y, 180);
}

// A board seen from above: an unlit plane shows its colour as it is, and a picture bigger than the
// screen keeps every pixel when the camera brings it close.
TEST_F(RenderTest, WorldPicturesUnlitAndWholeUnderTheCamera) {
    engine::World& w = tw_.world();
    engine::Object& camera = w.createRoot("Camera");
    camera.add<engine::Camera>();
    camera.setPosition({0, 2, 0});
    camera.setRotation(engine::Quat::euler(90, 0, 0));  // looking straight down
    auto plane = [&](engine::Vec3 at) -> engine::MeshRenderer& {
        engine::Object& o = w.createRoot("Board");
        o.setPosition(at);
        auto& m = o.add<engine::MeshRenderer>();
        m.shape = engine::MeshRenderer::Shape::Plane;
        m.lit = false;
        return m;
    };
    // 512 x 512 over 10 units: about two pixels a square from 2 units up.
    plane({0, 0, 0}).texture = checkerTexture(512);
    plane({40, 0, 0}).color = {0.2f, 0.6f, 1, 1};
    render();
    int grey = 0;
    for (int x = 140; x < 180; ++x)
        if (SDL_Color c = at({float(x), 120}); c.r > 30 && c.r < 225) ++grey;
    EXPECT_LT(grey, 4) << "squares blurred into grey";

    camera.setPosition({40, 2, 0});
    render();
    EXPECT_TRUE(isColour(at({160, 120}), 51, 153, 255)) << "drawn in its own colour";
}

// A camera's backdrop covers the view at its own aspect: of a picture four times as wide as high,
// red, green and blue from left to right, a 4:3 view shows only the green middle third, with the
// meshes in front.
TEST_F(RenderTest, CameraBackdropCoversTheViewCroppedBehindTheMeshes) {
    engine::World& w = tw_.world();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    const SDL_Color stripes[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (int i = 0; i < 3; ++i) {
        SDL_Rect r{i == 0 ? 0 : i == 1 ? 16 : 48, 0, i == 1 ? 32 : 16, 16};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, stripes[i].r, stripes[i].g, stripes[i].b, 255));
    }
    auto& camera = w.createRoot("Camera").add<engine::Camera>();
    camera.object().setPosition({0, 0, -10});
    camera.backgroundTexture = platform::Picture::fromSurface(s);
    engine::Object& ball = w.createRoot("Ball");
    ball.localScale = {2, 2, 2};
    auto& mesh = ball.add<engine::MeshRenderer>();
    mesh.shape = engine::MeshRenderer::Shape::Sphere;
    mesh.color = {1, 1, 1, 1};
    render();

    for (Vec2 p : {Vec2{2, 2}, Vec2{kWidth - 3.f, kHeight - 3.f}, Vec2{40, kHeight / 2.f}})
        EXPECT_TRUE(isColour(at(p), 0, 255, 0)) << p.x << ", " << p.y;
    const SDL_Color centre = at({kWidth / 2.f, kHeight / 2.f});
    EXPECT_GT(centre.r, 120) << "the ball in front";
}

// The widest name the field takes, in the name field and in the score table's row, and the widest
// score: every pixel they change lies inside their own rectangles.
TEST(WinScreenTexts, WidestNameAndScoreStayInsideTheirBoxes) {
    constexpr int kW = 1280, kH = 720;
    testing_support::TestWorld tw({.screenSize = {kW, kH}, .appScenes = false});
    engine::World& w = tw.world();
    w.registerScene("Game9_Math",
                    [](engine::World& world) { app::addWinLayer(world, {.winScore = true}); });
    app::WinScript::SCORE = 100000;  // a new high score: the name dialog opens
    tw.load("Game9_Math");
    engine::Object& layer = *w.find("WinCanvas")->find("WinLayer");
    layer.setActive(true);
    tw.advance(5.1f);
    app::WinScript& win = *layer.get<app::WinScript>();
    ASSERT_TRUE(win.dialogSaveScore->activeInHierarchy());
    engine::Text* texts[] = {win.dialogTxtNameInput, win.array_hscore_name[0],
                             win.array_hscore_score[0]};
    const std::string wide[] = {std::string(16, 'W'), std::string(16, 'W'), "2147483647"};

    platform::Offscreen target(kW, kH);
    platform::Fonts fonts;
    platform::TextPictures pictures(fonts);
    platform::Renderer renderer(target.renderer(), pictures);
    auto pixels = [&] {
        SDL_RenderFlush(target.renderer());
        const SDL_Surface* s = target.surface();
        std::vector<Uint32> copy(std::size_t(s->w) * s->h);
        for (int y = 0; y < s->h; ++y)
            std::memcpy(&copy[std::size_t(y) * s->w],
                        static_cast<const Uint8*>(s->pixels) + y * s->pitch, std::size_t(s->w) * 4);
        return copy;
    };
    for (engine::Text* t : texts) t->text.clear();
    win.campoTexto->setText("");
    // The first frame makes the pictures' copies at their sizes; the next one settles on them.
    renderer.render(w);
    renderer.render(w);
    std::vector<Uint32> empty = pixels();
    win.campoTexto->setText(wide[0]);
    for (int i = 0; i < 3; ++i) texts[i]->text = wide[i];
    renderer.render(w);
    std::vector<Uint32> filled = pixels();

    // Screen rectangles (y down) of the texts, a pixel wider for the
    // edges' blending.
    std::vector<SDL_Rect> boxes;
    for (engine::Text* t : texts) {
        engine::Bounds b = t->rect()->worldBounds();
        boxes.push_back({int(std::floor(b.min.x)) - 1, int(std::floor(kH - b.max.y)) - 1,
                         int(std::ceil(b.max.x - b.min.x)) + 2,
                         int(std::ceil(b.max.y - b.min.y)) + 2});
    }
    std::vector<int> inside(boxes.size());
    int outside = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (empty[std::size_t(y) * kW + x] == filled[std::size_t(y) * kW + x]) continue;
            SDL_Point p{x, y};
            bool in = false;
            for (std::size_t i = 0; i < boxes.size(); ++i)
                if (SDL_PointInRect(&p, &boxes[i])) in = true, ++inside[i];
            outside += !in;
        }
    EXPECT_EQ(outside, 0) << "changed pixels outside the texts' boxes";
    for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_GT(inside[i], 100) << "text " << i;
    app::WinScript::SCORE = 0;
}

}  // namespace
