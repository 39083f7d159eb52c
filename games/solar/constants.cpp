/*
 * Holds the table of bodies, finds an entry by its type and turns a fraction of an orbit into a
 * point on the body's ellipse. The table gives periods in years and days; the fields in seconds
 * stay 0 here and are filled in by OrbitMotion::OnValidate in its own copy.
 */
#include "games/solar/constants.h"

#include <cmath>
#include <numbers>

#include "engine/math.h"

namespace games {

namespace {

using O = Constants::Objects;

constexpr SolarObject body(O type, float x, float z, float tilt, bool clockwise, float years,
                           float days, bool moving) {
    SolarObject o;
    o.type = type;
    o.xAxis = x;
    o.zAxis = z;
    o.rotationAngle = tilt;
    o.isRotationClockwise = clockwise;
    o.orbitPeriodYears = years;
    o.rotationPeriodDays = days;
    o.isMoving = moving;
    return o;
}

}  // namespace

// The orbits are not to scale: the half-axes grow by 5 from body to body, z 5 more than x.
const std::array<SolarObject, 10> Constants::objects = {
    body(O::None, 0, 0, 0, false, 1, 1, true),
    body(O::Sun, 0, 0, 7.25f, false, 0, 26.5f, false),
    body(O::Mercury, 10, 15, 2, false, 0.24f, 176, true),
    body(O::Venus, 15, 20, 177, true, 0.61f, 242, true),
    body(O::Earth, 20, 25, 23.5f, false, 1, 1, true),
    body(O::Mars, 25, 30, 25, false, 1.88f, 1.01f, true),
    body(O::Jupiter, 30, 35, 3, false, 11.86f, 0.41f, true),
    body(O::Saturn, 35, 40, 26, false, 29.5f, 0.43f, true),
    body(O::Uranus, 40, 45, 97, false, 84, 0.71f, true),
    body(O::Neptune, 45, 50, 29.6f, false, 165, 0.66f, true),
};

// A linear search over ten entries. None has an entry too, so it yields that one and not nullptr.
const SolarObject* Constants::GetObjectData(Objects selected) {
    for (const SolarObject& o : objects)
        if (o.type == selected) return &o;
    return nullptr;
}

engine::Vec3 SolarObject::Evaluate(float t) const {
    // The minus sign sets the direction of travel: from (0, 0, zAxis) at t = 0 the point goes to
    // (-xAxis, 0, 0) at t = 0.25.
    const float angle = -2 * std::numbers::pi_v<float> * t;
    return {xAxis * engine::sine(angle), 0, zAxis * engine::cosine(angle)};
}

}  // namespace games
