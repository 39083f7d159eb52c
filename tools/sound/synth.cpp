/*
 * Builds sound effects by summing voices into one buffer whose length is fixed at construction.
 * Tones and noises are computed sample by sample, as an oscillator or filter times an envelope,
 * and a bell is just several tones. The sum may pass 1 while mixing, so finish comes last and
 * rescales the whole buffer.
 */
#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double envelope(double t, double length, double attack, double decay, double release) {
    double e = std::exp(-t / decay);
    if (t < attack) e *= t / attack;
    if (t > length - release) e *= std::max(0.0, (length - t) / release);
    return e;
}

double shape(Wave w, double phase) {
    switch (w) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 4 * std::abs(phase - std::floor(phase + 0.5)) - 1;
    }
    return 0;
}

}  // namespace

Mix::Mix(double seconds) : samples_(size_t(seconds * kRate), 0.0f) {}

void Mix::add(const Tone& t) {
    const size_t first = size_t(t.start * kRate);
    const size_t count = size_t(t.length * kRate);
    double phase = 0;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double time = double(i) / kRate;
        // Equal times cover equal musical intervals: 440 to 880 Hz passes 622 Hz halfway. Both
        // frequencies must be above zero.
        double f = t.freqFrom * std::pow(t.freqTo / t.freqFrom, time / t.length);
        f *= 1 + t.vibratoDepth * std::sin(kTwoPi * t.vibratoHz * time);
        // Adding up small phase steps keeps the wave continuous while its frequency changes.
        phase += f / kRate;
        phase -= std::floor(phase);
        samples_[first + i] += float(t.volume * shape(t.wave, phase) *
                                     envelope(time, t.length, t.attack, t.decay, t.release));
    }
}

void Mix::add(const Noise& n) {
    const size_t first = size_t(n.start * kRate);
    const size_t count = size_t(n.length * kRate);
    // State-variable band-pass over white noise.
    double low = 0, band = 0;
    constexpr double kDamping = 0.35;
    for (size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double time = double(i) / kRate;
        const double centre = n.bandFrom * std::pow(n.bandTo / n.bandFrom, time / n.length);
        // The cap at a sixth of the rate holds f to at most 2 * sin(pi / 6) = 1, which keeps the
        // feedback below stable.
        const double f = 2 * std::sin(std::numbers::pi * std::min(centre, kRate / 6.0) / kRate);
        // The state carries over between calls, so two equal noises differ, yet the same sequence
        // of calls repeats exactly.
        noiseState_ = noiseState_ * 1664525u + 1013904223u;
        const double white = double(noiseState_ >> 8) / double(1u << 24) * 2 - 1;
        low += f * band;
        const double high = white - low - kDamping * band;
        band += f * high;
        samples_[first + i] +=
            float(n.volume * band * envelope(time, n.length, n.attack, 1e9, n.release));
    }
}

void Mix::bell(double start, double freq, double length, double volume) {
    struct Partial {
        double ratio, gain, decayShare;
    };
    // In a one second bell the fundamental has a decay constant of 0.35 s, the 4.2 partial 0.07 s.
    constexpr Partial kPartials[] = {{1, 1, 1}, {2, 0.35, 0.5}, {3, 0.12, 0.35}, {4.2, 0.06, 0.2}};
    for (const Partial& p : kPartials)
        add(Tone{.start = start,
                 .length = length,
                 .freqFrom = freq * p.ratio,
                 .freqTo = freq * p.ratio,
                 .volume = volume * p.gain,
                 .attack = 0.003,
                 .decay = length * 0.35 * p.decayShare,
                 .release = 0.03});
}

std::vector<float> Mix::finish(double peak) {
    float top = 0;
    for (float s : samples_) top = std::max(top, std::abs(s));
    // A silent buffer stays as it is, since dividing by its peak would divide by zero.
    if (top > 0)
        for (float& s : samples_) s = float(s * peak / top);
    return samples_;
}

}  // namespace synth
