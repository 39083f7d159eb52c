// Sound effects, all synthesised: button click, win and lose jingles, memory and puzzle cues.
#include <array>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "sound/synth.h"
#include "sound/wav.h"

namespace {

using synth::Mix;
using synth::Noise;
using synth::Tone;
using synth::Wave;

// Equal-tempered notes used below.
constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.25, G5 = 783.99, A5 = 880.0, C6 = 1046.5,
                 E6 = 1318.5, G6 = 1568.0, C7 = 2093.0;

// A 12 ms noise burst sharpens the start of a tone that drops quickly from 950 to 480 Hz.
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
    // The length has to cover the latest ending: the chord stops at 0.58 + 1.4 = 1.98 s and the
    // last sparkle at 1.43 + 0.35 = 1.78 s.
    Mix m(2.1);
    constexpr std::array<double, 4> kRise = {C5, E5, G5, C6};
    // Notes enter every 0.13 s, at 0, 0.13, 0.26 and 0.39, while the bells last 0.5 s, so they
    // ring into one another. A short triangle tone at the same pitch gives body to the bell.
    for (size_t i = 0; i < kRise.size(); ++i) {
        m.bell(i * 0.13, kRise[i], 0.5, 0.5);
        m.add(Tone{.start = i * 0.13,
                   .length = 0.16,
                   .freqFrom = kRise[i],
                   .freqTo = kRise[i],
                   .volume = 0.22,
                   .wave = Wave::Triangle,
                   .release = 0.05});
    }
    // The four notes of the rise return together as a held chord, with slow vibrato on the
    // triangle layer.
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
    // Doubling a frequency raises it an octave, so E6 * 2 is 2637 Hz and needs no constant of its
    // own.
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
    // Starts 0.02 s after the first note ends at 0.32, leaving a tiny gap between the two
    // syllables. It ends at 1.04 s, just inside the mix.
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
    // A quiet layer one octave above the second note: 698 and 554 are twice 349 and 277. Its start
    // and length must follow that note for the two to glide together.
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

std::vector<float> card_flip() {
    Mix m(0.16);
    // The noise band sweeps upward from 800 to 3500 Hz for the swish of the card.
    m.add(Noise{.length = 0.13,
                .volume = 1.0,
                .bandFrom = 800,
                .bandTo = 3500,
                .attack = 0.04,
                .release = 0.07});
    // The short tick at 0.11 s falls in the noise's fading tail and marks the card landing.
    m.add(Tone{.start = 0.11,
               .length = 0.03,
               .freqFrom = 2200,
               .freqTo = 1800,
               .volume = 0.15,
               .attack = 0.001,
               .decay = 0.008});
    return m.finish(0.5);
}

std::vector<float> match_chime() {
    Mix m(0.95);
    m.bell(0.0, G5, 0.5, 0.6);
    // The second bell enters while the first still rings, and ends at 0.16 + 0.75 = 0.91 s, within
    // the 0.95 s mix.
    m.bell(0.16, E6, 0.75, 0.6);
    return m.finish(0.7);
}

std::vector<float> miss_boing() {
    Mix m(0.4);
    // The pitch falls exactly one octave, 230 to 115 Hz. Vibrato at 14 Hz makes about five wobbles
    // in 0.38 s, and its depth of 0.06 is far stronger than in lose, which produces the spring
    // effect.
    m.add(Tone{.length = 0.38,
               .freqFrom = 230,
               .freqTo = 115,
               .volume = 0.7,
               .attack = 0.005,
               .decay = 0.15,
               .release = 0.05,
               .vibratoHz = 14,
               .vibratoDepth = 0.06});
    return m.finish(0.55);
}

std::vector<float> pick_up() {
    Mix m(0.09);
    // An upward glide to nearly three times the starting pitch, the opposite direction to click.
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
    // Noise and tone both start at zero, so they are heard as one hard contact before the sparkle.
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
    constexpr std::array<double, 3> kSparkle = {G6, C7, E6 * 2};
    // Bells start at 0.05, 0.12 and 0.19 s, after the contact sound has begun. The last ends at
    // 0.49 s, inside the 0.55 s mix.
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
    // The tone joins 0.03 s into the noise and rises along with its band, so the two blend into
    // one upward swell.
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
    // Both bells land at 0.36 s, the next beat after four notes spaced 0.09 s apart. They end at
    // 0.74 s, so lengthening them also requires a longer mix.
    m.bell(0.36, D5 * 2, 0.38, 0.2);
    m.bell(0.36, A5, 0.38, 0.15);
    return m.finish(0.7);
}

// Pairs an output path without its extension with the function that renders the samples.
struct Effect {
    const char* path;
    std::vector<float> (*make)();
};

// The array size must match the number of rows. With fewer rows the remaining entries would hold
// null function pointers, which main would then call.
constexpr std::array<Effect, 10> kEffects = {{
    {"Sonidos/click", click},
    {"Sonidos/win", win},
    {"Sonidos/lose", lose},
    {"Sonidos/Game2_Memory/touch", card_flip},
    {"Sonidos/Game2_Memory/acierto", match_chime},
    {"Sonidos/Game2_Memory/fallo", miss_boing},
    {"Sonidos/Game8_Puzzle/touch", pick_up},
    {"Sonidos/Game8_Puzzle/ok", snap},
    {"Sonidos/Game8_Puzzle/aparece", appear},
    {"Sonidos/Game8_Puzzle/win_ini", puzzle_start},
}};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
        return 2;
    }
    bool ok = true;
    for (const Effect& e : kEffects) {
        std::filesystem::path file = std::filesystem::path(argv[1]) / e.path;
        // += appends to the file name itself, whereas / would add a new path component.
        file += ".wav";
        // Samples are rendered one effect at a time, and a failed write does not stop the later
        // ones.
        ok &= wav::write(file, {synth::kRate, e.make()});
    }
    return ok ? 0 : 1;
}
