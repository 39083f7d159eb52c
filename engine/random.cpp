#include "engine/random.h"

namespace engine {

std::mt19937& Random::generator() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

void Random::seed(std::uint32_t value) {
    generator().seed(value);
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(generator());
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    // Inclusive of max: draw on a closed grid of 2^24 steps.
    constexpr std::uint32_t kSteps = 1u << 24;
    std::uint32_t k = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(generator());
    return min + (max - min) * (float(k) / float(kSteps));
}

}  // namespace engine
