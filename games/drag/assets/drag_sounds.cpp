// Sounds the counting, size and pattern games share: a piece taken, a right and a wrong drop,
// a set finished and its star.
#include <array>
#include <vector>

#include "games/drag/drag_art.h"
#include "recipe/recipe.h"
#include "sound/effects.h"
#include "sound/synth.h"

namespace {

namespace drag_art = games::drag_art;
using synth::Mix;
using synth::Noise;
using synth::Tone;
using synth::Wave;
using namespace synth::notes;

// A fast upward slide, 380 to 1100 in 0.09 seconds, with a short decay makes this a pop and not a
// note.
std::vector<float> pop() {
    Mix m(0.1);
    m.add(Tone{.length = 0.09,
               .freqFrom = 380,
               .freqTo = 1100,
               .volume = 0.8,
               .attack = 0.003,
               .decay = 0.035});
    return m.finish(0.6);
}

// Three bells climb a C major chord, starting 0.12 seconds apart so that each is heard on its own.
std::vector<float> right_chime() {
    Mix m(0.9);
    m.bell(0.0, C6, 0.45, 0.55);
    m.bell(0.12, E6, 0.5, 0.55);
    m.bell(0.24, G6, 0.6, 0.5);
    return m.finish(0.7);
}

// The pitch falls a full octave, 260 to 130, while the 12 Hz vibrato wobbles it about five times
// in 0.4 seconds.
std::vector<float> wrong_boing() {
    Mix m(0.42);
    m.add(Tone{.length = 0.4,
               .freqFrom = 260,
               .freqTo = 130,
               .volume = 0.7,
               .wave = Wave::Triangle,
               .attack = 0.005,
               .decay = 0.16,
               .release = 0.05,
               .vibratoHz = 12,
               .vibratoDepth = 0.05});
    return m.finish(0.5);
}

std::vector<float> set_done() {
    Mix m(1.1);
    constexpr std::array<double, 5> kRise = {C5, E5, G5, C6, E6};
    // The bells start at 0, 0.1, 0.2, 0.3 and 0.4, so the closing pair at 0.5 falls on the next
    // beat.
    for (size_t i = 0; i < kRise.size(); ++i) m.bell(i * 0.1, kRise[i], 0.5, 0.45);
    m.bell(0.5, G5, 0.55, 0.3);
    m.bell(0.5, C6, 0.55, 0.3);
    return m.finish(0.7);
}

std::vector<float> star_twinkle() {
    Mix m(0.8);
    // A breath of noise sweeping upward lies under the bells.
    m.add(Noise{.length = 0.35,
                .volume = 0.25,
                .bandFrom = 3000,
                .bandTo = 7000,
                .attack = 0.02,
                .release = 0.25});
    // Doubling a frequency raises it one octave, so the last two notes are E7 and G7.
    constexpr std::array<double, 4> kSparkle = {G6, C7, E6 * 2, G6 * 2};
    for (size_t i = 0; i < kSparkle.size(); ++i) m.bell(i * 0.07, kSparkle[i], 0.45, 0.3);
    return m.finish(0.65);
}

// A generator is written out only if it has a row here, paired with the name it is stored under.
constexpr sound::Effect kEffects[] = {
    {drag_art::kSoundTouch, pop},         {drag_art::kSoundRight, right_chime},
    {drag_art::kSoundWrong, wrong_boing}, {drag_art::kSoundSetDone, set_done},
    {drag_art::kSoundStar, star_twinkle},
};

// Constructed at program start with just its label and function; the sounds are synthesised when
// that function is called.
const recipe::Recipe kSounds("drag game sounds", [](const recipe::Context& c) {
    return sound::write_effects(c.assets, kEffects);
});

}  // namespace
