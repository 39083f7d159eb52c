/*
 * Places a body on its orbit and turns it about its tilted axis. OnValidate() must come first: it
 * sets the periods, the tilt and the orbit line that the rest builds on. start() then launches two
 * independent routines, which each frame read the shared static speed and advance orbitProgress
 * and spinDegrees_.
 */
#include "games/solar/orbit_motion.h"

#include <cmath>

#include "engine/object.h"
#include "engine/render.h"
#include "engine/world.h"
#include "games/solar/game1_solar_system.h"

namespace games {

namespace {

// x mod 1 in [0, 1), also for a sum that rounding would carry to 1.
double wrap(double x) {
    // 2.25 gives 0.25; a tiny negative x gives a difference that rounds to 1, which becomes 0.
    const double r = x - std::floor(x);
    return r < 1 ? r : 0;
}

}  // namespace

void OrbitRenderer::CalculateEllipse(const SolarObject& orbit, engine::LineRenderer& line) const {
    std::vector<engine::Vec3> points(std::size_t(segments) + 1);
    for (int i = 0; i < segments; ++i) points[std::size_t(i)] = orbit.Evaluate(float(i) / segments);
    // Copying the first point closes the loop exactly, with no gap from rounding.
    points.back() = points.front();
    line.points = std::move(points);
}

void OrbitMotion::OnValidate() {
    if (solarObject.type != Constants::Objects::None) {
        if (const SolarObject* data = Constants::GetObjectData(solarObject.type)) {
            SolarObject s = *data;
            s.type = solarObject.type;
            s.realWorldSimulation = solarObject.realWorldSimulation;
            s.drawOrbit = solarObject.drawOrbit;
            // The table's years and days stand as seconds at first: one year lasts 1 s, or
            // 31536000 s once realWorldSimulation scales it below.
            s.orbitPeriodSeconds = s.orbitPeriodYears;
            s.rotationPeriodSeconds = s.rotationPeriodDays;
            solarObject = s;
        }
    }
    if (solarObject.realWorldSimulation) {
        solarObject.orbitPeriodSeconds = solarObject.orbitPeriodYears * Constants::SECONDS_IN_YEAR;
        solarObject.rotationPeriodSeconds =
            solarObject.rotationPeriodDays * Constants::SECONDS_IN_DAY;
    }
    tilt_ = engine::Quat::axisAngle({1, 0, 0}, solarObject.rotationAngle);
    spinDegrees_ = 0;
    object().localRotation = tilt_;
    rotationDirection =
        solarObject.isRotationClockwise ? engine::Vec3{0, 1, 0} : engine::Vec3{0, -1, 0};
    SetPosition();
    if (auto* line = get<engine::LineRenderer>()) {
        line->setEnabled(solarObject.drawOrbit);
        if (solarObject.drawOrbit) orbitRenderer.CalculateEllipse(solarObject, *line);
    }
}

void OrbitMotion::SetPosition() {
    object().setLocalPosition(solarObject.Evaluate(float(orbitProgress)));
}

void OrbitMotion::start() {
    startRoutine(Movement());
    startRoutine(Rotation());
}

// A period that is not positive (a body of type None left at its defaults) leaves it still.
engine::Routine OrbitMotion::Movement() {
    for (;;) {
        if (isActive && solarObject.isMoving && solarObject.orbitPeriodSeconds > 0) {
            // The + 1 keeps real time running at speed 0; kStartSpeed gives about 5269 times real
            // time.
            const float m =
                Game1_Solar_System::SOLAR_SYSTEM_SPEED * Constants::SECONDS_IN_MONTH + 1;
            simulationSpeedMovementValue = m;
            orbitProgress = wrap(orbitProgress +
                                 1.0 / solarObject.orbitPeriodSeconds * world().time.deltaTime * m);
            SetPosition();
        }
        // Outside the if, so a paused body still yields each frame instead of looping forever.
        co_await engine::nextFrame();
    }
}

engine::Routine OrbitMotion::Rotation() {
    for (;;) {
        if (isActive && solarObject.isRotating && solarObject.rotationPeriodSeconds > 0) {
            const float r = Game1_Solar_System::SOLAR_SYSTEM_SPEED * Constants::SECONDS_IN_YEAR + 1;
            simulationSpeedRotationValue = r;
            const double turn =
                360.0 / solarObject.rotationPeriodSeconds * world().time.deltaTime * r;
            // At speed 0.5 a one-day period makes about three turns in a 60 Hz frame, so whole
            // turns are dropped before the sum is narrowed to float.
            spinDegrees_ = float(std::fmod(spinDegrees_ + std::fmod(turn, 360.0), 360.0));
            // The spin applies first and the tilt second, so the axis keeps its lean while the
            // body turns.
            object().localRotation =
                tilt_ * engine::Quat::axisAngle(rotationDirection, spinDegrees_);
        }
        co_await engine::nextFrame();
    }
}

}  // namespace games
