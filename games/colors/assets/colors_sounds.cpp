// The colours game's sounds: the tongue shooting out, a gulp, a right and a wrong catch, and the
// shimmer of a colour change.
#include <vector>

#include "games/colors/colors_art.h"
#include "recipe/recipe.h"
#include "sound/effects.h"
#include "sound/synth.h"

namespace {

namespace colors_art = games::colors_art;
using synth::Mix;
using synth::Noise;
using synth::Tone;
using synth::Wave;
using namespace synth::notes;

// A quick rising zip.
std::vector<float> tongue() {
    // Tone and noise both sweep upwards; the noise is 0.04 shorter, so the tone is left alone at
    // the end.
    Mix m(0.2);
    m.add(Tone{.length = 0.16,
               .freqFrom = 300,
               .freqTo = 1600,
               .volume = 0.6,
               .wave = Wave::Triangle,
               .attack = 0.004,
               .decay = 0.1,
               .release = 0.03});
    m.add(Noise{.length = 0.12, .volume = 0.5, .bandFrom = 2000, .bandTo = 6000, .release = 0.05});
    return m.finish(0.6);
}

// Two soft low plops: a gulp.
std::vector<float> eat() {
    Mix m(0.36);
    // The first plop ends at 0.14, leaving a gap of 0.03 before the second, which ends at 0.31,
    // inside the mix's 0.36.
    for (double start : {0.0, 0.17})
        m.add(Tone{.start = start,
                   .length = 0.14,
                   .freqFrom = 420,
                   .freqTo = 150,
                   .volume = 0.8,
                   .attack = 0.003,
                   .decay = 0.06,
                   .release = 0.03});
    return m.finish(0.6);
}

std::vector<float> right() {
    // Three rising notes of a C major chord. The last starts at 0.2 and lasts 0.75, ending at
    // 0.95, so a longer bell needs a longer mix.
    Mix m(1.0);
    m.bell(0.0, C6, 0.5, 0.5);
    m.bell(0.1, E6, 0.55, 0.5);
    m.bell(0.2, G6, 0.75, 0.55);
    return m.finish(0.7);
}

// A gentle falling "uh-oh", never harsh.
std::vector<float> wrong() {
    // The second tone begins 0.04 after the first ends and finishes at 0.54, just within 0.55. It
    // starts lower and falls further, from 311 to 262.
    Mix m(0.55);
    m.add(Tone{.length = 0.2,
               .freqFrom = 392,
               .freqTo = 380,
               .volume = 0.6,
               .wave = Wave::Triangle,
               .attack = 0.01,
               .release = 0.05});
    m.add(Tone{.start = 0.24,
               .length = 0.3,
               .freqFrom = 311,
               .freqTo = 262,
               .volume = 0.6,
               .wave = Wave::Triangle,
               .attack = 0.01,
               .release = 0.1});
    return m.finish(0.55);
}

// A rising sparkle over a soft swell.
std::vector<float> colour_change() {
    Mix m(1.6);
    m.add(Tone{.length = 1.4,
               .freqFrom = 220,
               .freqTo = 440,
               .volume = 0.25,
               .attack = 0.5,
               .release = 0.5,
               .vibratoHz = 6,
               .vibratoDepth = 0.02});
    const double notes[] = {C5, E5, G5, C6, E6, G6, C7};
    // Bells 0.12 apart climb two octaves, C5 to C7. The last starts at 0.72, while the swell below
    // is still sounding.
    for (int i = 0; i < 7; ++i) m.bell(0.12 * i, notes[i], 0.6, 0.35);
    return m.finish(0.65);
}

// Pairs each name the scene loads with the function that makes its samples; a new sound needs its
// constant and a row here.
constexpr sound::Effect kEffects[] = {
    {colors_art::kSoundTongue, tongue},
    {colors_art::kSoundEat, eat},
    {colors_art::kSoundRight, right},
    {colors_art::kSoundWrong, wrong},
    {colors_art::kSoundColourChange, colour_change},
};

// The result of write_effects is passed on, so the recipe reports its failure.
const recipe::Recipe kSounds("colours sounds", [](const recipe::Context& c) {
    return sound::write_effects(c.assets, kEffects);
});

}  // namespace
