// The rigid-body simulation on Bullet, built as the physics module (or compiled in where nothing
// is opened at run time). Only this file sees Bullet.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/rigid_world.h"

namespace engine {
namespace {

btVector3 bt(Vec3 v) {
    return {v.x, v.y, v.z};
}
btQuaternion bt(Quat q) {
    // Bullet's constructor also takes w last.
    return {q.x, q.y, q.z, q.w};
}
Vec3 vec(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}
Quat quat(const btQuaternion& q) {
    return {float(q.x()), float(q.y()), float(q.z()), float(q.w())};
}

}  // namespace

// Bullet keeps raw pointers from the object to the compound and from the compound to the boxes.
// Members are destroyed in reverse order, so each user goes before what it points to; keep this
// order.
struct RigidWorld::Body {
    std::vector<std::unique_ptr<btBoxShape>> boxes;
    std::unique_ptr<btCompoundShape> shape;
    std::unique_ptr<btCollisionObject> object;
};

namespace {

class BulletWorld final : public RigidWorld {
  public:
    void setGravity(Vec3 gravity) override { world_.setGravity(bt(gravity)); }
    void setSolverIterations(int iterations) override {
        world_.getSolverInfo().m_numIterations = iterations;
    }
    // Zero substeps makes Bullet advance once by exactly this time, with no splitting into fixed
    // steps and no remainder carried over.
    void step(float seconds) override { world_.stepSimulation(seconds, 0); }
    int bodyCount() const override { return world_.getNumCollisionObjects(); }

    // The caller holds the returned body until it passes it to remove, which deletes it.
    Body* addSolid(const SolidSpec& spec) override {
        auto b = shaped(spec.boxes);
        btVector3 inertia(0, 0, 0);
        // A body that does not move keeps zero inertia. A cube of side 1 has mass * (1 + 1) / 12,
        // so mass 3 gives 0.5 about each axis.
        if (spec.moving && !spec.boxes.empty())
            b->shape->calculateLocalInertia(spec.mass, inertia);
        else if (spec.moving)
            inertia =
                btVector3(1, 1, 1) * (spec.mass / 6);  // a unit cube's, for a body without shape
        btRigidBody::btRigidBodyConstructionInfo info(spec.mass, nullptr, b->shape.get(), inertia);
        if (!spec.boxes.empty()) {
            info.m_friction = spec.friction;
            info.m_restitution = spec.bounciness;
        }
        auto body = std::make_unique<btRigidBody>(info);
        body->setUserPointer(const_cast<void*>(spec.owner));
        // Placed before it is added, because the world computes the body's broadphase bounds on
        // adding.
        place(*body, spec.placement);
        const bool floating = spec.moving && !spec.useGravity;
        // Must be set before addRigidBody, which otherwise gives the body the world's gravity. The
        // flag also keeps later setGravity calls on the world from reaching it.
        if (floating) body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        world_.addRigidBody(body.get());
        if (spec.moving) {
            if (floating) body->setGravity(btVector3(0, 0, 0));
            apply(*body, spec.motion);
        }
        b->object = std::move(body);
        return b.release();
    }

    // A plain collision object rather than a rigid body: contacts with it are found, but nothing
    // is pushed.
    Body* addTrigger(const TriggerSpec& spec) override {
        auto b = shaped(spec.boxes);
        b->object = std::make_unique<btCollisionObject>();
        btCollisionObject& o = *b->object;
        o.setCollisionShape(b->shape.get());
        o.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        // Bullet skips pairs in which both sides are inactive; staying active keeps the trigger
        // tested against sleeping bodies.
        o.setActivationState(DISABLE_DEACTIVATION);
        o.setUserPointer(const_cast<void*>(spec.owner));
        place(o, spec.placement);
        // A pair is tested only if each side's mask accepts the other's group. Still triggers
        // count as static, so they ignore static solids and each other, while a moving trigger
        // meets both.
        const int group =
            spec.moving ? btBroadphaseProxy::SensorTrigger : btBroadphaseProxy::StaticFilter;
        const int mask = spec.moving
                             ? btBroadphaseProxy::AllFilter
                             : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
        world_.addCollisionObject(&o, group, mask);
        return b.release();
    }

    void remove(Body* b) override {
        // The world holds a raw pointer, so the object has to leave it before being deleted.
        world_.removeCollisionObject(b->object.get());
        delete b;
    }

    Placement placement(const Body* b) const override {
        const btTransform& t = b->object->getWorldTransform();
        return {vec(t.getOrigin()), quat(t.getRotation())};
    }

    void moveTo(Body* b, Placement p) override {
        place(*b->object, p);
        // Null for a trigger, which needs only the new transform. A solid also has its
        // interpolation transform brought along, and is woken so that it reacts at its new place.
        if (auto* body = btRigidBody::upcast(b->object.get())) {
            body->setInterpolationWorldTransform(body->getWorldTransform());
            body->activate(true);
        }
    }

    Vec3 velocity(const Body* b) const override { return vec(rigid(b).getLinearVelocity()); }
    Vec3 angularVelocity(const Body* b) const override {
        return vec(rigid(b).getAngularVelocity());
    }

    void setVelocity(Body* b, Vec3 v) override {
        btRigidBody& body = rigid(b);
        // Bullet does not apply the factor to a velocity set directly. With factor (1, 0, 1), a
        // velocity of (2, 5, 3) becomes (2, 0, 3), so a locked axis stays still.
        body.setLinearVelocity(bt(v) * body.getLinearFactor());
        body.activate(true);
    }
    void setAngularVelocity(Body* b, Vec3 w) override {
        btRigidBody& body = rigid(b);
        body.setAngularVelocity(bt(w) * body.getAngularFactor());
        body.activate(true);
    }
    void setMotion(Body* b, const Motion& m) override { apply(rigid(b), m); }

    // Reads the contacts left by the latest collision pass. The span points into overlaps_, so the
    // next call overwrites it.
    std::span<const Overlap> overlaps() override {
        overlaps_.clear();
        for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
            const btManifoldPoint* inside = nullptr;
            // Bullet also keeps contacts for shapes that are merely close, with a positive
            // distance. The first point at zero or below proves a touch, and one is reported per
            // manifold.
            for (int j = 0; j < m->getNumContacts() && !inside; ++j)
                if (m->getContactPoint(j).getDistance() <= 0) inside = &m->getContactPoint(j);
            if (!inside) continue;
            // The indices are child numbers in each compound, which follow the order of the boxes
            // in the spec.
            overlaps_.push_back({m->getBody0()->getUserPointer(), inside->m_index0,
                                 m->getBody1()->getUserPointer(), inside->m_index1});
        }
        return overlaps_;
    }

  private:
    // Only boxes have a shape; a compound of none is a body that touches nothing.
    static std::unique_ptr<Body> shaped(std::span<const RigidBox> boxes) {
        auto b = std::make_unique<Body>();
        b->shape = std::make_unique<btCompoundShape>();
        for (const RigidBox& box : boxes) {
            // The compound does not own its children. Each box is allocated separately, so its
            // address holds when the vector grows.
            b->boxes.push_back(std::make_unique<btBoxShape>(bt(box.halfSize)));
            b->shape->addChildShape(btTransform(btQuaternion::getIdentity(), bt(box.center)),
                                    b->boxes.back().get());
        }
        return b;
    }

    static void place(btCollisionObject& o, Placement p) {
        o.setWorldTransform(btTransform(bt(p.rotation), bt(p.position)));
    }

    // Only solid bodies are asked about their motion.
    static btRigidBody& rigid(const Body* b) { return *static_cast<btRigidBody*>(b->object.get()); }

    // Velocities are masked by the new factors, so motion on an axis that has just been locked is
    // dropped.
    static void apply(btRigidBody& body, const Motion& m) {
        const btVector3 linear = bt(m.linearFactor);
        const btVector3 angular = bt(m.angularFactor);
        body.setLinearFactor(linear);
        body.setAngularFactor(angular);
        body.setLinearVelocity(bt(m.velocity) * linear);
        body.setAngularVelocity(bt(m.angularVelocity) * angular);
        body.activate(true);
    }

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    // Declared after the four parts it refers to, so it is built last and destroyed before them.
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    std::vector<Overlap> overlaps_;
};

}  // namespace
}  // namespace engine

// C linkage and default visibility let the function be looked up by its plain name in a loaded
// module. A version mismatch gives null, so a caller built against another interface gets no
// object. The caller owns the result.
extern "C" __attribute__((visibility("default"))) engine::RigidWorld* tumbleroo_rigid_world(
    int version) {
    return version == engine::kRigidWorldVersion ? new engine::BulletWorld : nullptr;
}
