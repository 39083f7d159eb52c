#pragma once

#include <filesystem>
#include <span>

namespace voice {

// A spoken word, written as path + ".wav" under the assets folder.
struct Word {
    const char* path;
    const char* voice;  // espeak-ng voice: "en-us", "es", "pt-br"
    const char* text;   // UTF-8
};

// Speaks every word with espeak-ng (all at once), then trims the silence either side, evens the
// level and resamples to 44100 Hz, so every sound of the game shares one format. False (with a
// message) if any word could not be made.
bool speak_words(const std::filesystem::path& assets, const std::filesystem::path& espeak,
                 std::span<const Word> words);

}  // namespace voice
