#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "games/solar/constants.h"

namespace engine {
class LineRenderer;
}

namespace games {

// Computes the closed line of an orbit.
class OrbitRenderer {
  public:
    int segments = 100;

    // segments + 1 points on the ellipse of `orbit`, the last repeating the first.
    void CalculateEllipse(const SolarObject& orbit, engine::LineRenderer& line) const;
};

// Moves one body along its orbit about its parent and turns it about its tilted axis, both at
// the shared simulation speed.
class OrbitMotion : public engine::Component {
  public:
    SolarObject solarObject;  // only type, realWorldSimulation and drawOrbit are the scene's
    OrbitRenderer orbitRenderer;
    // Fraction of a full orbit, in [0, 1); double, so that the slowest orbits still advance each
    // frame.
    double orbitProgress = 0;
    bool isActive = true;
    engine::Vec3 rotationDirection;
    float simulationSpeedMovementValue = 1;
    float simulationSpeedRotationValue = 1;

    // Fills in the body's data from the table, tilts it, places it and draws its orbit; the
    // scene calls it once it has set the body up.
    void OnValidate();
    void SetPosition();

  protected:
    void start() override;

  private:
    engine::Routine Movement();
    engine::Routine Rotation();
    engine::Quat tilt_;
    float spinDegrees_ = 0;  // turned so far about rotationDirection, in [0, 360)
};

}  // namespace games
