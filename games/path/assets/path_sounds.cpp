// The path game's sounds: a right cell, a wrong one, a step of the bus, help switched on, the
// whole road found, and the lose screen.
#include <vector>

#include "games/path/path_art.h"
#include "recipe/recipe.h"
#include "sound/effects.h"
#include "sound/synth.h"

namespace {

namespace path_art = games::path_art;
using synth::Mix;
using synth::Noise;
using synth::Tone;
using synth::Wave;
using namespace synth::notes;

// A bright two-note ding.
std::vector<float> right() {
    Mix m(0.6);
    m.bell(0.0, G5, 0.35, 0.5);
    m.bell(0.08, C6, 0.5, 0.55);
    return m.finish(0.7);
}

// A soft low "boing" that falls: not harsh.
std::vector<float> error() {
    Mix m(0.5);
    m.add(Tone{.length = 0.45,
               .freqFrom = 330,
               .freqTo = 150,
               .volume = 0.7,
               .wave = Wave::Triangle,
               .attack = 0.005,
               .decay = 0.25,
               .release = 0.08,
               .vibratoHz = 14,
               .vibratoDepth = 0.04});
    return m.finish(0.6);
}

// A short woody tick: many of them in a row make the board open and the bus drive.
std::vector<float> step() {
    Mix m(0.09);
    m.add(Tone{.length = 0.07,
               .freqFrom = 1200,
               .freqTo = 800,
               .volume = 0.6,
               .attack = 0.001,
               .decay = 0.02,
               .release = 0.02});
    m.add(Noise{.length = 0.03, .volume = 0.25, .bandFrom = 3000, .bandTo = 2000, .release = 0.02});
    return m.finish(0.5);
}

// A magic sparkle rising.
std::vector<float> help() {
    Mix m(1.0);
    const double notes[] = {C6, E6, G6, C7};
    for (int i = 0; i < 4; ++i) m.bell(0.08 * i, notes[i], 0.5, 0.4);
    m.add(Noise{.length = 0.6, .volume = 0.12, .bandFrom = 4000, .bandTo = 9000, .release = 0.3});
    return m.finish(0.6);
}

// A little fanfare: the road is found.
std::vector<float> complete() {
    Mix m(1.5);
    const double notes[] = {C5, E5, G5, C6};
    for (int i = 0; i < 3; ++i)
        m.add(Tone{.start = 0.14 * i,
                   .length = 0.16,
                   .freqFrom = notes[i],
                   .freqTo = notes[i],
                   .volume = 0.45,
                   .wave = Wave::Triangle,
                   .release = 0.04});
    m.add(Tone{.start = 0.42,
               .length = 0.8,
               .freqFrom = notes[3],
               .freqTo = notes[3],
               .volume = 0.5,
               .wave = Wave::Triangle,
               .release = 0.3,
               .vibratoHz = 5,
               .vibratoDepth = 0.01});
    m.bell(0.42, C7, 0.9, 0.25);
    return m.finish(0.7);
}

// Three slow falling notes: "oh, no", gently.
std::vector<float> lost() {
    Mix m(1.3);
    const double notes[] = {G5 / 2, 369.99, 349.23};
    for (int i = 0; i < 3; ++i)
        m.add(Tone{.start = 0.3 * i,
                   .length = i == 2 ? 0.7 : 0.26,
                   .freqFrom = notes[i],
                   .freqTo = i == 2 ? notes[i] * 0.94 : notes[i],
                   .volume = 0.5,
                   .wave = Wave::Triangle,
                   .attack = 0.02,
                   .release = 0.1});
    return m.finish(0.55);
}

constexpr sound::Effect kEffects[] = {
    {path_art::kSoundRight, right},       {path_art::kSoundError, error},
    {path_art::kSoundCorrectStep, step},  {path_art::kSoundHelp, help},
    {path_art::kSoundComplete, complete}, {path_art::kSoundLost, lost},
};

const recipe::Recipe kSounds("path sounds", [](const recipe::Context& c) {
    return sound::write_effects(c.assets, kEffects);
});

}  // namespace
