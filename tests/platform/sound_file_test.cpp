/*
 * Checks which sound files are accepted, by assembling WAV files byte by byte and damaging one
 * property at a time. The helpers build chunks that are wrapped into a file and written to a
 * temporary folder, from which the file checker or the resource loader reads them. Compressed
 * sound is also decoded through SDL and compared with the samples it was made from. The last test
 * runs the same checks over the generated sounds and pictures, so that limits and generators stay
 * in step.
 */
#include "platform/sound_file.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/resources.h"
#include "platform/headless_backend.h"
#include "platform/sdl_picture.h"
#include "web/ima_adpcm.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low bytes of the value, lowest first, as WAV fields need: 22050 (0x5622) in 2 bytes
// becomes 0x22, 0x56.
void put(Bytes& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(v >> (8 * i)));
}

// Copies exactly four characters without the terminator, so "fmt " needs its trailing space.
Bytes tag(const char* four) {
    return Bytes(four, four + 4);
}

// The defaults describe plain 16-bit mono PCM, so a case names only the field it wants to spoil.
struct WavFormat {
    std::uint32_t tag = 1, channels = 1, rate = 22050, bits = 16;
};

// Byte rate and block size are derived from the other fields, so a spoiled field stays consistent
// with them. The defaults give 22050 * 1 * 16 / 8 = 44100 bytes a second and 2 bytes a block.
Bytes fmtChunk(const WavFormat& f) {
    Bytes c = tag("fmt ");
    put(c, 16, 4);
    put(c, f.tag, 2);
    put(c, f.channels, 2);
    put(c, f.rate, 4);
    put(c, f.rate * f.channels * f.bits / 8, 4);
    put(c, f.channels * f.bits / 8, 2);
    put(c, f.bits, 2);
    return c;
}

// The size in the header and the bytes really written are separate, so that a chunk can claim more
// than the file holds.
Bytes dataChunk(std::uint32_t claimed, std::uint32_t written) {
    Bytes c = tag("data");
    put(c, claimed, 4);
    c.resize(c.size() + written, 0x40);
    return c;
}

// RIFF/WAVE around the given chunks.
Bytes wav(std::initializer_list<Bytes> chunks) {
    Bytes body = tag("WAVE");
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes out = tag("RIFF");
    // The RIFF size covers "WAVE" and the chunks, but not the 8 bytes of tag and size in front.
    put(out, std::uint32_t(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The process id in the name keeps test processes running at the same time out of each other's
// folder.
struct SoundFolder {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tumbleroo-sounds-" + std::to_string(getpid()));
    SoundFolder() { std::filesystem::create_directories(dir); }
    ~SoundFolder() {
        // With an error code the removal reports failure instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void write(const std::string& name, const Bytes& bytes) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a test reads it.
        std::ofstream(dir / (name + ".wav"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
};

// A second of a falling tone, as the web copy's sounds start out.
std::vector<std::int16_t> tone(int rate) {
    // The phase step shrinks from 0.05 to about 0.006 over 22050 samples, roughly 175 Hz down to
    // 21 Hz at that rate. The amplitude of 12000 stays well within 16 bits.
    std::vector<std::int16_t> samples;
    for (int i = 0; i < rate; ++i)
        samples.push_back(std::int16_t(12000 * std::sin(0.05 * i - 1e-6 * i * i)));
    return samples;
}

// The encoder's file with the 2 bytes at `at` set to `value` (the format chunk starts at 20).
Bytes adpcm(std::size_t at, std::uint16_t value) {
    Bytes file = ima_adpcm::wavFile(tone(22050), 22050);
    file[at] = std::uint8_t(value);
    file[at + 1] = std::uint8_t(value >> 8);
    return file;
}

TEST(SoundFiles, ImaAdpcmIsCheckedAndDecodedCloseToItsSamples) {
    const std::vector<std::int16_t> samples = tone(22050);
    Bytes file = ima_adpcm::wavFile(samples, 22050);
    SoundFolder folder;
    folder.write("tone", file);
    platform::SoundCheck check = platform::checkSoundFile(folder.dir / "tone.wav");
    EXPECT_EQ(check.error, "");
    // The sound's own length, not its padded last block's.
    EXPECT_FLOAT_EQ(check.length, 1.0f);

    SDL_AudioSpec spec;
    Uint8* decoded = nullptr;
    Uint32 bytes = 0;
    ASSERT_TRUE(SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), int(file.size())), 1, &spec,
                               &decoded, &bytes))
        << SDL_GetError();
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    EXPECT_EQ(spec.freq, 22050);
    // The decoder may return more samples than went in, because the last block is padded; only the
    // original count is compared.
    ASSERT_GE(bytes / 2, samples.size());
    // Sums the energy of the samples and of their differences. The 25 dB asked for below mean that
    // the signal has over 316 times the energy of the error.
    double signal = 0, noise = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double d = reinterpret_cast<const std::int16_t*>(decoded)[i] - samples[i];
        signal += double(samples[i]) * samples[i];
        noise += d * d;
    }
    SDL_FreeWAV(decoded);
    EXPECT_GT(10 * std::log10(signal / noise), 25) << "signal to noise, dB";
}

TEST(SoundFiles, ADamagedWavIsSkippedWithOneLogLineSayingWhy) {
    SoundFolder folder;
    folder.write("good", wav({fmtChunk({}), dataChunk(22050, 22050)}));  // half a second
    // A chunk of 70000 bytes placed before the samples moves their header to offset 12 + 24 + 8 +
    // 70000 = 70044, beyond the part of the file that is searched for them.
    Bytes junk = tag("LIST");
    put(junk, 70000, 4);
    junk.resize(junk.size() + 70000);
    // Each case pairs a damaged file with a piece of the reason expected in the log. In "long",
    // 70000 one-byte samples at 1000 a second last 70 seconds; in "adpcm-long", 61000 samples last
    // 61, just over the limit of 60.
    const struct {
        const char* name;
        Bytes file;
        const char* why;
    } cases[] = {
        {"huge-data", wav({fmtChunk({}), dataChunk(0x7FFFFFF0, 64)}),
         "chunk \"data\" runs past the end"},
        {"huge-fmt",
         wav({[] {
                  Bytes c = fmtChunk({});
                  // Bytes 4 to 6 are the low three of the chunk size, which now claims 0xFFFFFF
                  // bytes.
                  c[4] = c[5] = c[6] = 0xFF;
                  return c;
              }(),
              dataChunk(64, 64)}),
         "chunk \"fmt \" runs past the end"},
        {"no-channels", wav({fmtChunk({.channels = 0}), dataChunk(64, 64)}), "channel count"},
        // Four samples a second: the mixer would stretch it to gigabytes.
        {"slow-rate", wav({fmtChunk({.rate = 4}), dataChunk(64, 64)}), "sample rate"},
        {"long", wav({fmtChunk({.rate = 1000, .bits = 8}), dataChunk(70000, 70000)}),
         "longer than 60 seconds"},
        {"odd-bits", wav({fmtChunk({.bits = 12}), dataChunk(64, 64)}), "sample size"},
        {"compressed", wav({fmtChunk({.tag = 2}), dataChunk(64, 64)}), "not PCM"},
        {"data-first", wav({dataChunk(64, 64), fmtChunk({})}), "before their format"},
        {"cut", wav({fmtChunk({})}), "ends before its samples"},
        {"far-samples", wav({fmtChunk({}), junk, dataChunk(64, 64)}), "no samples in the first"},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, "not a WAV"},
        {"adpcm-3-bits", adpcm(34, 3), "sample size"},
        {"adpcm-no-block", adpcm(32, 0), "block size"},
        {"adpcm-odd-block", adpcm(32, 510), "block size"},
        {"adpcm-no-extension", adpcm(36, 0), "no samples a block"},
        {"adpcm-overfull-block", adpcm(38, 1018), "count of samples a block"},
        {"adpcm-long", ima_adpcm::wavFile(std::vector<std::int16_t>(61000), 1000), "longer than"},
    };
    for (const auto& c : cases) folder.write(c.name, c.file);

    platform::HeadlessBackend backend([] { return 0.0; });
    engine::Log log(false);
    engine::Resources resources(backend, log, folder.dir);
    auto good = resources.sound("good");
    ASSERT_TRUE(good);
    EXPECT_FLOAT_EQ(good->length, 0.5f);
    for (const auto& c : cases) {
        // Counting the entries before the load shows that a refusal adds exactly one line, which
        // must name both the sound and the reason.
        std::size_t before = log.entries().size();
        EXPECT_EQ(resources.sound(c.name), nullptr) << c.name;
        ASSERT_EQ(log.entries().size(), before + 1) << c.name;
        const std::string& line = log.entries().back().text;
        EXPECT_NE(line.find(c.name), std::string::npos) << line;
        EXPECT_NE(line.find(c.why), std::string::npos) << line;
    }
}

// The limits must not refuse what the generators make.
TEST(GeneratedAssets, PassTheFileChecks) {
    // The counts make the test fail when the folder holds no sounds or no pictures, where the loop
    // alone would pass without checking them.
    int sounds = 0, pictures = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(TUMBLEROO_BUILD_ASSETS)) {
        const auto& file = entry.path();
        std::string why;
        if (file.extension() == ".wav") {
            platform::SoundCheck check = platform::checkSoundFile(file);
            EXPECT_EQ(check.error, "") << file;
            EXPECT_GT(check.length, 0) << file;
            ++sounds;
        } else if (file.extension() == ".png") {
            SDL_Surface* s = platform::decodePicture(file, why);
            EXPECT_TRUE(s) << file << ": " << why;
            // Also reached when decoding failed, since the expectation above does not end the
            // test; SDL_FreeSurface accepts null.
            SDL_FreeSurface(s);
            ++pictures;
        }
    }
    EXPECT_GT(sounds, 0);
    EXPECT_GT(pictures, 0);
}

}  // namespace
