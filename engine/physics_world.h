#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/rigid_world.h"

namespace engine {

class Component;
class Rigidbody;

// What opening the simulation gave: a simulation, or why there is none.
struct OpenedRigidWorld {
    std::unique_ptr<RigidWorld> world;
    std::string error;
};

// Opens the simulation when first waited for; the platform gives one.
using RigidWorldOpener = std::function<std::future<OpenedRigidWorld>()>;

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
    // Opens the simulation at the first physics step that needs it; the platform gives it. If it
    // cannot be opened (or none was given), the debug log says so once and nothing moves.
    RigidWorldOpener open;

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
