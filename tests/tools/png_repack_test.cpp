/*
 * Checks that repacking a PNG keeps its pixels, makes the generated pictures smaller as a whole,
 * and refuses damaged input. The pictures are a sample of the built assets. Original and repacked
 * bytes are both decoded through a temporary file and compared pixel by pixel, and the damaged
 * inputs are made by altering copies of one good picture.
 */
#include "web/png_repack.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sdl_picture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

Bytes readFile(const fs::path& file) {
    std::ifstream f(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The pixels of PNG bytes, through the app's own decoder.
std::optional<engine::Pixels> decoded(const Bytes& png) {
    // The process id keeps test processes running side by side from overwriting each other's file.
    // Within one process the calls follow one another, and each removes its file.
    const fs::path file =
        fs::temp_directory_path() / ("tumbleroo-repack-" + std::to_string(getpid()) + ".png");
    // The unnamed stream closes at the end of this statement, so the bytes are on file before they
    // are read back.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    std::string why;
    std::optional<engine::Pixels> pixels = platform::readPixels(file, why);
    fs::remove(file);
    return pixels;
}

bool opaque(const engine::Pixels& pixels) {
    // The top byte of each pixel is its alpha; a single value below 0xFF makes the picture not
    // opaque.
    return std::all_of(pixels.data.begin(), pixels.data.end(),
                       [](std::uint32_t argb) { return argb >> 24 == 0xFF; });
}

// A spread of the generated pictures (backgrounds, jigsaw pictures and pieces, icons), with an
// opaque one among them, smallest first.
std::vector<fs::path> somePictures() {
    std::vector<fs::path> all;
    for (const auto& entry : fs::recursive_directory_iterator(TUMBLEROO_BUILD_ASSETS))
        if (entry.path().extension() == ".png") all.push_back(entry.path());
    // Directory order is unspecified; sorting by path makes the sample the same on each run over
    // the same assets.
    std::sort(all.begin(), all.end());
    std::vector<fs::path> some;
    // Taking one in 89 keeps the test short: 900 pictures would give 11, at indices 0, 89 and so
    // on up to 890.
    for (std::size_t i = 0; i < all.size(); i += 89) some.push_back(all[i]);
    // The sample may happen to hold no opaque picture, so the first one by path is added. It may
    // then be listed twice, which only repeats a check.
    for (const fs::path& file : all) {
        std::string why;
        std::optional<engine::Pixels> pixels = platform::readPixels(file, why);
        if (pixels && opaque(*pixels)) {
            some.push_back(file);
            break;
        }
    }
    std::sort(some.begin(), some.end(),
              [](const auto& a, const auto& b) { return fs::file_size(a) < fs::file_size(b); });
    return some;
}

TEST(PngRepack, KeepsEveryPixelAndShrinksTheGeneratedPictures) {
    std::uintmax_t before = 0, after = 0;
    int withoutAlpha = 0;
    for (const fs::path& file : somePictures()) {
        const Bytes original = readFile(file);
        std::optional<Bytes> repacked = repackPng(original);
        ASSERT_TRUE(repacked) << file;
        // a is fully initialised before b, so the two decodes can share one file name.
        std::optional<engine::Pixels> a = decoded(original), b = decoded(*repacked);
        ASSERT_TRUE(a && b) << file;
        EXPECT_EQ(a->width, b->width) << file;
        EXPECT_EQ(a->height, b->height) << file;
        EXPECT_TRUE(a->data == b->data) << file;
        // An opaque picture loses its alpha channel (colour type 2, RGB).
        EXPECT_EQ((*repacked)[25] == 2, opaque(*a)) << file;
        withoutAlpha += (*repacked)[25] == 2;
        before += original.size();
        after += repacked->size();
    }
    // Only the total has to shrink; a single picture may grow.
    EXPECT_LT(after, before);
    // Without an opaque picture in the sample the colour type check would never see its RGB case.
    EXPECT_GT(withoutAlpha, 0);
}

TEST(PngRepack, RefusesWhatItCannotRead) {
    // The smallest picture is enough, and it must repack as it stands, or the refusals below would
    // prove nothing.
    const Bytes good = readFile(somePictures().front());
    ASSERT_TRUE(repackPng(good));
    Bytes cut(good.begin(), good.begin() + std::ptrdiff_t(good.size() / 2));
    // Pixel data that is not zlib at all stands for any damage inside it.
    Bytes notZlib = good;
    const auto idat = std::search(notZlib.begin(), notZlib.end(), "IDAT", "IDAT" + 4);
    ASSERT_NE(idat, notZlib.end());
    // Overwrites the first eight data bytes, just past the four letters of the chunk type. A zlib
    // stream has 8 in the low half of its first byte, and 0xFF has 15.
    std::fill(idat + 4, idat + 12, 0xFF);
    Bytes interlaced = good;
    // 8 bytes of signature, 8 of chunk length and type, then 12 into IHDR, after width, height,
    // depth, colour type, compression and filter: byte 28.
    interlaced[8 + 8 + 12] = 1;  // IHDR's interlace byte
    Bytes notPng = good;
    notPng[1] = 'Q';
    for (const Bytes* damaged : {&cut, &notZlib, &interlaced, &notPng})
        EXPECT_FALSE(repackPng(*damaged));
}

}  // namespace
