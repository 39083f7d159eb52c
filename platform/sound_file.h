#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// Sounds past these are refused: a damaged header must not make the mixer set aside gigabytes.
// The mixer keeps a sound at the device's rate, stereo: a minute of it is about 23 MB.
constexpr std::uintmax_t kLargestSoundFile = std::uintmax_t(64) << 20;
constexpr float kLongestSound = 60;  // seconds

struct SoundCheck {
    std::string error;  // why the file is refused, or ""
    float length = 0;   // seconds; 0 when the format's length is not read here (Ogg)
};

// Looks at a sound file before anything decodes it: a regular file within the size limit, a WAV
// or an Ogg file. A WAV must hold plain PCM, float or IMA ADPCM samples, every chunk up to its data
// inside the file, and last no longer than kLongestSound.
SoundCheck checkSoundFile(const std::filesystem::path& file);

}  // namespace platform
