/*
 * Checks a first picture that is drawn ahead of the window's renderer and then copied into the
 * window. Each test loads a scene, builds the first frame at a chosen size and compares the
 * window's surface with what it should hold: the renderer's own pixels when the sizes match, the
 * old content when they do not. One test also checks that scaled copies of pictures are ready at
 * the sizes the frame uses.
 */
#include "platform/first_frame.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "platform/fonts.h"
#include "platform/renderer.h"
#include "platform/sdl_picture.h"
#include "tests/support/test_world.h"

namespace {

constexpr int kWidth = 320, kHeight = 240;

std::vector<Uint8> pixelsOf(SDL_Surface* s) {
    std::vector<Uint8> out;
    for (int y = 0; y < s->h; ++y) {
        // Copies only the visible four bytes a pixel and leaves out padding at the end of a row,
        // whose content could differ between equal pictures.
        auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        out.insert(out.end(), row, row + s->w * 4);
    }
    return out;
}

// A window of SDL's dummy video driver with the software renderer, as the app has without a GPU.
class FirstFrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, 0);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        // gtest runs this even when SetUp stopped at a failed assertion, so either pointer may
        // still be null.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    testing_support::TestWorld tw_{{.screenSize = {kWidth, kHeight}}};
    platform::Fonts fonts_;
    platform::TextPictures texts_{fonts_};
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

TEST_F(FirstFrameTest, TheWindowShowsWhatItsOwnRendererWouldDraw) {
    tw_.world().loadSceneNow("MainMenu");
    tw_.world().runStarts();
    platform::FirstFrame first(tw_.world(), texts_, {kWidth, kHeight}, 1.f / 60);
    // Building the first frame runs one frame of the world itself; the test has run only the
    // scene's starts.
    EXPECT_EQ(tw_.world().time.frameCount, 1);

    platform::Renderer own(renderer_, texts_);
    own.render(tw_.world());
    SDL_RenderFlush(renderer_);
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    std::vector<Uint8> drawn = pixelsOf(screen);
    // Blanked so that the comparison below cannot succeed on pixels left by the renderer's own
    // drawing.
    std::memset(screen->pixels, 0, std::size_t(screen->pitch) * screen->h);

    ASSERT_TRUE(first.copyInto(window_, renderer_));
    EXPECT_TRUE(pixelsOf(screen) == drawn);
}

// The album's grid sizes its cards on its first update, after the scene's starts: the sizes its
// pictures are expected at are those the first frame draws, so that the copies made ahead serve.
TEST_F(FirstFrameTest, PicturesAreExpectedAtTheSizesTheFrameDrawsThem) {
    tw_.world().loadSceneNow("Game1_Menu");
    tw_.world().runStarts();
    platform::FirstFrame first(tw_.world(), texts_, {kWidth, kHeight}, 1.f / 60);
    // A card and a picture nested inside it, so both the grid's sizing and what follows from it
    // are covered.
    for (const char* path : {"Canvas/ScrollView/Groups/Group-0/Shape-1",
                             "Canvas/ScrollView/Groups/Group-0/Shape-1/Content/A-Letter/Track"}) {
        SCOPED_TRACE(path);
        engine::Object* o = tw_.find(path);
        ASSERT_NE(o, nullptr);
        const engine::Image* image = o->get<engine::Image>();
        ASSERT_TRUE(image && image->texture);
        engine::Bounds b = o->rect()->worldBounds();
        // Square pictures, drawn in the largest square their rectangle holds.
        int side = int(std::min(b.max.x - b.min.x, b.max.y - b.min.y));
        platform::Picture* picture = platform::Picture::of(*image->texture);
        // A null result means no copy was waiting at this exact size. The caller owns the surface
        // it gets and frees it below.
        SDL_Surface* fitted = picture->takeFitted(side, side);
        EXPECT_NE(fitted, nullptr) << "expected at " << side;
        SDL_FreeSurface(fitted);
    }
}

TEST_F(FirstFrameTest, AWindowOfAnotherSizeIsLeftAsItIs) {
    tw_.world().loadSceneNow("MainMenu");
    // Half the window's width, so the picture does not fit.
    platform::FirstFrame first(tw_.world(), texts_, {kWidth / 2, kHeight}, 1.f / 60);
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    // A known fill makes a partial copy visible: the call must refuse before it writes anything.
    std::memset(screen->pixels, 7, std::size_t(screen->pitch) * screen->h);
    std::vector<Uint8> before = pixelsOf(screen);

    EXPECT_FALSE(first.copyInto(window_, renderer_));
    EXPECT_TRUE(pixelsOf(screen) == before);
}

}  // namespace
