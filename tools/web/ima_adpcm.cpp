#include "web/ima_adpcm.h"

#include <algorithm>
#include <cstddef>

namespace ima_adpcm {

namespace {

constexpr int kStep[89] = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
    25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
    88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
    307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
    1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
    3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
    12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
constexpr int kIndexChange[8] = {-1, -1, -1, -1, 2, 4, 6, 8};

// The decoder's state, stepped with the decoder's own shifts so both ends agree to the bit.
struct Channel {
    int predicted = 0, index = 0;

    Channel after(std::uint8_t nibble) const {
        const int step = kStep[index];
        int delta = step >> 3;
        if (nibble & 4) delta += step;
        if (nibble & 2) delta += step >> 1;
        if (nibble & 1) delta += step >> 2;
        if (nibble & 8) delta = -delta;
        return {std::clamp(predicted + delta, -32768, 32767),
                std::clamp(index + kIndexChange[nibble & 7], 0, 88)};
    }

    // The least squared error that one nibble can leave for the sample.
    std::int64_t nearest(int sample) const {
        std::int64_t best = INT64_MAX;
        for (std::uint8_t nibble = 0; nibble < 16; ++nibble) {
            const std::int64_t d = after(nibble).predicted - sample;
            best = std::min(best, d * d);
        }
        return best;
    }

    // The nibble for the sample, looking one sample ahead: the nearest value now can leave the
    // step too small for what follows.
    std::uint8_t encode(int sample, int next) {
        std::uint8_t best = 0;
        std::int64_t bestError = INT64_MAX;
        for (std::uint8_t nibble = 0; nibble < 16; ++nibble) {
            const Channel then = after(nibble);
            const std::int64_t d = then.predicted - sample;
            if (d * d >= bestError) continue;
            const std::int64_t error = d * d + then.nearest(next);
            if (error < bestError) best = nibble, bestError = error;
        }
        *this = after(best);
        return best;
    }
};

void put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

void tag(std::vector<std::uint8_t>& out, const char* four) {
    for (int i = 0; i < 4; ++i) out.push_back(std::uint8_t(four[i]));
}

}  // namespace

std::vector<std::uint8_t> wavFile(const std::vector<std::int16_t>& samples, int rate) {
    const std::size_t blocks = (samples.size() + kSamplesPerBlock - 1) / kSamplesPerBlock;
    std::vector<std::uint8_t> out;
    tag(out, "RIFF");
    put(out, 4 + (8 + 20) + (8 + 4) + 8 + std::uint32_t(blocks * kBlockBytes), 4);
    tag(out, "WAVE");
    tag(out, "fmt ");
    put(out, 20, 4);
    put(out, 0x11, 2);  // IMA ADPCM
    put(out, 1, 2);
    put(out, std::uint32_t(rate), 4);
    put(out, std::uint32_t(std::uint64_t(rate) * kBlockBytes / kSamplesPerBlock), 4);
    put(out, kBlockBytes, 2);
    put(out, 4, 2);  // bits a sample
    put(out, 2, 2);  // the extra bytes: samples a block
    put(out, kSamplesPerBlock, 2);
    tag(out, "fact");
    put(out, 4, 4);
    put(out, std::uint32_t(samples.size()), 4);
    tag(out, "data");
    put(out, std::uint32_t(blocks * kBlockBytes), 4);

    int index = 0;
    std::vector<std::uint8_t> nibbles(kSamplesPerBlock - 1);
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t first = b * kSamplesPerBlock;
        auto sample = [&](std::size_t i) {
            return samples[std::min(first + i, samples.size() - 1)];
        };
        // The header's step is free to choose: the one that leaves the least error over the
        // block's first samples, so a sharp start is not smeared while the step grows.
        std::int64_t bestError = INT64_MAX;
        int bestIndex = index;
        for (int start = 0; start <= 88; ++start) {
            Channel trial{sample(0), start};
            std::int64_t error = 0;
            for (std::size_t i = 1; i < 64 && error < bestError; ++i) {
                trial.encode(sample(i), sample(i + 1));
                const std::int64_t d = trial.predicted - sample(i);
                error += d * d;
            }
            if (error < bestError) bestError = error, bestIndex = start;
        }
        Channel channel{sample(0), bestIndex};
        put(out, std::uint16_t(channel.predicted), 2);
        out.push_back(std::uint8_t(channel.index));
        out.push_back(0);
        for (std::size_t i = 1; i < std::size_t(kSamplesPerBlock); ++i)
            nibbles[i - 1] = channel.encode(sample(i), sample(i + 1));
        for (std::size_t i = 0; i < nibbles.size(); i += 2)
            out.push_back(std::uint8_t(nibbles[i] | nibbles[i + 1] << 4));
        index = channel.index;
    }
    return out;
}

}  // namespace ima_adpcm
