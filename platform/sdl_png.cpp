#include "platform/sdl_png.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/utf8.h"
#include "platform/picture_file.h"

namespace platform {

namespace {

std::uint32_t be32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// The Paeth predictor, written so the compiler can pick without branching.
inline int paeth(int a, int b, int c) {
    int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    int ab = pb < pa ? b : a;
    return pc < std::min(pa, pb) ? c : ab;
}

// Calls f(0) ... f(bpp - 1), unrolled, so per-channel state stays in registers.
template <int bpp, class F>
inline void eachChannel(F&& f) {
    [&]<int... k>(std::integer_sequence<int, k...>) {
        (f(k), ...);
    }
    (std::make_integer_sequence<int, bpp>{});
}

// Undoes one row's filter in place; prev is the row above, already unfiltered (zeros for the
// first row). The left neighbour is kept in registers: reading it back from memory would make
// every byte wait for the store before it.
template <int bpp>
bool unfilter(int type, std::uint8_t* __restrict row, const std::uint8_t* __restrict prev,
              std::size_t n) {
    int left[bpp] = {}, upLeft[bpp] = {};
    switch (type) {
        case 0:
            return true;
        case 1:
            for (std::size_t i = 0; i < n; i += bpp)
                eachChannel<bpp>([&](int k) { row[i + k] = std::uint8_t(left[k] += row[i + k]); });
            return true;
        case 2:
            for (std::size_t i = 0; i < n; ++i) row[i] = std::uint8_t(row[i] + prev[i]);
            return true;
        case 3:
            for (std::size_t i = 0; i < n; i += bpp)
                eachChannel<bpp>([&](int k) {
                    left[k] = (row[i + k] + (left[k] + prev[i + k]) / 2) & 255;
                    row[i + k] = std::uint8_t(left[k]);
                });
            return true;
        case 4:
            for (std::size_t i = 0; i < n; i += bpp)
                eachChannel<bpp>([&](int k) {
                    int up = prev[i + k];
                    left[k] = (row[i + k] + paeth(left[k], up, upLeft[k])) & 255;
                    upLeft[k] = up;
                    row[i + k] = std::uint8_t(left[k]);
                });
            return true;
        default:
            return false;
    }
}

// Undoes the filters of rows inflated into the end of pixels (their size) and writes them out as
// ARGB from its start. A row out ends no later than the next row in begins, so the rows need no
// buffer of their own: each is unfiltered in a copy, beside the row above it.
template <int bpp>
bool decodeRows(std::uint8_t* pixels, std::size_t size, std::uint32_t width, std::uint32_t height) {
    std::size_t stride = std::size_t(width) * bpp;
    const std::uint8_t* raw = pixels + size - height * (stride + 1);
    std::vector<std::uint8_t> rows(2 * stride);
    std::uint8_t* row = rows.data();
    std::uint8_t* prev = row + stride;
    for (std::uint32_t y = 0; y < height; ++y, raw += stride + 1) {
        std::memcpy(row, raw + 1, stride);
        if (!unfilter<bpp>(raw[0], row, prev, stride)) return false;
        auto* out = reinterpret_cast<Uint32*>(pixels + std::size_t(y) * width * 4);
        const std::uint8_t* p = row;
        for (std::uint32_t x = 0; x < width; ++x, p += bpp)
            out[x] =
                Uint32(bpp == 4 ? p[3] : 255) << 24 | Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2];
        std::swap(row, prev);
    }
    return true;
}

// Calls f(type, data) for each chunk of a checked PNG, up to the end chunk.
template <class F>
void eachChunk(std::span<const std::uint8_t> file, F&& f) {
    for (std::size_t at = 8; at + 12 <= file.size();) {
        std::uint32_t length = be32(&file[at]);
        std::string_view type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        f(type, file.subspan(at + 8, length));
        if (type == "IEND") return;
        at += 12 + std::size_t(length);
    }
}

}  // namespace

std::string checkPng(std::span<const std::uint8_t> file, PngHeader& header) {
    if (!looksLikePng(file)) return "not a PNG file";
    bool ended = false, colourKey = false;
    for (std::size_t at = 8; !ended;) {
        if (at + 12 > file.size()) return "the file ends before the end chunk";
        std::uint32_t length = be32(&file[at]);
        std::string_view type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        auto refused = [&](const char* why) {
            return "chunk \"" + engine::escapedText(type) + "\"" + why;
        };
        if (length > file.size() - at - 12) return refused(" runs past the end of the file");
        const std::uint8_t* data = &file[at + 8];
        if (be32(data + length) != libdeflate_crc32(0, &file[at + 4], 4 + std::size_t(length)))
            return refused(" has the wrong CRC");
        bool first = at == 8;
        if (first != (type == "IHDR")) return "the header chunk is not first";
        if (first) {
            if (length != 13) return "a header chunk of the wrong length";
            header.width = be32(data);
            header.height = be32(data + 4);
            if (std::string why = checkPictureSize(header.width, header.height); !why.empty())
                return why;
            int depth = data[8], colour = data[9], interlace = data[12];
            if (data[10] != 0 || data[11] != 0 || interlace > 1)
                return "an unknown compression, filter or interlace method";
            header.simple = depth == 8 && (colour == 2 || colour == 6) && interlace == 0;
            header.alpha = colour == 6;
        }
        colourKey = colourKey || type == "tRNS" || type == "PLTE";
        ended = type == "IEND";
        at += 12 + std::size_t(length);
    }
    // Colour-key transparency: the general decoder knows it.
    header.simple = header.simple && !colourKey;
    return "";
}

SDL_Surface* decodeSimplePng(std::span<const std::uint8_t> file, bool& opaque) {
    PngHeader header;
    if (!checkPng(file, header).empty() || !header.simple) return nullptr;
    std::uint32_t width = header.width, height = header.height;
    int bpp = header.alpha ? 4 : 3;
    std::vector<std::uint8_t> compressed;
    eachChunk(file, [&](std::string_view type, std::span<const std::uint8_t> data) {
        if (type == "IDAT") compressed.insert(compressed.end(), data.begin(), data.end());
    });
    if (compressed.empty()) return nullptr;

    // One block for the inflated rows and the pixels (decodeRows): fresh memory costs more to
    // touch the first time than the decoding itself.
    std::size_t inflated = std::size_t(height) * (std::size_t(width) * bpp + 1);
    std::size_t size = std::max(inflated, std::size_t(height) * width * 4);
    std::unique_ptr<std::uint8_t, void (*)(void*)> pixels(
        static_cast<std::uint8_t*>(SDL_malloc(size)), SDL_free);
    if (!pixels) return nullptr;
    std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater || libdeflate_zlib_decompress(inflater.get(), compressed.data(),
                                                compressed.size(), pixels.get() + size - inflated,
                                                inflated, nullptr) != LIBDEFLATE_SUCCESS)
        return nullptr;
    bool ok = bpp == 4 ? decodeRows<4>(pixels.get(), size, width, height)
                       : decodeRows<3>(pixels.get(), size, width, height);
    SDL_Surface* s =
        ok ? SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), int(width), int(height), 32,
                                                int(width) * 4, SDL_PIXELFORMAT_ARGB8888)
           : nullptr;
    if (!s) return nullptr;
    // The surface owns the block from here: SDL frees it with the surface.
    s->flags &= ~Uint32(SDL_PREALLOC);
    pixels.release();
    opaque = bpp == 3;
    return s;
}

}  // namespace platform
