#include "engine/random.h"

namespace engine {

namespace {

// A whole number in [0, count) from the generator's 32-bit draws, by multiplying and shifting
// (Lemire's method, as the desktop's standard library draws): the same numbers from the same seed
// on every platform, which the web's standard library would draw otherwise.
std::uint32_t below(std::mt19937& generator, std::uint32_t count) {
    std::uint64_t product = std::uint64_t(std::uint32_t(generator())) * count;
    std::uint32_t low = std::uint32_t(product);
    if (low < count) {
        const std::uint32_t threshold = -count % count;
        while (low < threshold) {
            product = std::uint64_t(std::uint32_t(generator())) * count;
            low = std::uint32_t(product);
        }
    }
    return std::uint32_t(product >> 32);
}

}  // namespace

std::mt19937& Random::generator() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

void Random::seed(std::uint32_t value) {
    generator().seed(value);
}

int Random::range(int min, int max) {
    if (max <= min) return min;
    return int(std::int64_t(min) + below(generator(), std::uint32_t(std::int64_t(max) - min)));
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    // Inclusive of max: draw on a closed grid of 2^24 steps.
    constexpr std::uint32_t kSteps = 1u << 24;
    std::uint32_t k = below(generator(), kSteps + 1);
    return min + (max - min) * (float(k) / float(kSteps));
}

}  // namespace engine
