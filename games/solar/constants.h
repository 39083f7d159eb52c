#pragma once

#include <array>

#include "engine/math.h"

// The fixed data of the solar system: which bodies there are, their orbits, tilts and periods.
namespace games {

struct SolarObject;

struct Constants {
    enum class Objects { None, Sun, Mercury, Venus, Earth, Mars, Jupiter, Saturn, Uranus, Neptune };

    static constexpr int SECONDS_IN_YEAR = 31536000;
    static constexpr int SECONDS_IN_MONTH = 2592000;
    static constexpr int SECONDS_IN_DAY = 86400;

    static const std::array<SolarObject, 10> objects;

    // The table's entry for a body, or nullptr.
    static const SolarObject* GetObjectData(Objects selected);
};

// One body's orbit, spin and what it shows; also the settings block of OrbitMotion.
struct SolarObject {
    Constants::Objects type = Constants::Objects::None;
    float xAxis = 0;
    float zAxis = 0;
    float orbitPeriodSeconds = 0;
    float rotationPeriodSeconds = 0;
    float rotationAngle = 0;  // axial tilt in degrees, about x
    bool isRotationClockwise = false;
    bool realWorldSimulation = false;
    float orbitPeriodYears = 1;
    float rotationPeriodDays = 1;
    bool drawOrbit = true;
    bool isMoving = true;
    bool isRotating = true;

    // The orbit's point at fraction t of a full orbit; t = 0 is (0, 0, zAxis).
    engine::Vec3 Evaluate(float t) const;
};

}  // namespace games
