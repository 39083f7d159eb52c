// The logic grid's sounds: a touch, one tick of the check's sweep, a low result and a win.
#include <array>
#include <vector>

#include "games/drag/logic_art.h"
#include "recipe/recipe.h"
#include "sound/effects.h"
#include "sound/synth.h"

namespace {

namespace logic_art = games::logic_art;
using synth::Mix;
using synth::Noise;
using synth::Tone;
using synth::Wave;
using namespace synth::notes;

// The rise from 520 to 1100 takes just 0.1 seconds and dies away quickly, so rapid touches stay
// distinct.
std::vector<float> touch_pop() {
    Mix m(0.12);
    m.add(Tone{.length = 0.1,
               .freqFrom = 520,
               .freqTo = 1100,
               .volume = 0.8,
               .attack = 0.002,
               .decay = 0.035});
    return m.finish(0.6);
}

// Played a hundred times in three seconds at a low volume, so short and bright.
std::vector<float> sweep_tick() {
    // A hundred ticks in three seconds leave 0.03 seconds for each. The tone lasts exactly that
    // long, so neighbouring ticks do not smear together.
    Mix m(0.04);
    // This 0.012-second burst gives the tick its sharp edge; the tone below gives it a pitch.
    m.add(Noise{.length = 0.012,
                .volume = 0.6,
                .bandFrom = 5000,
                .bandTo = 3000,
                .attack = 0.001,
                .release = 0.008});
    m.add(Tone{.length = 0.03,
               .freqFrom = 2400,
               .freqTo = 1800,
               .volume = 0.6,
               .attack = 0.001,
               .decay = 0.008});
    return m.finish(0.9);
}

std::vector<float> low_result() {
    Mix m(0.9);
    // Halving a frequency lowers it one octave, so these are G4, E4 and C4, a falling C major
    // chord.
    constexpr std::array<double, 3> kFall = {G5 / 2, E5 / 2, C5 / 2};
    // Notes start every 0.22 seconds but last 0.3, so each overlaps the next; the last ends at
    // 0.44 + 0.3 = 0.74, within the mix. Each also sags by 3 percent, which makes it droop.
    for (std::size_t i = 0; i < kFall.size(); ++i)
        m.add(Tone{.start = i * 0.22,
                   .length = 0.3,
                   .freqFrom = kFall[i],
                   .freqTo = kFall[i] * 0.97,
                   .volume = 0.6,
                   .wave = Wave::Triangle,
                   .attack = 0.01,
                   .decay = 0.25,
                   .release = 0.06});
    return m.finish(0.6);
}

std::vector<float> win_fanfare() {
    Mix m(1.1);
    constexpr std::array<double, 4> kRise = {C5, E5, G5, C6};
    for (std::size_t i = 0; i < kRise.size(); ++i) m.bell(i * 0.11, kRise[i], 0.45, 0.5);
    // The rising bells start at 0, 0.11, 0.22 and 0.33, so this closing pair at 0.44 keeps the
    // beat.
    m.bell(0.44, E6, 0.6, 0.3);
    m.bell(0.44, G6, 0.6, 0.25);
    return m.finish(0.7);
}

// The name in each row is where the game looks for the sound, so a generator can change freely
// while its name stays.
constexpr sound::Effect kEffects[] = {
    {logic_art::kSoundTouch, touch_pop},
    {logic_art::kSoundStep, sweep_tick},
    {logic_art::kSoundFail, low_result},
    {logic_art::kSoundWin, win_fanfare},
};

// The returned flag tells the recipe's caller whether write_effects succeeded.
const recipe::Recipe kSounds("logic grid sounds", [](const recipe::Context& c) {
    return sound::write_effects(c.assets, kEffects);
});

}  // namespace
