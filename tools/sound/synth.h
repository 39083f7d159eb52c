#pragma once

#include <vector>

// A tiny additive synthesiser for the sound effects: tones, bells and filtered noise mixed
// into one buffer at 44100 Hz.
namespace synth {

inline constexpr int kRate = 44100;

// Equal-tempered notes, in Hz.
namespace notes {
inline constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.25, G5 = 783.99, A5 = 880.0, C6 = 1046.5,
                        E6 = 1318.5, G6 = 1568.0, C7 = 2093.0;
}

enum class Wave { Sine, Triangle };

struct Tone {
    double start = 0;       // seconds into the buffer
    double length = 0.2;    // seconds
    double freqFrom = 440;  // Hz, glides exponentially to freqTo
    double freqTo = 440;
    double volume = 0.5;
    Wave wave = Wave::Sine;
    double attack = 0.005;    // linear rise, seconds
    double decay = 1e9;       // exponential fall time constant, seconds
    double release = 0.02;    // linear fade at the end, seconds
    double vibratoHz = 0;     // pitch wobble
    double vibratoDepth = 0;  // fraction of the frequency
};

struct Noise {
    double start = 0, length = 0.1, volume = 0.3;
    double bandFrom = 1000, bandTo = 1000;  // band-pass centre glide, Hz
    double attack = 0.002, release = 0.05;
};

class Mix {
  public:
    explicit Mix(double seconds);

    void add(const Tone& t);
    void add(const Noise& n);
    // A struck bell: a few partials, the higher ones dying sooner.
    void bell(double start, double freq, double length, double volume);

    // Scales to the given peak and returns the samples.
    std::vector<float> finish(double peak = 0.8);

  private:
    std::vector<float> samples_;
    unsigned noiseState_ = 0x1234567u;
};

}  // namespace synth
