/*
 * Turns a page's colouring into bytes and back, and moves those bytes through the file writer.
 * Encoding packs equal neighbouring pixels into runs; decoding checks the size, header and
 * checksum before it trusts a run, and can keep a thinned copy only. Loading also tells the caller
 * whether the file may be written over.
 */
#include "games/coloring/paint_file.h"

#include <algorithm>
#include <cstring>

#include "engine/file_writer.h"
#include "engine/log.h"

namespace games {

namespace {

constexpr std::uint8_t kMagic[4] = {'P', 'N', 'T', '1'};

// Lowest byte first whatever the machine's own order, to match get32: 0x01020304 is stored as 04
// 03 02 01.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}
std::uint32_t get32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
// The 32-bit FNV-1a hash; the product is meant to wrap.
std::uint32_t checksum(std::span<const std::uint8_t> bytes) {
    std::uint32_t h = 2166136261u;
    for (std::uint8_t b : bytes) h = (h ^ b) * 16777619u;
    return h;
}

}  // namespace

// Sizes from a file are worked out in 64 bits: a 32-bit size_t (the web build) would wrap.
std::uint64_t maxPaintBytes(int width, int height) {
    return kPaintHeader + kPaintRun * std::uint64_t(width) * std::uint64_t(height) + kPaintChecksum;
}

std::vector<std::uint8_t> encodePaint(const engine::Pixels& paint) {
    std::vector<std::uint8_t> out(kMagic, kMagic + 4);
    put32(out, std::uint32_t(paint.width));
    put32(out, std::uint32_t(paint.height));
    put32(out, 0);  // runs, known at the end
    std::uint32_t runs = 0;
    // Runs go on across row ends. Pixels A A A B become (3, A) and (1, B), a file of 16 + 2 * 8 +
    // 4 = 36 bytes.
    for (std::size_t i = 0; i < paint.data.size();) {
        std::size_t end = i + 1;
        while (end < paint.data.size() && paint.data[end] == paint.data[i]) ++end;
        put32(out, std::uint32_t(end - i));
        put32(out, paint.data[i]);
        ++runs;
        i = end;
    }
    // Offset 12 follows the magic, width and height. The count must be in place before the
    // checksum is taken, because that covers the header too.
    for (int k = 0; k < 4; ++k) out[12 + k] = std::uint8_t(runs >> (8 * k));
    put32(out, checksum(out));
    return out;
}

std::optional<engine::Pixels> decodePaint(std::span<const std::uint8_t> bytes, int width,
                                          int height, int every) {
    // The length is tested first, so that the reads of the header after it stay inside the bytes.
    if (width <= 0 || height <= 0 || every < 1 || bytes.size() < kPaintHeader + kPaintChecksum ||
        bytes.size() > maxPaintBytes(width, height) || std::memcmp(bytes.data(), kMagic, 4) != 0 ||
        get32(bytes.data() + 4) != std::uint32_t(width) ||
        get32(bytes.data() + 8) != std::uint32_t(height))
        return std::nullopt;
    const std::uint32_t runs = get32(bytes.data() + 12);
    if (!holdsRuns(bytes.size(), runs) || get32(bytes.data() + bytes.size() - kPaintChecksum) !=
                                              checksum(bytes.first(bytes.size() - kPaintChecksum)))
        return std::nullopt;
    // Blocks cut off at the right or bottom edge are dropped: a width of 10 with every = 4 keeps
    // columns 2 and 6.
    engine::Pixels paint(width / every, height / every);
    const std::size_t total = std::size_t(width) * std::size_t(height);
    const std::size_t w = std::size_t(width), n = std::size_t(every), middle = n / 2;
    std::size_t at = 0;
    const std::uint8_t* p = bytes.data() + kPaintHeader;
    for (std::uint32_t r = 0; r < runs; ++r, p += kPaintRun) {
        const std::size_t length = get32(p);
        // Compared with what is left, since at + length could wrap before the test.
        if (length == 0 || length > total - at) return std::nullopt;
        const std::uint32_t colour = get32(p + 4);
        // The kept pixels the run covers, row by row.
        for (std::size_t y = at / w; y * w < at + length; ++y) {
            if (y % n != middle || y / n >= std::size_t(paint.height)) continue;
            std::size_t from = std::max(at, y * w) - y * w,
                        to = std::min(at + length, (y + 1) * w) - y * w;
            // The first kept column at or after from. With every = 4 the middle is 2: from = 5
            // gives 6, while from = 7 gives 6 at first and so moves on to 10.
            std::size_t x = from / n * n + middle;
            if (x < from) x += n;
            for (; x < to && x / n < std::size_t(paint.width); x += n)
                paint.data[y / n * std::size_t(paint.width) + x / n] = colour;
        }
        at += length;
    }
    if (at != total) return std::nullopt;
    return paint;
}

SavedPaint loadPaint(const engine::FileWriter& files, const std::filesystem::path& file, int width,
                     int height, engine::Log& log, int every) {
    using Result = engine::FileRead::Result;
    engine::FileRead read = files.read(file, maxPaintBytes(width, height));
    switch (read.result) {
        case Result::Missing:
            return {};
        case Result::Unreadable:
            log.warning("coloring: " + read.why + "; the page plays on without saving over it");
            return {std::nullopt, false};
        case Result::TooBig:
            log.warning("coloring: " + read.why + ", the page starts blank");
            // No page of this size makes such a file, so mayReplace stays true, as it does for a
            // damaged one.
            return {};
        case Result::Read:
            break;
    }
    auto paint = decodePaint(read.bytes, width, height, every);
    if (!paint) log.warning("coloring: " + file.string() + " is damaged, the page starts blank");
    return {std::move(paint)};
}

void savePaint(engine::FileWriter& files, const std::filesystem::path& file,
               const engine::Pixels& paint) {
    files.write(file, encodePaint(paint));
}

}  // namespace games
