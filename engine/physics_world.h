#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

#include "engine/math.h"

namespace engine {

class Component;
class Rigidbody;

// The 3D physics of the world's colliders and rigid bodies, stepped at the fixed step. Each step
// places the bodies that game code moved, simulates, moves the objects of rigid bodies, then
// tells the components of both objects what entered and left each trigger. Nothing is made, nor
// the simulation's module opened, until the first collider or rigid body wakes, so scenes
// without physics pay nothing.
class Physics {
  public:
    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    Vec3 gravity{0, -9.81f, 0};
    // The module the simulation is opened from, if not its fixed place (physicsModule()). If it
    // cannot be opened, the debug log says so once and nothing moves.
    std::filesystem::path modulePath;

    void step(float seconds);
    // Simulated objects: one per object with a rigid body or solid colliders, one per trigger.
    std::size_t simulatedCount() const;

  private:
    friend class Collider;
    friend class Rigidbody;
    enum class Change { Velocity, AngularVelocity, Constraints };
    // A collider or rigid body became live, or stops being live.
    void join(Component& c);
    void leave(Component& c);
    void changed(Rigidbody& body, Change what);
    Vec3 velocity(const Rigidbody& body) const;
    Vec3 angularVelocity(const Rigidbody& body) const;

    struct Simulation;
    std::unique_ptr<Simulation> sim_;
    bool unavailable_ = false;
};

}  // namespace engine
