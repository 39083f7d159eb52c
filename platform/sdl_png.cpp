#include "platform/sdl_png.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

namespace {

constexpr std::uint32_t kLargestSide = 16384;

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

}  // namespace

SDL_Surface* decodeSimplePng(std::span<const std::uint8_t> file, bool& opaque) {
    static const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (file.size() < 8 + 25 ||
        !std::equal(std::begin(kSignature), std::end(kSignature), file.data()))
        return nullptr;
    std::uint32_t width = 0, height = 0;
    int bpp = 0;
    std::vector<std::uint8_t> compressed;
    bool ended = false;
    for (std::size_t at = 8; at + 12 <= file.size() && !ended;) {
        std::uint32_t length = be32(&file[at]);
        if (length > file.size() - at - 12) return nullptr;
        const std::uint8_t* type = &file[at + 4];
        const std::uint8_t* data = &file[at + 8];
        bool first = at == 8;
        if (first != (std::memcmp(type, "IHDR", 4) == 0)) return nullptr;
        if (first) {
            if (length != 13) return nullptr;
            width = be32(data);
            height = be32(data + 4);
            int depth = data[8], colour = data[9], interlace = data[12];
            if (depth != 8 || (colour != 2 && colour != 6) || interlace != 0 || data[10] ||
                data[11])
                return nullptr;
            if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide)
                return nullptr;
            bpp = colour == 6 ? 4 : 3;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            compressed.insert(compressed.end(), data, data + length);
        } else if (std::memcmp(type, "tRNS", 4) == 0 || std::memcmp(type, "PLTE", 4) == 0) {
            return nullptr;  // colour-key transparency: the general decoder knows it
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            ended = true;
        }
        at += 12 + std::size_t(length);
    }
    if (!ended || compressed.empty()) return nullptr;

    std::size_t size = std::size_t(height) * (std::size_t(width) * bpp + 1);
    std::unique_ptr<std::uint8_t[]> raw(new std::uint8_t[size]);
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
