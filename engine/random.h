#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The shared pseudo-random generator. The app never seeds it (it starts from
// the device's entropy); tests and --seed runs do, for a known deal.
class Random {
  public:
    static void seed(std::uint32_t value);
    // Integer in [min, max); returns min when the range is empty.
    static int range(int min, int max);
    // Float in [min, max].
    static float range(float min, float max);
    // Float in [0, 1].
    static float value() { return range(0.f, 1.f); }

  private:
    static std::mt19937& generator();
};

// A generator's output mapped to a range by our own exact arithmetic: the standard
// distributions differ between standard libraries, and a seed must deal the same everywhere.
// Both give what the desktop's library gave, so known deals stay.
// An integer in [0, n) for n > 0, without bias.
std::uint32_t drawBelow(std::mt19937& generator, std::uint32_t n);
// A float in [0, 1).
float drawUnit(std::minstd_rand& generator);

}  // namespace engine
