/*
 * Rewrites a PNG so that it takes less room while its pixels stay the same. The chunks are split
 * up, the pixel data is joined, inflated and unfiltered, an alpha channel that is opaque
 * throughout is dropped, and the rows are filtered and deflated again in the way that came out
 * smallest. The other chunks are written back in their old order around a single IDAT. Input that
 * is damaged or of a kind not handled gives nullopt. The result is not compared with the input's
 * size, so that is left to the caller.
 */
#include "web/png_repack.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::uint32_t be32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

void putBe32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

void putChunk(std::vector<std::uint8_t>& out, std::string_view type,
              std::span<const std::uint8_t> body) {
    // The length counts the body alone, while the checksum further down covers the type and the
    // body but not the length.
    putBe32(out, std::uint32_t(body.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), body.begin(), body.end());
    putBe32(out, libdeflate_crc32(0, &out[start], out.size() - start));
}

int paeth(int a, int b, int c) {
    // Picks the neighbour closest to a + b - c. For a = 10, b = 20, c = 15 the estimate is 15, so
    // c wins. Ties must go to a, then b, as PNG decoders settle them in that order.
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// What filter `type` predicts for byte i of a row, given the row above (zeros for the first).
int predict(int type, const std::uint8_t* row, const std::uint8_t* above, std::size_t i,
            std::size_t pixel) {
    // `pixel` is the bytes in a pixel, so a and c are the same channel of the pixel to the left.
    // The first pixel has none and uses 0.
    const int a = i >= pixel ? row[i - pixel] : 0, b = above[i],
              c = i >= pixel ? above[i - pixel] : 0;
    switch (type) {
        case 1:
            return a;
        case 2:
            return b;
        case 3:
            // The sum is an int, so it does not wrap at 256: 200 and 100 average to 150.
            return (a + b) / 2;
        case 4:
            return paeth(a, b, c);
        default:
            return 0;
    }
}

// The rows with a filter byte each: `only` for every row, or (-1) for each row the filter whose
// bytes, taken as signed, sum to the least; the usual guess at what deflates smallest.
std::vector<std::uint8_t> filterRows(const std::vector<std::uint8_t>& pixels, std::size_t rows,
                                     std::size_t rowBytes, std::size_t pixel, int only) {
    std::vector<std::uint8_t> out, zeros(rowBytes, 0);
    out.reserve(rows * (rowBytes + 1));
    for (std::size_t y = 0; y < rows; ++y) {
        const std::uint8_t* row = &pixels[y * rowBytes];
        const std::uint8_t* above = y ? row - rowBytes : zeros.data();
        int best = only;
        std::uint64_t bestCost = UINT64_MAX;
        // Skipped when `only` names a filter, leaving best as given.
        for (int type = 0; only < 0 && type < 5; ++type) {
            std::uint64_t cost = 0;
            // A byte of 3 predicted as 5 is stored as 254 but costs 2, as it stands for -2.
            for (std::size_t i = 0; i < rowBytes; ++i)
                cost += std::abs(std::int8_t(row[i] - predict(type, row, above, i, pixel)));
            // On a tie the lower filter number stays.
            if (cost < bestCost) best = type, bestCost = cost;
        }
        out.push_back(std::uint8_t(best));
        for (std::size_t i = 0; i < rowBytes; ++i)
            out.push_back(std::uint8_t(row[i] - predict(best, row, above, i, pixel)));
    }
    return out;
}

// Packs into the zlib format that IDAT needs. The buffer starts at the worst-case size and is then
// cut to what was used; libdeflate reports 0 on failure, which gives an empty vector.
std::vector<std::uint8_t> deflate(const std::vector<std::uint8_t>& data, int level) {
    std::unique_ptr<libdeflate_compressor, decltype(&libdeflate_free_compressor)> deflater(
        libdeflate_alloc_compressor(level), libdeflate_free_compressor);
    std::vector<std::uint8_t> packed(libdeflate_zlib_compress_bound(deflater.get(), data.size()));
    packed.resize(libdeflate_zlib_compress(deflater.get(), data.data(), data.size(), packed.data(),
                                           packed.size()));
    return packed;
}

// Undoes the filters in place, leaving the rows without their filter bytes; false if damaged.
bool unfilterRows(const std::vector<std::uint8_t>& filtered, std::vector<std::uint8_t>& pixels,
                  std::size_t rows, std::size_t rowBytes, std::size_t pixel) {
    std::vector<std::uint8_t> zeros(rowBytes, 0);
    pixels.resize(rows * rowBytes);
    for (std::size_t y = 0; y < rows; ++y) {
        const std::uint8_t type = filtered[y * (rowBytes + 1)];
        if (type > 4) return false;
        const std::uint8_t* in = &filtered[y * (rowBytes + 1) + 1];
        std::uint8_t* row = &pixels[y * rowBytes];
        const std::uint8_t* above = y ? row - rowBytes : zeros.data();
        // Must run left to right and from the top row down, because predict reads bytes that have
        // already been restored.
        for (std::size_t i = 0; i < rowBytes; ++i)
            row[i] = std::uint8_t(in[i] + predict(type, row, above, i, pixel));
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> repackPng(std::span<const std::uint8_t> png) {
    // 8 bytes of signature and 25 for the IHDR chunk: length, type, 13 bytes of body and checksum.
    if (png.size() < 8 + 25 || std::memcmp(png.data(), kSignature, 8) != 0) return std::nullopt;
    // The chunks, with the pixel data joined up and left out of the list.
    struct Chunk {
        std::string_view type;
        std::span<const std::uint8_t> body;
    };
    std::vector<Chunk> chunks;
    std::vector<std::uint8_t> deflated;
    // The index in chunks that the new IDAT goes in front of. 0 can mean none found, because IHDR
    // has to hold index 0.
    std::size_t pixelDataAt = 0;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = be32(&png[at]);
        // Subtracting from the size, which the loop condition keeps from going below zero, avoids
        // an overflow that adding a huge length could cause.
        if (length > png.size() - at - 12) return std::nullopt;
        Chunk chunk{{reinterpret_cast<const char*>(&png[at + 4]), 4}, png.subspan(at + 8, length)};
        at += 12 + length;
        if (chunk.type == "IDAT") {
            if (!pixelDataAt) pixelDataAt = chunks.size();
            deflated.insert(deflated.end(), chunk.body.begin(), chunk.body.end());
            continue;
        }
        chunks.push_back(chunk);
        if (chunk.type == "IEND") break;
    }
    if (chunks.empty() || chunks[0].type != "IHDR" || chunks[0].body.size() != 13 ||
        chunks.back().type != "IEND" || !pixelDataAt)
        return std::nullopt;
    const std::uint8_t* header = chunks[0].body.data();
    const std::size_t width = be32(header), height = be32(header + 4);
    const int depth = header[8], colour = header[9], interlace = header[12];
    const int channels = colour == 0   ? 1
                         : colour == 2 ? 3
                         : colour == 3 ? 1
                         : colour == 4 ? 2
                         : colour == 6 ? 4
                                       : 0;
    // With at least 8 bits a channel, a pixel is a whole number of bytes, which the filters here
    // count on. Interlaced files store their rows in several passes, which this single pass over
    // the rows does not handle.
    if (channels == 0 || (depth != 8 && depth != 16) || interlace != 0 || width == 0 ||
        height == 0 || width > (1 << 15) || height > (1 << 15))
        return std::nullopt;
    // An 8-bit RGBA picture 100 wide has pixel = 4 and rowBytes = 400.
    std::size_t pixel = std::size_t(channels) * depth / 8, rowBytes = width * pixel;

    std::vector<std::uint8_t> filtered(height * (rowBytes + 1)), pixels;
    std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    // With nullptr for the output size, libdeflate succeeds only if the data fills the buffer
    // exactly, so too few rows are turned down as well as too many.
    if (libdeflate_zlib_decompress(inflater.get(), deflated.data(), deflated.size(),
                                   filtered.data(), filtered.size(),
                                   nullptr) != LIBDEFLATE_SUCCESS ||
        !unfilterRows(filtered, pixels, height, rowBytes, pixel))
        return std::nullopt;

    // A picture with no transparent pixel needs no alpha channel (sBIT would then be the wrong
    // size: cairo writes none).
    std::vector<std::uint8_t> newHeader(header, header + 13);
    if (colour == 6 && depth == 8 && std::none_of(chunks.begin(), chunks.end(), [](const Chunk& c) {
            return c.type == "sBIT";
        })) {
        bool opaque = true;
        // Looks at the alpha bytes alone, at 3, 7, 11 and so on, and stops at the first that is
        // not 255.
        for (std::size_t i = 3; opaque && i < pixels.size(); i += 4) opaque = pixels[i] == 255;
        if (opaque) {
            // Packing in place works because `to` never gets ahead of i: bytes 4, 5 and 6 move to
            // 3, 4 and 5.
            std::size_t to = 0;
            for (std::size_t i = 0; i < pixels.size(); ++i)
                if (i % 4 != 3) pixels[to++] = pixels[i];
            pixels.resize(to);
            pixel = 3;
            rowBytes = width * 3;
            // Colour type 2 is RGB without alpha. The chunk then points at newHeader, which must
            // live until the output is written; putChunk works out the new checksum.
            newHeader[9] = 2;
            chunks[0].body = newHeader;
        }
    }

    // The filters chosen row by row, or one for all rows (flat colours often pack smaller
    // unfiltered): whichever deflates smaller, tried fast, then packed at the highest level.
    std::vector<std::uint8_t> best;
    std::size_t bestSize = SIZE_MAX;
    for (int only = -1; only < 5; ++only) {
        std::vector<std::uint8_t> rows = filterRows(pixels, height, rowBytes, pixel, only);
        const std::size_t size = deflate(rows, 6).size();
        // The filtered rows are kept, not the trial's packed bytes, since they are deflated again
        // below.
        if (size < bestSize) bestSize = size, best = std::move(rows);
    }
    const std::vector<std::uint8_t> packed = deflate(best, 12);
    if (packed.empty()) return std::nullopt;

    std::vector<std::uint8_t> out(kSignature, kSignature + 8);
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        // Putting the pixels back at their old place keeps chunks such as the palette ahead of
        // them, as PNG requires.
        if (i == pixelDataAt) putChunk(out, "IDAT", packed);
        putChunk(out, chunks[i].type, chunks[i].body);
    }
    return out;
}
