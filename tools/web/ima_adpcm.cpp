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

struct Channel {
    int predicted = 0, index = 0;

    // The nibble whose decoded value comes nearest the sample, and the decoder's state after it
    // (the decoder's own shifts, so both ends agree to the bit).
    std::uint8_t encode(int sample) {
        const int step = kStep[index];
        std::uint8_t best = 0;
        int bestValue = 0, bestError = 1 << 30;
        for (std::uint8_t nibble = 0; nibble < 16; ++nibble) {
            int delta = step >> 3;
            if (nibble & 4) delta += step;
            if (nibble & 2) delta += step >> 1;
            if (nibble & 1) delta += step >> 2;
            if (nibble & 8) delta = -delta;
            const int value = std::clamp(predicted + delta, -32768, 32767);
            const int error = value > sample ? value - sample : sample - value;
            if (error < bestError) best = nibble, bestValue = value, bestError = error;
        }
        predicted = bestValue;
        index = std::clamp(index + kIndexChange[best & 7], 0, 88);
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

    Channel channel;
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t first = b * kSamplesPerBlock;
        auto sample = [&](std::size_t i) {
            return samples[std::min(first + i, samples.size() - 1)];
        };
        channel.predicted = sample(0);
        put(out, std::uint16_t(channel.predicted), 2);
        out.push_back(std::uint8_t(channel.index));
        out.push_back(0);
        for (std::size_t i = 1; i < std::size_t(kSamplesPerBlock); i += 2) {
            const std::uint8_t low = channel.encode(sample(i));
            out.push_back(std::uint8_t(low | channel.encode(sample(i + 1)) << 4));
        }
    }
    return out;
}

}  // namespace ima_adpcm
