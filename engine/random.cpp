#include "engine/random.h"

#include <cmath>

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
    // Unsigned arithmetic: the span of any two ints fits, and wraps back to an int exactly.
    std::uint32_t span = std::uint32_t(max) - std::uint32_t(min);
    return int(std::uint32_t(min) + drawBelow(generator(), span));
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    // Inclusive of max: draw on a closed grid of 2^24 steps.
    constexpr std::uint32_t kSteps = 1u << 24;
    std::uint32_t k = drawBelow(generator(), kSteps + 1);
    return min + (max - min) * (float(k) / float(kSteps));
}

std::uint32_t drawBelow(std::mt19937& generator, std::uint32_t n) {
    // Multiply and keep the high word; the few low words that would favour some results are
    // drawn again.
    std::uint64_t product = std::uint64_t(generator()) * n;
    auto low = std::uint32_t(product);
    if (low < n) {
        std::uint32_t threshold = (0u - n) % n;
        while (low < threshold) {
            product = std::uint64_t(generator()) * n;
            low = std::uint32_t(product);
        }
    }
    return std::uint32_t(product >> 32);
}

float drawUnit(std::minstd_rand& generator) {
    constexpr float kRange = float(std::minstd_rand::max() - std::minstd_rand::min()) + 1;
    float u = float(generator() - std::minstd_rand::min()) / kRange;
    // Rounding can reach 1; the range stays open there.
    return u < 1 ? u : std::nextafter(1.f, 0.f);
}

}  // namespace engine
