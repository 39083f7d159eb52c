// The Alphabet activity's sounds: a stroke done, the letter done, the finger off the letter, a
// locked letter, a star of the stars dialog, the album's bubble; and the letters' spoken names.
#include <array>
#include <string>
#include <vector>

#include "games/alphabet/alphabet_art.h"
#include "recipe/recipe.h"
#include "sound/effects.h"
#include "sound/synth.h"
#include "voice/speech.h"

namespace {

namespace art = games::alphabet_art;
using synth::Mix;
using synth::Tone;
using namespace synth::notes;

// The second bell starts at 0.09, while the first still rings, and runs 0.4 to end at 0.49, just
// inside the mix's 0.5. A longer bell needs a longer mix.
std::vector<float> stroke_done() {
    Mix m(0.5);
    m.bell(0.0, E5, 0.35, 0.5);
    m.bell(0.09, A5, 0.4, 0.5);
    return m.finish(0.65);
}

std::vector<float> letter_done() {
    Mix m(1.3);
    const double notes[] = {C5, E5, G5, C6};
    // The four notes climb 0.12 apart, at 0, 0.12, 0.24 and 0.36, each long enough to ring over
    // the next.
    for (int i = 0; i < 4; ++i) m.bell(0.12 * i, notes[i], 0.7, 0.55);
    // The closing note comes 0.14 after the fourth and ends at 0.5 + 0.8 = 1.3, exactly the length
    // of the mix.
    m.bell(0.5, E6, 0.8, 0.4);
    return m.finish(0.75);
}

std::vector<float> off_the_letter() {
    Mix m(0.35);
    // The pitch falls from 330 to 190, the reverse of the rising stroke sound, so the two are easy
    // to tell apart.
    m.add(Tone{.length = 0.3,
               .freqFrom = 330,
               .freqTo = 190,
               .volume = 0.6,
               .wave = synth::Wave::Triangle,
               .attack = 0.005,
               .decay = 0.12,
               .release = 0.05});
    return m.finish(0.5);
}

// Two low thuds: the second starts 0.01 after the first ends and picks up at 150, the pitch where
// the first stopped.
std::vector<float> locked_clunk() {
    Mix m(0.3);
    m.add(Tone{.length = 0.09, .freqFrom = 180, .freqTo = 150, .volume = 0.7, .decay = 0.04});
    m.add(Tone{.start = 0.1,
               .length = 0.12,
               .freqFrom = 150,
               .freqTo = 120,
               .volume = 0.6,
               .decay = 0.05});
    return m.finish(0.55);
}

// Each bell starts 0.05 later and is 0.05 shorter, so all three end together at 0.5; the higher
// ones are quieter.
std::vector<float> star_twinkle() {
    Mix m(0.6);
    m.bell(0.0, C6, 0.5, 0.5);
    m.bell(0.05, G6, 0.45, 0.35);
    m.bell(0.1, C7, 0.4, 0.25);
    return m.finish(0.6);
}

std::vector<float> bubble_pop() {
    Mix m(0.15);
    // The upward sweep has to fit the short mix: 0.12 of 0.15.
    m.add(Tone{.length = 0.12,
               .freqFrom = 400,
               .freqTo = 1100,
               .volume = 0.7,
               .attack = 0.002,
               .decay = 0.05});
    return m.finish(0.5);
}

// Pairs each asset name with the function that makes its samples; a new sound needs a row here to
// reach the recipe below.
constexpr sound::Effect kEffects[] = {
    {art::kSoundCorrect, stroke_done},  {art::kSoundCompleted, letter_done},
    {art::kSoundWrong, off_the_letter}, {art::kSoundLocked, locked_clunk},
    {art::kSoundStar, star_twinkle},    {art::kSoundBubble, bubble_pop},
};

const recipe::Recipe kSounds("alphabet sounds", [](const recipe::Context& c) {
    return sound::write_effects(c.assets, kEffects);
});

// The letters' names as each language says them, A to Z.
constexpr const char* kVoices[art::kLanguages] = {"en-us", "es", "pt-br"};
// Rows follow the order of kVoices and columns the order of kAlphabet. A row that is too short
// still compiles and leaves null names at its end.
constexpr std::array<std::array<const char*, art::kLetters>, art::kLanguages> kNames = {{
    {"ay",  "bee", "see", "dee", "ee",         "ef", "jee", "aitch", "eye",
     "jay", "kay", "el",  "em",  "en",         "oh", "pee", "cue",   "ar",
     "ess", "tee", "you", "vee", "double you", "ex", "why", "zee"},
    {"a",    "be", "ce",  "de",  "e",         "efe",   "ge",       "hache", "i",
     "jota", "ka", "ele", "eme", "ene",       "o",     "pe",       "cu",    "erre",
     "ese",  "te", "u",   "uve", "uve doble", "equis", "i griega", "zeta"},
    {"á",   "bê", "cê", "dê",  "é",    "efe",  "gê", "agá", "i",  "jota",   "cá",  "ele",     "eme",
     "ene", "ó",  "pê", "quê", "erre", "esse", "tê", "u",   "vê", "dáblio", "xis", "ípsilon", "zê"},
}};

const recipe::Recipe kVoicesRecipe("letter names", [](const recipe::Context& c) {
    std::vector<std::string> paths;
    // The c_str() pointers taken below point into these strings. Without the full reserve, a
    // growing vector would move them and leave earlier words with dangling pointers.
    paths.reserve(art::kLanguages * art::kLetters);
    std::vector<voice::Word> words;
    for (int language = 0; language < art::kLanguages; ++language)
        for (int i = 0; i < art::kLetters; ++i) {
            paths.push_back(art::letterName(language, art::kAlphabet[std::size_t(i)]));
            words.push_back({paths.back().c_str(), kVoices[language],
                             kNames[std::size_t(language)][std::size_t(i)]});
        }
    // The words are spoken while paths is still alive, as they were built from its text.
    return voice::speak_words(c.assets, c.espeak, words);
});

}  // namespace
