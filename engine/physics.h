#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A shape the 3D physics sees on its object. A solid collider takes part in collisions (as part
// of its object's rigid body, or as fixed scenery without one); a trigger only reports what
// enters and leaves it.
class Collider : public Component {
  public:
    bool isTrigger = false;
    float friction = 0.5f;
    float bounciness = 0;

  protected:
    void onEnable() override;
    void onDisable() override;
};

// A box of the given size about its centre, in the object's local units.
class BoxCollider : public Collider {
  public:
    Vec3 center;
    Vec3 size{1, 1, 1};
};

// Axes a rigid body may not move or turn along; none set moves it freely.
enum Constraint : unsigned {
    FreezePositionX = 1u << 0,
    FreezePositionY = 1u << 1,
    FreezePositionZ = 1u << 2,
    FreezeRotationX = 1u << 3,
    FreezeRotationY = 1u << 4,
    FreezeRotationZ = 1u << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

// Moves its object by the physics: gravity, velocity, collisions with the solid colliders of its
// own object and of others. Set the fields before it wakes; the rest works at any time. Moving
// the object by hand places the body there at the next physics step, keeping its velocity.
class Rigidbody : public Component {
  public:
    float mass = 1;
    bool useGravity = true;

    // World units per second.
    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    // Radians per second about each world axis.
    Vec3 angularVelocity() const;
    void setAngularVelocity(Vec3 w);
    unsigned constraints() const { return constraints_; }
    void setConstraints(unsigned constraints);
    // Solver rounds per step; the simulation takes the most that any body asks for.
    void setSolverIterations(int iterations);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    friend class Physics;
    Vec3 velocity_;
    Vec3 angularVelocity_;
    unsigned constraints_ = 0;
    int solverIterations_ = 6;
};

}  // namespace engine
