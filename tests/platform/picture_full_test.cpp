#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "platform/sdl_picture.h"

namespace {

// The goose board: bigger than a small screen both ways, so it is kept at a size covering it.
const std::string kBoard = std::string(TUMBLEROO_BUILD_ASSETS) + "/Textures/Game4_Oca/tablero.png";

SDL_Surface* waitForAll(platform::Picture& picture, int width) {
    SDL_Surface* all = nullptr;
    while (!(all = picture.fullSurfaceIfReady(width))) std::this_thread::yield();
    return all;
}

// A picture kept smaller that a camera brings close is read again whole off the frame: the
// frame asking for it goes on with what there is.
TEST(PictureReadAgain, EveryPixelComesFromADecodingThreadAlsoAfterARelease) {
    for (bool released : {false, true}) {
        SCOPED_TRACE(released ? "released" : "kept");
        std::string error;
        auto texture = platform::Picture::load(kBoard, platform::Picture::Decode::InBackground,
                                               error, {320, 240});
        ASSERT_TRUE(texture) << error;
        platform::Picture& picture = *platform::Picture::of(*texture);
        ASSERT_LT(picture.surface()->w, texture->width);
        if (released) picture.releasePixels();
        SDL_Surface* all = waitForAll(picture, texture->width);
        EXPECT_EQ(all->w, texture->width);
        EXPECT_EQ(all->h, texture->height);
        EXPECT_EQ(picture.surface(), all);
        EXPECT_EQ(picture.fullSurfaceIfReady(texture->width), all);
    }
}

// A picture let go while its pixels are read again frees them once they are there.
TEST(PictureReadAgain, APictureGoneMeanwhileLeavesNothingBehind) {
    std::string error;
    auto texture =
        platform::Picture::load(kBoard, platform::Picture::Decode::InBackground, error, {320, 240});
    ASSERT_TRUE(texture) << error;
    EXPECT_EQ(platform::Picture::of(*texture)->fullSurfaceIfReady(texture->width), nullptr);
    texture.reset();
}

// While decodes are held for the first frame, a picture it draws that was not asked for soon
// (a camera's) is decoded by the thread drawing it, one asked for soon by a decoding thread, and
// one let go before the release leaves nothing behind.
TEST(PictureDecodesHeld, NoPictureWaitsForTheRelease) {
    auto load = [] {
        std::string error;
        auto t = platform::Picture::load(kBoard, platform::Picture::Decode::InBackground, error,
                                         {320, 240});
        EXPECT_TRUE(t) << error;
        return t;
    };
    platform::Picture::holdDecodes();
    auto drawn = load(), soon = load(), gone = load();
    platform::Picture::of(*soon)->decodeSoon();
    EXPECT_NE(platform::Picture::of(*drawn)->surface(), nullptr);
    EXPECT_NE(platform::Picture::of(*soon)->surface(), nullptr);
    gone.reset();
    platform::Picture::releaseDecodes();
    auto later = load();
    EXPECT_NE(platform::Picture::of(*later)->surface(), nullptr);
}

// One a camera shows, expected whole before its decode runs, keeps every pixel of its file
// rather than a copy covering the screen that would have to be read again, also when the UI
// shows it small too.
TEST(PictureDecodesHeld, APictureExpectedWholeIsDecodedWhole) {
    platform::Picture::holdDecodes();
    std::string error;
    auto texture =
        platform::Picture::load(kBoard, platform::Picture::Decode::InBackground, error, {320, 240});
    ASSERT_TRUE(texture) << error;
    platform::Picture& picture = *platform::Picture::of(*texture);
    picture.expectWhole();
    picture.expectDrawnSize(100, 80);
    picture.decodeSoon();
    platform::Picture::releaseDecodes();
    EXPECT_EQ(picture.keptFitted(100, 80), nullptr) << "kept at the small size only";
    EXPECT_EQ(picture.surface()->w, texture->width);
    EXPECT_EQ(picture.surface()->h, texture->height);
}

}  // namespace
