// The space shooter's sounds: the ship's laser, the saucers' softer blip, a rocky pop for
// whatever blows up, and a bonk when the ship is hit.
#include <vector>

#include "games/space/space_art.h"
#include "recipe/recipe.h"
#include "sound/effects.h"
#include "sound/synth.h"

namespace {

namespace space_art = games::space_art;
using synth::Mix;
using synth::Noise;
using synth::Tone;
using synth::Wave;

// A quick bright "pew", falling.
std::vector<float> laser() {
    Mix m(0.18);
    m.add(Tone{.length = 0.16,
               .freqFrom = 1800,
               .freqTo = 420,
               .volume = 0.55,
               .wave = Wave::Triangle,
               .attack = 0.002,
               .decay = 0.07});
    m.add(Tone{.length = 0.1, .freqFrom = 3600, .freqTo = 900, .volume = 0.15, .decay = 0.03});
    return m.finish(0.45);
}

// A round, wobbly "bloop", rising.
std::vector<float> blip() {
    Mix m(0.22);
    m.add(Tone{.length = 0.2,
               .freqFrom = 300,
               .freqTo = 700,
               .volume = 0.6,
               .attack = 0.005,
               .decay = 0.09,
               .vibratoHz = 30,
               .vibratoDepth = 0.06});
    return m.finish(0.4);
}

// A soft boom with crackle: loud enough to feel, never scary.
std::vector<float> boom() {
    Mix m(0.8);
    m.add(Noise{.length = 0.7, .volume = 0.8, .bandFrom = 1800, .bandTo = 120, .release = 0.4});
    m.add(Tone{.length = 0.5, .freqFrom = 160, .freqTo = 45, .volume = 0.7, .decay = 0.18});
    for (int i = 0; i < 5; ++i)
        m.add(Noise{.start = 0.08 + 0.07 * i,
                    .length = 0.03,
                    .volume = 0.25,
                    .bandFrom = 3500,
                    .bandTo = 2500,
                    .release = 0.02});
    return m.finish(0.7);
}

// A cartoon bonk and a falling "oh-oh".
std::vector<float> bonk() {
    Mix m(0.6);
    m.add(Tone{.length = 0.12, .freqFrom = 900, .freqTo = 300, .volume = 0.6, .decay = 0.05});
    m.add(Noise{.length = 0.08, .volume = 0.3, .bandFrom = 2000, .bandTo = 600});
    for (int i = 0; i < 2; ++i)
        m.add(Tone{.start = 0.16 + 0.18 * i,
                   .length = 0.16,
                   .freqFrom = i ? 440.0 : 523.0,
                   .freqTo = i ? 392.0 : 494.0,
                   .volume = 0.45,
                   .wave = Wave::Triangle,
                   .attack = 0.01,
                   .decay = 0.2});
    return m.finish(0.65);
}

constexpr sound::Effect kEffects[] = {
    {space_art::kSoundShot, laser},
    {space_art::kSoundEnemyShot, blip},
    {space_art::kSoundExplosion, boom},
    {space_art::kSoundHit, bonk},
};

const recipe::Recipe kSounds("space sounds", [](const recipe::Context& c) {
    return sound::write_effects(c.assets, kEffects);
});

}  // namespace
