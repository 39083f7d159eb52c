#pragma once

#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0;  // scaled duration of this frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;  // one physics step
    double time = 0;               // scaled time since start
    double unscaledTime = 0;
    std::int64_t frameCount = 0;
};

}  // namespace engine
