// The shell's sounds: the button click and the win and lose jingles.
#include <array>
#include <vector>

#include "recipe/recipe.h"
#include "sound/effects.h"
#include "sound/synth.h"

namespace {

using synth::Mix;
using synth::Noise;
using synth::Tone;
using synth::Wave;
using namespace synth::notes;

// A tone dropping from 950 to 480 Hz gives the click its body, and a 0.012-second burst of noise
// at the very start gives it a sharp edge.
std::vector<float> click() {
    Mix m(0.07);
    m.add(Tone{.length = 0.06,
               .freqFrom = 950,
               .freqTo = 480,
               .volume = 0.8,
               .attack = 0.001,
               .decay = 0.014});
    m.add(Noise{.length = 0.012, .volume = 0.25, .bandFrom = 3000, .bandTo = 2000});
    return m.finish(0.6);
}

std::vector<float> win() {
    Mix m(2.1);
    constexpr std::array<double, 4> kRise = {C5, E5, G5, C6};
    for (size_t i = 0; i < kRise.size(); ++i) {
        // Notes start 0.13 apart but their tones last 0.16, so each runs 0.03 into the next and
        // the rise sounds joined up.
        m.bell(i * 0.13, kRise[i], 0.5, 0.5);
        m.add(Tone{.start = i * 0.13,
                   .length = 0.16,
                   .freqFrom = kRise[i],
                   .freqTo = kRise[i],
                   .volume = 0.22,
                   .wave = Wave::Triangle,
                   .release = 0.05});
    }
    // The four notes of the rise now sound together, ending at 0.58 + 1.4 = 1.98, within the 2.1
    // given to the mix.
    for (double f : {C5, E5, G5, C6}) {
        m.bell(0.58, f, 1.4, 0.35);
        m.add(Tone{.start = 0.58,
                   .length = 1.4,
                   .freqFrom = f,
                   .freqTo = f,
                   .volume = 0.12,
                   .wave = Wave::Triangle,
                   .attack = 0.02,
                   .decay = 0.7,
                   .release = 0.3,
                   .vibratoHz = 5.5,
                   .vibratoDepth = 0.004});
    }
    // Doubling a frequency raises it by an octave, so E6 * 2 is E7 and G6 * 2 is G7. The last of
    // these bells ends at 1.78, while the chord is still sounding.
    constexpr std::array<double, 5> kSparkle = {C7, G6, E6 * 2, C7, G6 * 2};
    for (size_t i = 0; i < kSparkle.size(); ++i) m.bell(0.75 + i * 0.17, kSparkle[i], 0.35, 0.12);
    return m.finish(0.8);
}

std::vector<float> lose() {
    Mix m(1.05);
    // "Wah-waah": two soft falling notes with a wobble, gentle rather than sad.
    m.add(Tone{.length = 0.32,
               .freqFrom = 392,
               .freqTo = 370,
               .volume = 0.5,
               .wave = Wave::Triangle,
               .attack = 0.03,
               .release = 0.08,
               .vibratoHz = 5,
               .vibratoDepth = 0.01});
    // The second note starts 0.02 after the first has ended. It falls further, from 349 to 277 Hz,
    // and ends at 1.04, just inside the mix's 1.05.
    m.add(Tone{.start = 0.34,
               .length = 0.7,
               .freqFrom = 349,
               .freqTo = 277,
               .volume = 0.5,
               .wave = Wave::Triangle,
               .attack = 0.03,
               .decay = 0.8,
               .release = 0.25,
               .vibratoHz = 5.5,
               .vibratoDepth = 0.015});
    // A faint copy at exactly twice the second note's frequencies, an octave higher, brightens it.
    // Its start and length must stay equal to that note's.
    m.add(Tone{.start = 0.34,
               .length = 0.7,
               .freqFrom = 698,
               .freqTo = 554,
               .volume = 0.08,
               .attack = 0.03,
               .decay = 0.5,
               .release = 0.25});
    return m.finish(0.6);
}

// The paths carry no extension, and each is paired with the function that makes its samples.
constexpr sound::Effect kEffects[] = {
    {"Sonidos/click", click},
    {"Sonidos/win", win},
    {"Sonidos/lose", lose},
};

const recipe::Recipe kSounds("shell sounds", [](const recipe::Context& c) {
    return sound::write_effects(c.assets, kEffects);
});

}  // namespace
