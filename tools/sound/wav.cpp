/*
 * Converts between float samples and WAV bytes. Writing builds the whole file in memory, a fixed
 * 44 byte header and then the samples; reading loads the file whole and walks its chunks until it
 * meets the sample data. The helpers spell out little-endian order byte by byte, so the machine's
 * own order does not matter.
 */
#include "sound/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace wav {

namespace {

void put16(std::vector<char>& out, uint16_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}

void put32(std::vector<char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
}

uint32_t get(const std::vector<unsigned char>& in, size_t at, int bytes) {
    uint32_t v = 0;
    // The highest byte comes last in the file, so this goes backwards: 44 AC reads as 0xAC44,
    // which is 44100.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | in[at + i];
    return v;
}

}  // namespace

bool write(const std::filesystem::path& file, const Clip& clip) {
    const uint32_t dataBytes = uint32_t(clip.samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // Counts what follows this field: the other 36 header bytes and the samples.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, uint32_t(clip.rate));
    put32(out, uint32_t(clip.rate * 2));
    put16(out, 2);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    for (float s : clip.samples) {
        // Clamping first keeps loud samples from wrapping round to the opposite sign in 16 bits.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, uint16_t(int16_t(v)));
    }
    std::error_code ec;
    // The error is dropped here: if the folder is still missing, the stream fails and that is
    // reported below.
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream f(file, std::ios::binary);
    f.write(out.data(), std::streamsize(out.size()));
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

std::optional<Clip> read(const std::filesystem::path& file) {
    std::ifstream f(file, std::ios::binary);
    std::vector<unsigned char> in((std::istreambuf_iterator<char>(f)), {});
    if (in.size() < 12 || std::memcmp(in.data(), "RIFF", 4) != 0 ||
        std::memcmp(in.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    int channels = 0, bits = 0, rate = 0;
    for (size_t at = 12; at + 8 <= in.size();) {
        const uint32_t size = get(in, at + 4, 4);
        const size_t body = at + 8, end = std::min(in.size(), body + size);
        if (std::memcmp(&in[at], "fmt ", 4) == 0 && size >= 16) {
            if (get(in, body, 2) != 1) return std::nullopt;
            channels = int(get(in, body + 2, 2));
            rate = int(get(in, body + 4, 4));
            bits = int(get(in, body + 14, 2));
        } else if (std::memcmp(&in[at], "data", 4) == 0) {
            // The format chunk must come before the samples, as bits and channels are still 0
            // otherwise.
            if (bits != 16 || channels < 1) return std::nullopt;
            Clip clip;
            clip.rate = rate;
            const size_t frame = size_t(2 * channels);
            // espeak-ng writes a placeholder size when streaming; trust the file's end.
            const size_t last = (size == 0xffffffffu || size == 0) ? in.size() : end;
            // Steps by whole frames but takes the first channel alone; a partial frame at the end
            // is dropped.
            for (size_t p = body; p + frame <= last; p += frame)
                clip.samples.push_back(float(int16_t(get(in, p, 2))) / 32768.0f);
            return clip;
        }
        // Chunks are padded to an even length: a body of 5 bytes takes up 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace wav
