#pragma once

#include <cstddef>
#include <span>

#include "engine/math.h"

// What the engine's physics asks of the rigid-body simulation, in plain data. The simulation
// lives in a module of its own (engine/bullet_world.cpp) that the engine opens when a scene first
// uses physics, so a scene without it does not pay for loading the simulation's libraries.
// The module sees nothing of the engine but this header, and calls nothing of the executable.
namespace engine {

// A box of a body's compound shape: its centre in the body's frame, and half its size.
struct RigidBox {
    Vec3 center;
    Vec3 halfSize;
};

struct Placement {
    Vec3 position;
    Quat rotation;
};

// How a moving body may move (1 on a free axis, 0 on a frozen one) and how it moves now; the
// velocities are taken along the free axes only.
struct Motion {
    Vec3 linearFactor{1, 1, 1};
    Vec3 angularFactor{1, 1, 1};
    Vec3 velocity;
    Vec3 angularVelocity;
};

// A solid body: fixed scenery, or moving (a rigid body) with its mass and motion. Friction and
// bounciness apply only to a body with boxes.
struct SolidSpec {
    const void* owner = nullptr;
    std::span<const RigidBox> boxes;
    Placement placement;
    float friction = 0.5f;
    float bounciness = 0;
    bool moving = false;
    float mass = 0;
    bool useGravity = true;
    Motion motion{};
};

// A trigger: reports overlaps, pushes nothing. One that does not move is not paired with fixed
// scenery.
struct TriggerSpec {
    const void* owner = nullptr;
    std::span<const RigidBox> boxes;
    Placement placement;
    bool moving = false;
};

// Two bodies that overlap, by their owners, with the box of each that the overlap is in.
struct Overlap {
    const void* ownerA;
    int boxA;
    const void* ownerB;
    int boxB;
};

class RigidWorld {
  public:
    // A body in the simulation; only the module knows what is in it.
    struct Body;

    virtual ~RigidWorld() = default;

    virtual void setGravity(Vec3 gravity) = 0;
    virtual void setSolverIterations(int iterations) = 0;
    virtual void step(float seconds) = 0;
    virtual int bodyCount() const = 0;

    virtual Body* addSolid(const SolidSpec& spec) = 0;
    virtual Body* addTrigger(const TriggerSpec& spec) = 0;
    virtual void remove(Body* body) = 0;

    virtual Placement placement(const Body* body) const = 0;
    // Puts a body there; a solid one moves on from there smoothly.
    virtual void moveTo(Body* body, Placement placement) = 0;
    virtual Vec3 velocity(const Body* body) const = 0;
    virtual Vec3 angularVelocity(const Body* body) const = 0;
    // Velocities along the body's free axes, which it keeps.
    virtual void setVelocity(Body* body, Vec3 velocity) = 0;
    virtual void setAngularVelocity(Body* body, Vec3 velocity) = 0;
    virtual void setMotion(Body* body, const Motion& motion) = 0;

    // The pairs that overlap after the last step, valid until the next call.
    virtual std::span<const Overlap> overlaps() = 0;
};

// Changes whenever RigidWorld does, so that a module built from other sources is refused.
constexpr int kRigidWorldVersion = 1;

}  // namespace engine

// The module's one entry point: a new simulation, or null if the module was built for another
// version of RigidWorld.
extern "C" engine::RigidWorld* tumbleroo_rigid_world(int version);
