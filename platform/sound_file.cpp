#include "platform/sound_file.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include "engine/utf8.h"
#include "platform/small_file.h"

namespace platform {

namespace {

// The chunks before the samples are a few bytes each; past this a WAV is taken for damaged.
constexpr std::size_t kWavHeaderBytes = 64 << 10;

std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint32_t le16(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8;
}

bool starts(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    return bytes.size() >= at + tag.size() && std::equal(tag.begin(), tag.end(), &bytes[at]);
}

struct Format {
    std::uint32_t channels = 0, rate = 0, blockBytes = 0;
    std::uint32_t framesPerBlock = 1;  // more than one in IMA ADPCM
};

constexpr std::uint32_t kImaAdpcm = 0x11;

// Why an IMA ADPCM format is refused, or "". Each block starts with 4 bytes a channel (a sample
// and a step) and holds 4 bits a sample after them; the decoder reads as many samples a block as
// the chunk says, so that number must fit in the block.
std::string readImaAdpcm(const std::uint8_t* data, std::uint32_t length, Format& format) {
    if (le16(data + 14) != 4) return "a damaged sample size";
    const std::uint32_t headerBytes = 4 * format.channels;
    if (format.blockBytes < headerBytes || format.blockBytes % 4 != 0)
        return "a damaged block size";
    if (length < 20 || le16(data + 16) < 2) return "no samples a block in its format chunk";
    format.framesPerBlock = le16(data + 18);
    const std::uint32_t fit = (format.blockBytes - headerBytes) * 2 / format.channels + 1;
    if (format.framesPerBlock < 1 || format.framesPerBlock > fit)
        return "a damaged count of samples a block";
    return "";
}

// Why a WAV format chunk is refused, or "".
std::string readFormat(const std::uint8_t* data, std::uint32_t length, Format& format) {
    if (length < 16) return "a format chunk too short";
    std::uint32_t tag = le16(data), bits = le16(data + 14);
    format.channels = le16(data + 2);
    format.rate = le32(data + 4);
    format.blockBytes = le16(data + 12);
    // Plain PCM and float samples, as the sound generators write them, and IMA ADPCM, as the
    // web page's copy holds them.
    if (tag != 1 && tag != 3 && tag != kImaAdpcm)
        return "format " + std::to_string(tag) + " is not PCM, float or IMA ADPCM";
    if (format.channels < 1 || format.channels > 8) return "a damaged channel count";
    if (format.rate < 1000 || format.rate > 384000) return "a damaged sample rate";
    if (tag == kImaAdpcm) return readImaAdpcm(data, length, format);
    if ((bits != 8 && bits != 16 && bits != 24 && bits != 32 && bits != 64) ||
        format.blockBytes != format.channels * bits / 8)
        return "a damaged sample size";
    return "";
}

// What the start of a WAV file says, given the size of the whole file.
SoundCheck checkWav(std::span<const std::uint8_t> start, std::uintmax_t fileSize) {
    SoundCheck check;
    Format format;
    std::optional<std::uint32_t> factFrames;  // a compressed format's count of sample frames
    for (std::size_t at = 12;;) {
        if (at + 8 > start.size()) {
            check.error = at + 8 > fileSize
                              ? "the file ends before its samples"
                              : "no samples in the first " + sizeText(kWavHeaderBytes);
            return check;
        }
        std::string_view type(reinterpret_cast<const char*>(&start[at]), 4);
        std::uint32_t length = le32(&start[at + 4]);
        if (length > fileSize - at - 8) {
            check.error =
                "chunk \"" + engine::escapedText(type) + "\" runs past the end of the file";
            return check;
        }
        if (type == "fmt ") {
            if (at + 8 + length > start.size()) {
                check.error = "a damaged format chunk";
                return check;
            }
            check.error = readFormat(&start[at + 8], length, format);
            if (!check.error.empty()) return check;
        } else if (type == "fact" && length >= 4 && at + 12 <= start.size()) {
            factFrames = le32(&start[at + 8]);
        } else if (type == "data") {
            if (format.rate == 0) {
                check.error = "samples before their format";
                return check;
            }
            std::uint64_t frames =
                std::uint64_t(length / format.blockBytes) * format.framesPerBlock;
            // The last block is padded: the fact chunk has the sound's own length.
            if (format.framesPerBlock > 1 && factFrames)
                frames = std::min<std::uint64_t>(frames, *factFrames);
            double seconds = double(frames) / format.rate;
            if (seconds > kLongestSound) {
                check.error = "longer than " + std::to_string(int(kLongestSound)) + " seconds";
                return check;
            }
            check.length = float(seconds);
            return check;
        }
        at += 8 + std::size_t(length) + (length & 1);
    }
}

}  // namespace

SoundCheck checkSoundFile(const std::filesystem::path& file) {
    FileBytes start = readSmallFile(file, kLargestSoundFile, kWavHeaderBytes);
    SoundCheck check;
    check.error = start.error;
    if (!check.error.empty()) return check;
    if (starts(start.bytes, 0, "RIFF") && starts(start.bytes, 8, "WAVE"))
        return checkWav(start.bytes, start.size);
    if (!starts(start.bytes, 0, "OggS")) check.error = "not a WAV or Ogg sound";
    return check;
}

}  // namespace platform
