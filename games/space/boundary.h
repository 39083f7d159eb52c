#pragma once

#include <algorithm>

#include "engine/math.h"

namespace games {

// The play-area rectangle on the plane y = 0, in world units.
struct Boundary {
    float xMin = 0, xMax = 0, zMin = 0, zMax = 0;

    // The point on the plane inside the rectangle, z allowed `zMargin` beyond either end.
    engine::Vec3 clamp(engine::Vec3 p, float zMargin = 0) const {
        return {std::clamp(p.x, xMin, xMax), 0, std::clamp(p.z, zMin - zMargin, zMax + zMargin)};
    }
};

}  // namespace games
