// The goose board's sounds: a token's hop, the squares' sounds, the win, and the die's bell and
// knock.
#include <vector>

#include "games/goose/goose_art.h"
#include "recipe/recipe.h"
#include "sound/effects.h"
#include "sound/synth.h"

namespace {

namespace goose_art = games::goose_art;
using synth::Mix;
using synth::Noise;
using synth::Tone;
using synth::Wave;
using namespace synth::notes;

// A wooden token set down on the next square.
std::vector<float> hop() {
    Mix m(0.14);
    m.add(Tone{.length = 0.1,
               .freqFrom = 620,
               .freqTo = 380,
               .volume = 0.6,
               .attack = 0.002,
               .decay = 0.03});
    m.add(Noise{.length = 0.05, .volume = 0.25, .bandFrom = 2500, .bandTo = 1200});
    return m.finish(0.5);
}

// Dice clattering: a run of short knocks, closer and softer towards the end.
std::vector<float> rattle() {
    Mix m(0.55);
    const double at[] = {0, 0.07, 0.13, 0.2, 0.26, 0.31, 0.36, 0.41, 0.45};
    for (int i = 0; i < 9; ++i) {
        double v = 0.9 - 0.07 * i;
        m.add(Noise{.start = at[i],
                    .length = 0.035,
                    .volume = v,
                    .bandFrom = 3200 - 150.0 * i,
                    .bandTo = 2000,
                    .attack = 0.001,
                    .release = 0.02});
        m.add(Tone{.start = at[i],
                   .length = 0.03,
                   .freqFrom = 900 + 60.0 * (i % 3),
                   .freqTo = 700,
                   .volume = 0.25 * v,
                   .attack = 0.001,
                   .decay = 0.01});
    }
    return m.finish(0.6);
}

// The die squares: a rattle and a bright ding.
std::vector<float> dice_square() {
    std::vector<float> r = rattle();
    Mix m(0.9);
    m.bell(0.45, C6, 0.45, 0.7);
    std::vector<float> d = m.finish(0.6);
    for (std::size_t i = 0; i < r.size() && i < d.size(); ++i) d[i] += 0.8f * r[i];
    return d;
}

// The die is let go: a clear little bell.
std::vector<float> throw_bell() {
    Mix m(0.9);
    m.bell(0.0, E6, 0.8, 0.7);
    m.bell(0.08, G6, 0.6, 0.35);
    return m.finish(0.7);
}

// The die knocks on the board: one short wooden tock.
std::vector<float> landing() {
    Mix m(0.16);
    m.add(Tone{.length = 0.09,
               .freqFrom = 780,
               .freqTo = 520,
               .volume = 0.6,
               .attack = 0.001,
               .decay = 0.025});
    m.add(Noise{.length = 0.04,
                .volume = 0.35,
                .bandFrom = 3000,
                .bandTo = 1800,
                .attack = 0.001,
                .release = 0.02});
    return m.finish(0.6);
}

// Two cheerful honks of a goose.
std::vector<float> honk() {
    Mix m(0.7);
    for (double start : {0.0, 0.3}) {
        m.add(Tone{.start = start,
                   .length = 0.24,
                   .freqFrom = 520,
                   .freqTo = 430,
                   .volume = 0.6,
                   .wave = Wave::Triangle,
                   .attack = 0.015,
                   .release = 0.05,
                   .vibratoHz = 28,
                   .vibratoDepth = 0.05});
        m.add(Tone{.start = start,
                   .length = 0.24,
                   .freqFrom = 1040,
                   .freqTo = 860,
                   .volume = 0.25,
                   .wave = Wave::Triangle,
                   .attack = 0.015,
                   .release = 0.05});
        m.add(
            Noise{.start = start, .length = 0.2, .volume = 0.12, .bandFrom = 1500, .bandTo = 1100});
    }
    return m.finish(0.7);
}

// Over the bridge: quick steps up and a landing.
std::vector<float> bridge() {
    Mix m(0.8);
    const double steps[] = {C5, E5, G5, C6};
    for (int i = 0; i < 4; ++i)
        m.add(Tone{.start = 0.09 * i,
                   .length = 0.12,
                   .freqFrom = steps[i],
                   .freqTo = steps[i],
                   .volume = 0.45,
                   .wave = Wave::Triangle,
                   .decay = 0.08});
    m.bell(0.38, E6, 0.4, 0.5);
    return m.finish(0.65);
}

// Back to the start: a sad slide down, "wah-wah-waah".
std::vector<float> back_to_start() {
    Mix m(1.4);
    const double from[] = {392, 370, 349};
    for (int i = 0; i < 3; ++i)
        m.add(Tone{.start = 0.28 * i,
                   .length = i < 2 ? 0.26 : 0.6,
                   .freqFrom = from[i],
                   .freqTo = i < 2 ? from[i] * 0.97 : from[i] * 0.7,
                   .volume = 0.55,
                   .wave = Wave::Triangle,
                   .attack = 0.03,
                   .release = 0.1,
                   .vibratoHz = i < 2 ? 0.0 : 6.0,
                   .vibratoDepth = 0.02});
    return m.finish(0.65);
}

// A stop on the way (inn, well, maze, prison): a soft two-note bell.
std::vector<float> stop() {
    Mix m(1.1);
    m.bell(0.0, A5, 0.6, 0.6);
    m.bell(0.3, D5, 0.8, 0.6);
    return m.finish(0.6);
}

// The goal: a little fanfare.
std::vector<float> fanfare() {
    Mix m(1.6);
    const double line[] = {C5, E5, G5, C6, G5, C6};
    const double at[] = {0, 0.14, 0.28, 0.42, 0.62, 0.76};
    for (int i = 0; i < 6; ++i)
        m.add(Tone{.start = at[i],
                   .length = i == 5 ? 0.8 : 0.16,
                   .freqFrom = line[i],
                   .freqTo = line[i],
                   .volume = 0.45,
                   .wave = Wave::Triangle,
                   .release = 0.06,
                   .vibratoHz = i == 5 ? 5.0 : 0.0,
                   .vibratoDepth = 0.01});
    m.bell(0.76, C7, 0.8, 0.3);
    return m.finish(0.7);
}

constexpr sound::Effect kEffects[] = {
    {goose_art::kSoundStep, hop},
    {goose_art::kSoundDado, dice_square},
    {goose_art::kSoundOca, honk},
    {goose_art::kSoundPuente, bridge},
    {goose_art::kSoundMuerte, back_to_start},
    {goose_art::kSoundPosada, stop},
    {goose_art::kSoundGanar, fanfare},
    {goose_art::kSoundBell, throw_bell},
    {goose_art::kSoundAlCaer, landing},
};

const recipe::Recipe kSounds("goose sounds", [](const recipe::Context& c) {
    return sound::write_effects(c.assets, kEffects);
});

}  // namespace
