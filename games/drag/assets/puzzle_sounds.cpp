// The jigsaw's sounds: a piece picked up, a piece snapping in, a piece appearing, the picture done.
#include <array>
#include <vector>

#include "games/drag/puzzle_art.h"
#include "recipe/recipe.h"
#include "sound/effects.h"
#include "sound/synth.h"

namespace {

namespace board = games::puzzle_art;
using synth::Mix;
using synth::Noise;
using synth::Tone;
using synth::Wave;
using namespace synth::notes;

std::vector<float> pick_up() {
    // The tone sweeps upwards, and its 0.08 fits within the 0.09 given to the mix.
    Mix m(0.09);
    m.add(Tone{.length = 0.08,
               .freqFrom = 320,
               .freqTo = 900,
               .volume = 0.8,
               .attack = 0.003,
               .decay = 0.03});
    return m.finish(0.6);
}

std::vector<float> snap() {
    Mix m(0.55);
    // The click is a short burst of noise with a falling band plus a tone dropping an octave. Both
    // are over by 0.04, just before the first bell at 0.05.
    m.add(Noise{.length = 0.02,
                .volume = 1.0,
                .bandFrom = 4000,
                .bandTo = 2500,
                .attack = 0.001,
                .release = 0.015});
    m.add(Tone{.length = 0.04,
               .freqFrom = 1400,
               .freqTo = 700,
               .volume = 0.35,
               .attack = 0.001,
               .decay = 0.01});
    // Doubling a frequency raises it an octave, so the last note is E7. The bells start at 0.05,
    // 0.12 and 0.19.
    constexpr std::array<double, 3> kSparkle = {G6, C7, E6 * 2};
    for (size_t i = 0; i < kSparkle.size(); ++i) m.bell(0.05 + i * 0.07, kSparkle[i], 0.3, 0.2);
    return m.finish(0.65);
}

std::vector<float> appear() {
    Mix m(0.26);
    m.add(Noise{.length = 0.22,
                .volume = 0.5,
                .bandFrom = 400,
                .bandTo = 1800,
                .attack = 0.06,
                .release = 0.12});
    // Starts slightly after the noise and ends at 0.23, just after it; both sweep upwards
    // together.
    m.add(Tone{.start = 0.03,
               .length = 0.2,
               .freqFrom = 260,
               .freqTo = 720,
               .volume = 0.5,
               .attack = 0.01,
               .decay = 0.08});
    return m.finish(0.5);
}

std::vector<float> puzzle_start() {
    Mix m(0.75);
    constexpr std::array<double, 4> kRise = {C5, E5, G5, C6};
    for (size_t i = 0; i < kRise.size(); ++i) m.bell(i * 0.09, kRise[i], 0.4, 0.5);
    // The rise starts its last note at 0.27, so 0.36 is the next beat. D6 and A5 sound together
    // there.
    m.bell(0.36, D5 * 2, 0.38, 0.2);
    m.bell(0.36, A5, 0.38, 0.15);
    return m.finish(0.7);
}

// Pairs each sound name with the function that makes it. puzzle_start serves as the win sound, so
// the finish is changed there.
constexpr sound::Effect kEffects[] = {
    {board::kSoundTouch, pick_up},
    {board::kSoundOk, snap},
    {board::kSoundAppear, appear},
    {board::kSoundWin, puzzle_start},
};

// A namespace-scope object, constructed during static initialisation. kEffects is constexpr and
// therefore ready before it.
const recipe::Recipe kSounds("jigsaw sounds", [](const recipe::Context& c) {
    return sound::write_effects(c.assets, kEffects);
});

}  // namespace
