/*
 * Checks the PNG decoder and the loading of picture files against PNGs built byte by byte. Small
 * helpers write big-endian numbers and chunks with their CRC, and makePng() joins them into a
 * whole file. One group of tests compares decodeSimplePng() with SDL_image pixel by pixel, then
 * feeds it cut and altered files. The other fills a temporary folder with damaged pictures and
 * loads them through the headless and the window backend. A failure met only while decoding
 * reaches the log through writeReports(), so those tests ask for the surface first and read the
 * log afterwards.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <libdeflate.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/resources.h"
#include "platform/headless_backend.h"
#include "platform/reports.h"
#include "platform/sdl_backend.h"
#include "platform/sdl_libraries.h"
#include "platform/sdl_picture.h"
#include "platform/sdl_png.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends v most significant byte first, as PNG stores its numbers: 0x01020304 becomes 01 02 03
// 04.
void put32(Bytes& out, std::uint32_t v) {
    for (int shift : {24, 16, 8, 0}) out.push_back(std::uint8_t(v >> shift));
}

// Overwrites four bytes in place without growing out, so at + 3 must already lie inside it.
void put32At(Bytes& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = std::uint8_t(v >> (24 - 8 * i));
}

// The length counts the data alone, while the CRC covers the type and the data but not the length.
// A test can therefore change a chunk's length and leave its CRC matching. Only the first four
// characters of type are used.
void chunk(Bytes& out, const char* type, const Bytes& data) {
    put32(out, std::uint32_t(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32(out, libdeflate_crc32(0, body.data(), body.size()));
}

// A PNG whose rows are the given filter bytes followed by random (already filtered) data.
Bytes makePng(std::uint32_t w, std::uint32_t h, int colour, const std::vector<int>& filters,
              unsigned seed = 1) {
    int bpp = colour == 6 ? 4 : 3;
    // The fixed seed gives the same bytes on every run, so a failing case can be repeated.
    std::mt19937 random(seed);
    Bytes raw;
    for (std::uint32_t y = 0; y < h; ++y) {
        // The filter list repeats down the rows: with {4, 1}, rows 0 and 2 use filter 4, rows 1
        // and 3 filter 1. A value such as 5, which PNG does not define, gives a well-formed file
        // whose pixels cannot be decoded.
        raw.push_back(std::uint8_t(filters[y % filters.size()]));
        for (std::uint32_t i = 0; i < w * bpp; ++i) raw.push_back(std::uint8_t(random()));
    }
    // Random bytes hardly compress, so the buffer starts at libdeflate's upper bound and is cut to
    // the length really written.
    Bytes z(libdeflate_zlib_compress_bound(nullptr, raw.size()) + 64);
    libdeflate_compressor* c = libdeflate_alloc_compressor(6);
    z.resize(libdeflate_zlib_compress(c, raw.data(), raw.size(), z.data(), z.size()));
    libdeflate_free_compressor(c);

    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes ihdr;
    put32(ihdr, w);
    put32(ihdr, h);
    // Bit depth 8, the colour type, then compression, filter method and interlace, all 0.
    ihdr.insert(ihdr.end(), {8, std::uint8_t(colour), 0, 0, 0});
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    return png;
}

// Gives the reference pixels, or null when SDL_image is not available or refuses the file. The
// caller frees the surface.
SDL_Surface* decodeWithSdlImage(const Bytes& png) {
    const platform::libraries::Image* image = platform::libraries::image();
    SDL_Surface* s =
        image ? image->Load_RW(SDL_RWFromConstMem(png.data(), int(png.size())), 1) : nullptr;
    if (!s) return nullptr;
    // Brought to 32-bit ARGB, because samePixels() compares raw bytes and takes four of them for
    // each pixel.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

// Goes row by row over w * 4 bytes, as the two surfaces may have different pitches and the padding
// after a row means nothing.
bool samePixels(SDL_Surface* a, SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h) return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<std::uint8_t*>(a->pixels) + y * a->pitch,
                        static_cast<std::uint8_t*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
            return false;
    return true;
}

TEST(SimplePng, DecodesLikeSdlImageForEveryFilter) {
    struct Case {
        int colour;
        std::vector<int> filters;
    };
    // Each filter also runs alone so that it meets the first row, where PNG takes the missing row
    // above as zeros. The mixed lists make rows build on a row that used another filter.
    const Case cases[] = {
        {2, {0}}, {2, {1}}, {2, {2}}, {2, {3}}, {2, {4}}, {2, {4, 3, 2, 1, 0}},
        {6, {0}}, {6, {1}}, {6, {2}}, {6, {3}}, {6, {4}}, {6, {3, 4, 0, 2, 1}},
    };
    // One column too: its rows in and out are nearly the same length, in one block.
    for (std::uint32_t width : {61u, 1u})
        for (const Case& c : cases) {
            // At width 1 a row is 4 bytes in for RGB or 5 for RGBA, with its filter byte, and 4
            // bytes out.
            Bytes png = makePng(width, 37, c.colour, c.filters);
            bool opaque = false;
            SDL_Surface* ours = platform::decodeSimplePng(png, opaque);
            SDL_Surface* theirs = decodeWithSdlImage(png);
            ASSERT_TRUE(ours && theirs) << "colour " << c.colour << " filter " << c.filters[0];
            EXPECT_TRUE(samePixels(ours, theirs))
                << width << " wide, colour " << c.colour << " filter " << c.filters[0];
            // Colour type 2 has no alpha channel, so only those pictures count as opaque.
            EXPECT_EQ(opaque, c.colour == 2);
            SDL_FreeSurface(ours);
            SDL_FreeSurface(theirs);
        }
}

TEST(SimplePng, RefusesWhatItCannotReadWithoutReadingPastTheEnd) {
    const Bytes good = makePng(9, 4, 6, {4, 1});
    auto decodes = [](const Bytes& png) {
        bool opaque = false;
        SDL_Surface* s = platform::decodeSimplePng(png, opaque);
        SDL_FreeSurface(s);
        return s != nullptr;
    };
    // Without this, the refusals below would prove nothing.
    ASSERT_TRUE(decodes(good));
    // Tries every shorter length, from an empty file to one lacking only the last byte of IEND's
    // CRC. Each is a vector of its own, so the bytes cut off do not follow it in memory.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(decodes(Bytes(good.begin(), good.begin() + n))) << "cut at " << n;

    // Changes one byte in a copy, so the cases don't add up. Offset 16 is the high byte of the
    // width and 19 its low byte, here 9. The header chunk ends at 32, so 33 is the high byte of
    // IDAT's length.
    auto patched = [&](std::size_t at, std::uint8_t value) {
        Bytes b = good;
        b[at] = value;
        return b;
    };
    // IHDR's data starts at 16: width, height, depth, colour type, compression, filter, interlace.
    const std::pair<std::string, Bytes> damaged[] = {
        {"zero width", patched(19, 0)},    {"huge width", patched(16, 0x7f)},
        {"16-bit depth", patched(24, 16)}, {"palette colour", patched(25, 3)},
        {"interlaced", patched(28, 1)},    {"chunk longer than the file", patched(33, 0x7f)},
        {"not a PNG", patched(1, 'X')},    {"unknown filter", makePng(9, 4, 6, {5})},
    };
    for (const auto& [name, png] : damaged) EXPECT_FALSE(decodes(png)) << name;
}

// A PNG's header chunk saying width x height, its CRC right, then a little pixel data.
Bytes pngClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes png = makePng(9, 4, 2, {0});
    put32At(png, 16, width);
    put32At(png, 20, height);
    // The CRC covers the 4 type bytes and 13 data bytes from offset 12, and is stored at 29. It is
    // made again so that the claimed size, not a wrong CRC, is what gets the file refused.
    put32At(png, 29, libdeflate_crc32(0, &png[12], 17));
    return png;
}

// A folder of damaged pictures, made for the test and removed after it.
struct PictureFolder {
    // The process id keeps test processes running at the same time out of each other's folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tumbleroo-pictures-" + std::to_string(getpid()));
    PictureFolder() {
        std::filesystem::create_directories(dir);
        const Bytes good = makePng(9, 4, 6, {4, 1});
        write("good.png", good);
        write("bad-filter.png", makePng(9, 4, 6, {5}));  // a sound layout, pixels that are not
        // A text chunk after the header whose length runs far past the end of the file.
        Bytes longChunk(good.begin(), good.begin() + 33);
        chunk(longChunk, "tEXt", {'a', 0, 'b'});
        // Offset 33 is the length of the text chunk just added: it now claims 1 MiB instead of 3
        // bytes.
        put32At(longChunk, 33, 1 << 20);
        longChunk.insert(longChunk.end(), good.begin() + 33, good.end());
        write("long-chunk.png", longChunk);
        Bytes badCrc = good;
        // IDAT's data starts at 41, after its length and type. The stored CRC stays as it was and
        // no longer matches.
        badCrc[45] ^= 0x55;  // in IDAT's data
        write("bad-crc.png", badCrc);
        write("wide.png", pngClaiming(16384, 16384));
        // Both sides are under the 8192 limit that wide.png breaks, but 64 million pixels are too
        // many together.
        write("many-pixels.png", pngClaiming(8000, 8000));
        write("text.png", Bytes{'h', 'e', 'l', 'l', 'o'});
        write("empty.png", {});
        // A JPEG's start of frame: 20000 x 20000.
        write("wide-jpeg.jpg", Bytes{0xFF, 0xD8, 0xFF, 0xC0, 0, 11, 8, 0x4E, 0x20, 0x4E, 0x20, 1, 1,
                                     0x11, 0, 0xFF, 0xD9});
        write("big.png", good);
        // The cast matters: 2 << 30 does not fit an int.
        std::filesystem::resize_file(dir / "big.png", std::uintmax_t(2) << 30);  // sparse
        // On Linux this opens, but reading from its start fails because nothing is mapped at
        // address 0.
        std::filesystem::create_symlink("/proc/self/mem", dir / "unreadable.png");
    }
    ~PictureFolder() {
        // With an error code, a failed removal does not throw out of the destructor. The symlink
        // itself is removed, not what it points to.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void write(const std::string& name, const Bytes& bytes) {
        // The temporary stream is closed at the end of the statement, so the file is complete when
        // the constructor goes on to resize it.
        std::ofstream(dir / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
};

TEST(PictureFiles, WhatCannotBeDecodedIsSkippedWithOneLogLineSayingWhy) {
    PictureFolder folder;
    platform::HeadlessBackend backend([] { return 0.0; });
    engine::Log log(false);
    engine::Resources resources(backend, log, folder.dir);
    ASSERT_TRUE(resources.texture("good"));
    const std::pair<const char*, const char*> cases[] = {
        {"long-chunk", "past the end"},
        {"bad-crc", "CRC"},
        {"wide", "8192"},
        {"many-pixels", "pixels"},
        {"text", "not a PNG or JPEG"},
        {"empty", "empty"},
        {"wide-jpeg", "8192"},
        {"big", "larger than 64 MiB"},
        {"unreadable", "read error"},
    };
    for (const auto& [name, why] : cases) {
        std::size_t before = log.entries().size();
        EXPECT_EQ(resources.texture(name), nullptr) << name;
        // Has to stop the test on failure, since back() below needs an entry.
        ASSERT_EQ(log.entries().size(), before + 1) << name;
        const std::string& line = log.entries().back().text;
        EXPECT_NE(line.find(name), std::string::npos) << line;
        EXPECT_NE(line.find(why), std::string::npos) << line;
    }
}

// Without a screen the pixels may never be wanted: a picture is decoded when first drawn, and
// only then is a failure in its pixels found.
TEST(PictureFiles, HeadlessDecodesAPictureOnlyWhenItIsFirstDrawn) {
    PictureFolder folder;
    platform::HeadlessBackend backend([] { return 0.0; });
    engine::Log log(false);
    engine::Resources resources(backend, log, folder.dir);
    auto bad = resources.texture("bad-filter");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->width, 9);
    EXPECT_EQ(bad->height, 4);
    EXPECT_TRUE(log.entries().empty());
    // This first call runs the decode, which fails. The log gets its line only from writeReports()
    // below.
    EXPECT_EQ(platform::Picture::of(*bad)->surface(), nullptr);
    platform::writeReports(log);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_NE(log.entries()[0].text.find("bad-filter.png skipped: damaged pixel data"),
              std::string::npos)
        << log.entries()[0].text;
    SDL_Surface* good = platform::Picture::of(*resources.texture("good"))->surface();
    ASSERT_TRUE(good);
    EXPECT_EQ(good->w, 9);
}

// In the window the decoding is done in the background: it ends too, and says why once, in the
// app's log (and so the dump).
TEST(PictureFiles, ABackgroundDecodeOfADamagedPictureEndsWithOneLogLine) {
    PictureFolder folder;
    platform::SdlBackend backend([] { return 0.0; }, {0, 0});
    std::string error;
    // Called on the backend directly, with the full file name. The same file gives no texture at
    // all through the headless backend above; here the intact header is enough to return one with
    // its size.
    auto texture = backend.loadTexture(folder.dir / "long-chunk.png", error);
    ASSERT_TRUE(texture) << "the header is fine: decoded in the background";
    EXPECT_EQ(texture->width, 9);
    // The log is checked right after this, so the call has to last until the background decode has
    // ended.
    EXPECT_EQ(platform::Picture::of(*texture)->surface(), nullptr);
    engine::Log log(false);
    platform::writeReports(log);
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log.entries()[0].text.find("long-chunk.png skipped: chunk"), std::string::npos)
        << log.entries()[0].text;
    EXPECT_NE(log.entries()[0].text.find("past the end"), std::string::npos);
}

}  // namespace
