// The piano's sounds: a struck-string tone for each key, the button's pop and the applause.
#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "games/piano/piano_art.h"
#include "recipe/recipe.h"
#include "sound/effects.h"
#include "sound/synth.h"
#include "sound/wav.h"

namespace {

namespace piano_art = games::piano_art;
using synth::Mix;
using synth::Noise;
using synth::Tone;
using namespace synth::notes;

constexpr double kMiddleC = 261.63;

// A few partials, slightly stretched like a real string's, the higher ones dying sooner, over
// a soft hammer knock.
std::vector<float> piano(double f) {
    constexpr double kLength = 1.8;
    Mix m(kLength);
    for (int k = 1; k <= 6; ++k) {
        // The stretch grows with the square of the partial's number: for middle C the sixth comes
        // out at about 1592 Hz instead of the exact multiple, 1570. The first is barely moved, so
        // the key still sounds in tune.
        const double partial = f * k * (1 + 0.0004 * k * k);
        m.add(Tone{.length = kLength,
                   .freqFrom = partial,
                   .freqTo = partial,
                   .volume = 0.5 / std::pow(k, 1.4),
                   .attack = 0.003,
                   .decay = 0.9 / std::pow(k, 0.8),
                   .release = 0.25});
    }
    m.add(Noise{.length = 0.025,
                .volume = 0.12,
                .bandFrom = 3 * f,
                .bandTo = f,
                .attack = 0.001,
                .release = 0.02});
    return m.finish(0.7);
}

std::vector<float> button_pop() {
    Mix m(0.12);
    m.add(Tone{.length = 0.1,
               .freqFrom = 520,
               .freqTo = 980,
               .volume = 0.6,
               .attack = 0.003,
               .decay = 0.04,
               .release = 0.03});
    return m.finish(0.6);
}

// Many hands clapping, swelling and dying away, with a happy chord over them.
std::vector<float> applause() {
    constexpr double kLength = 2.6;
    Mix m(kLength);
    // A fixed seed gives the same applause on every run. The multiplication relies on unsigned
    // overflow wrapping round.
    unsigned state = 0x5eed1234u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 of 32 bits leaves 24, so the result runs from 0 up to but not
        // including 1.
        return double(state >> 8) / double(1u << 24);
    };
    for (int i = 0; i < 140; ++i) {
        // Claps start before 2.3 s and last at most 0.05 s, so the last one ends well inside the
        // 2.6 s mix.
        const double at = next() * (kLength - 0.3);
        const double swell = std::sin(std::numbers::pi * at / (kLength - 0.3));
        const double band = 1100 + 1400 * next();
        // The fields are evaluated in the order written and two of them draw a number, so
        // reordering the draws changes the sound.
        m.add(Noise{.start = at,
                    .length = 0.03 + 0.02 * next(),
                    .volume = (0.25 + 0.35 * next()) * swell,
                    .bandFrom = band,
                    .bandTo = band * 0.8,
                    .attack = 0.001,
                    .release = 0.025});
    }
    m.bell(0.0, C5, 1.2, 0.35);
    m.bell(0.12, E5, 1.2, 0.35);
    m.bell(0.24, G5, 1.4, 0.35);
    m.bell(0.36, C6, 1.8, 0.4);
    return m.finish(0.75);
}

constexpr sound::Effect kEffects[] = {
    {piano_art::kSoundButton, button_pop},
    {piano_art::kSoundApplause, applause},
};

bool make_sounds(const recipe::Context& c) {
    bool ok = sound::write_effects(c.assets, kEffects);
    for (std::size_t i = 0; i < piano_art::kKeys.size(); ++i) {
        // Twelve semitones double the pitch: semitone 0 gives 261.63 Hz and semitone 12 gives
        // 523.26 Hz.
        const double f = kMiddleC * std::pow(2.0, piano_art::kKeys[i].semitone / 12.0);
        std::filesystem::path file = c.assets / piano_art::keySound(int(i));
        // += adds the extension to the file name itself, where / would begin a new path component.
        ok &= wav::write(file += ".wav", {synth::kRate, piano(f)});
    }
    return ok;
}

const recipe::Recipe kSounds("piano sounds", make_sounds);

}  // namespace
