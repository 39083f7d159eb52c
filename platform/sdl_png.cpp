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

template <int bpp>
bool decodeRows(std::uint8_t* raw, std::uint32_t width, std::uint32_t height, SDL_Surface* s) {
    std::size_t stride = std::size_t(width) * bpp;
    std::vector<std::uint8_t> zeros(stride);
    const std::uint8_t* prev = zeros.data();
    for (std::uint32_t y = 0; y < height; ++y) {
        std::uint8_t* row = raw + y * (stride + 1);
        if (!unfilter<bpp>(row[0], row + 1, prev, stride)) return false;
        prev = row + 1;
        auto* out = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(s->pixels) +
                                              std::size_t(y) * s->pitch);
        const std::uint8_t* p = row + 1;
        for (std::uint32_t x = 0; x < width; ++x, p += bpp)
            out[x] =
                Uint32(bpp == 4 ? p[3] : 255) << 24 | Uint32(p[0]) << 16 | Uint32(p[1]) << 8 | p[2];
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

    std::size_t size = std::size_t(height) * (std::size_t(width) * bpp + 1);
    std::unique_ptr<std::uint8_t[]> raw(new (std::nothrow) std::uint8_t[size]);
    if (!raw) return nullptr;
    std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater ||
        libdeflate_zlib_decompress(inflater.get(), compressed.data(), compressed.size(), raw.get(),
                                   size, nullptr) != LIBDEFLATE_SUCCESS)
        return nullptr;

    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, int(width), int(height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    bool ok = bpp == 4 ? decodeRows<4>(raw.get(), width, height, s)
                       : decodeRows<3>(raw.get(), width, height, s);
    if (!ok) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    opaque = bpp == 3;
    return s;
}

}  // namespace platform
