// The shapes game's sounds: a right answer, a wrong one, a star lighting up.
#include <array>
#include <vector>

#include "games/cards/shapes_art.h"
#include "recipe/recipe.h"
#include "sound/effects.h"
#include "sound/synth.h"

namespace {

namespace shapes_art = games::shapes_art;
using synth::Mix;
using synth::Tone;
using synth::Wave;
using namespace synth::notes;

// Three bells climb the C major chord 0.08 apart, at 0, 0.08 and 0.16; the high C enters at 0.24,
// so it keeps the same step and completes the run.
std::vector<float> right_fanfare() {
    Mix m(0.8);
    constexpr std::array<double, 3> kRise = {C5, E5, G5};
    for (std::size_t i = 0; i < kRise.size(); ++i) m.bell(i * 0.08, kRise[i], 0.35, 0.5);
    m.bell(0.24, C6, 0.55, 0.6);
    return m.finish(0.7);
}

std::vector<float> wrong_buzz() {
    Mix m(0.45);
    // The same falling tone, 200 down to 170, is added twice. The second starts at 0.2, after the
    // first one's length of 0.17 has run out, so the two are heard as separate buzzes.
    for (double start : {0.0, 0.2})
        m.add(Tone{.start = start,
                   .length = 0.17,
                   .freqFrom = 200,
                   .freqTo = 170,
                   .volume = 0.6,
                   .wave = Wave::Triangle,
                   .attack = 0.005,
                   .decay = 0.2,
                   .release = 0.04});
    return m.finish(0.5);
}

std::vector<float> star_twinkle() {
    Mix m(0.6);
    constexpr std::array<double, 3> kSparkle = {E6, G6, C7};
    for (std::size_t i = 0; i < kSparkle.size(); ++i) m.bell(i * 0.06, kSparkle[i], 0.4, 0.35);
    return m.finish(0.6);
}

// Each row ties a path from shapes_art, which the scene also loads by, to the function that makes
// its samples.
constexpr sound::Effect kEffects[] = {
    {shapes_art::kSoundRight, right_fanfare},
    {shapes_art::kSoundWrong, wrong_buzz},
    {shapes_art::kSoundStar, star_twinkle},
};

const recipe::Recipe kSounds("shape sounds", [](const recipe::Context& c) {
    return sound::write_effects(c.assets, kEffects);
});

}  // namespace
