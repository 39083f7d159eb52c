// The memory game's sounds: a card turning, a pair found, a pair missed.
#include <array>
#include <vector>

#include "games/cards/memory_art.h"
#include "recipe/recipe.h"
#include "sound/effects.h"
#include "sound/synth.h"

namespace {

namespace memory_art = games::memory_art;
using synth::Mix;
using synth::Noise;
using synth::Tone;
using synth::Wave;
using namespace synth::notes;

std::vector<float> card_flip() {
    Mix m(0.16);
    m.add(Noise{.length = 0.13,
                .volume = 1.0,
                .bandFrom = 800,
                .bandTo = 3500,
                .attack = 0.04,
                .release = 0.07});
    // A short click at the end of the swish: it starts at 0.11, overlaps the noise until 0.13 and
    // ends at 0.14, inside the 0.16 mix.
    m.add(Tone{.start = 0.11,
               .length = 0.03,
               .freqFrom = 2200,
               .freqTo = 1800,
               .volume = 0.15,
               .attack = 0.001,
               .decay = 0.008});
    return m.finish(0.5);
}

std::vector<float> match_chime() {
    Mix m(0.95);
    m.bell(0.0, G5, 0.5, 0.6);
    // The higher note enters second, so the pair rises, which tells a match from the falling sound
    // of a miss.
    m.bell(0.16, E6, 0.75, 0.6);
    return m.finish(0.7);
}

std::vector<float> miss_boing() {
    Mix m(0.4);
    // The pitch halves from 230 to 115, one octave down, while 14 Hz of vibrato over 0.38 s adds
    // about five wobbles.
    m.add(Tone{.length = 0.38,
               .freqFrom = 230,
               .freqTo = 115,
               .volume = 0.7,
               .attack = 0.005,
               .decay = 0.15,
               .release = 0.05,
               .vibratoHz = 14,
               .vibratoDepth = 0.06});
    return m.finish(0.55);
}

// Each row pairs an output name with the function that makes its samples, so a new sound needs
// just a name and a row.
constexpr sound::Effect kEffects[] = {
    {memory_art::kSoundTouch, card_flip},
    {memory_art::kSoundMatch, match_chime},
    {memory_art::kSoundMiss, miss_boing},
};

const recipe::Recipe kSounds("memory sounds", [](const recipe::Context& c) {
    return sound::write_effects(c.assets, kEffects);
});

}  // namespace
