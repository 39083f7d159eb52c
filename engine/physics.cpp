#include "engine/physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "engine/physics_world.h"
#include "engine/world.h"

namespace engine {
namespace {

btVector3 bt(Vec3 v) {
    return {v.x, v.y, v.z};
}
btQuaternion bt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
Vec3 vec(const btVector3& v) {
    return {float(v.x()), float(v.y()), float(v.z())};
}
Quat quat(const btQuaternion& q) {
    return {float(q.x()), float(q.y()), float(q.z()), float(q.w())};
}
Vec3 absolute(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

// 0 on each axis that the constraints freeze, from the bit of x.
btVector3 freedom(unsigned constraints, unsigned xBit) {
    auto free = [&](unsigned bit) { return (constraints & bit) ? 0.0f : 1.0f; };
    return {free(xBit), free(xBit << 1), free(xBit << 2)};
}

// Fewer rounds than this let a die sink into its board.
constexpr int kMinSolverIterations = 10;

}  // namespace

struct Physics::Simulation {
    // One Bullet object: an object's solid body (its rigid body and solid colliders) or one
    // trigger, with the shapes it owns and where it last placed its object.
    struct Part {
        Object* object = nullptr;
        Collider* trigger = nullptr;
        std::vector<Collider*> solids;  // in the order of the compound's children
        std::vector<std::unique_ptr<btBoxShape>> boxes;
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btCollisionObject> body;
        Vec3 position, scale;
        Quat rotation;
    };
    struct Entry {
        std::vector<Component*> members;  // the object's live colliders and rigid bodies
        Rigidbody* rigidbody = nullptr;
        std::unique_ptr<Part> solid;
        std::vector<std::unique_ptr<Part>> triggers;
        bool dirty = false;
    };
    // Two touching colliders, by their join order so that reports come in a fixed order.
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    using Pair = std::pair<Collider*, Collider*>;

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    Vec3 gravity{0, -9.81f, 0};
    std::unordered_map<Object*, Entry> entries;
    std::vector<Object*> dirty;  // in join order, so bodies enter Bullet in a fixed order
    std::unordered_map<const Collider*, std::uint64_t> serials;
    std::uint64_t nextSerial = 0;
    std::map<PairKey, Pair> touching;

    Simulation() { world.setGravity(bt(gravity)); }
    ~Simulation() {
        for (auto& [object, entry] : entries) removeParts(entry);
    }

    static btRigidBody* rigid(const Entry& e) {
        return e.rigidbody && e.solid ? static_cast<btRigidBody*>(e.solid->body.get()) : nullptr;
    }
    // The Bullet body that a live rigid body moves, if it has been made.
    btRigidBody* bodyOf(const Rigidbody& r) const {
        auto it = entries.find(&r.object());
        return it != entries.end() && it->second.rigidbody == &r ? rigid(it->second) : nullptr;
    }

    void markDirty(Object& o, Entry& e) {
        if (e.dirty) return;
        e.dirty = true;
        dirty.push_back(&o);
    }

    void removeParts(Entry& e) {
        if (btRigidBody* body = rigid(e)) {
            e.rigidbody->velocity_ = vec(body->getLinearVelocity());
            e.rigidbody->angularVelocity_ = vec(body->getAngularVelocity());
        }
        if (e.solid) world.removeCollisionObject(e.solid->body.get());
        for (auto& t : e.triggers) world.removeCollisionObject(t->body.get());
        e.solid.reset();
        e.triggers.clear();
    }

    // The compound of the given colliders at the object's scale; only boxes have a shape.
    static void shapeParts(Part& p, const std::vector<Collider*>& colliders) {
        p.scale = p.object->lossyScale();
        auto compound = std::make_unique<btCompoundShape>();
        for (Collider* c : colliders) {
            auto* box = dynamic_cast<BoxCollider*>(c);
            if (!box) continue;
            p.boxes.push_back(
                std::make_unique<btBoxShape>(bt(absolute(scale(box->size, p.scale)) * 0.5f)));
            compound->addChildShape(
                btTransform(btQuaternion::getIdentity(), bt(scale(box->center, p.scale))),
                p.boxes.back().get());
            p.solids.push_back(c);
        }
        p.shape = std::move(compound);
    }

    static void placeAt(Part& p) {
        p.position = p.object->position();
        p.rotation = p.object->rotation();
        p.body->setWorldTransform(btTransform(bt(p.rotation), bt(p.position)));
    }

    std::unique_ptr<Part> makeSolid(Object& o, Rigidbody* r, const std::vector<Collider*>& solids) {
        auto p = std::make_unique<Part>();
        p->object = &o;
        shapeParts(*p, solids);
        const float mass = r ? std::max(r->mass, 1e-3f) : 0.0f;
        btVector3 inertia(0, 0, 0);
        if (r && !p->solids.empty())
            p->shape->calculateLocalInertia(mass, inertia);
        else if (r)
            inertia = btVector3(1, 1, 1) * (mass / 6);  // a unit cube's, for a body without shape
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, p->shape.get(), inertia);
        if (!p->solids.empty()) {
            info.m_friction = p->solids.front()->friction;
            info.m_restitution = p->solids.front()->bounciness;
        }
        auto body = std::make_unique<btRigidBody>(info);
        body->setUserPointer(p.get());
        p->body = std::move(body);
        placeAt(*p);
        auto* rb = static_cast<btRigidBody*>(p->body.get());
        if (r && !r->useGravity) rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        world.addRigidBody(rb);
        if (r) {
            if (!r->useGravity) rb->setGravity(btVector3(0, 0, 0));
            apply(*r, *rb);
        }
        return p;
    }

    std::unique_ptr<Part> makeTrigger(Object& o, Collider& c, bool moving) {
        auto p = std::make_unique<Part>();
        p->object = &o;
        shapeParts(*p, {&c});
        p->trigger = &c;
        p->body = std::make_unique<btCollisionObject>();
        p->body->setCollisionShape(p->shape.get());
        p->body->setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        p->body->setActivationState(DISABLE_DEACTIVATION);
        p->body->setUserPointer(p.get());
        placeAt(*p);
        // A trigger that does not move needs no pairs with fixed scenery.
        const int group =
            moving ? btBroadphaseProxy::SensorTrigger : btBroadphaseProxy::StaticFilter;
        const int mask = moving ? btBroadphaseProxy::AllFilter
                                : btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
        world.addCollisionObject(p->body.get(), group, mask);
        return p;
    }

    void build(Object& o, Entry& e) {
        removeParts(e);
        e.rigidbody = nullptr;
        std::vector<Collider*> solids, triggers;
        for (Component* c : e.members) {
            if (auto* r = dynamic_cast<Rigidbody*>(c); r && !e.rigidbody) e.rigidbody = r;
            if (auto* col = dynamic_cast<Collider*>(c))
                (col->isTrigger ? triggers : solids).push_back(col);
        }
        if (e.rigidbody || !solids.empty()) e.solid = makeSolid(o, e.rigidbody, solids);
        for (Collider* t : triggers) e.triggers.push_back(makeTrigger(o, *t, e.rigidbody));
    }

    static void apply(const Rigidbody& r, btRigidBody& body) {
        const btVector3 linear = freedom(r.constraints_, FreezePositionX);
        const btVector3 angular = freedom(r.constraints_, FreezeRotationX);
        body.setLinearFactor(linear);
        body.setAngularFactor(angular);
        body.setLinearVelocity(bt(r.velocity_) * linear);
        body.setAngularVelocity(bt(r.angularVelocity_) * angular);
        body.activate(true);
    }

    // Places a part where its object is now, if game code moved it; false if its scale changed.
    static bool follow(Part& p) {
        if (!(p.object->lossyScale() == p.scale)) return false;
        if (p.object->position() == p.position && p.object->rotation() == p.rotation) return true;
        placeAt(p);
        if (auto* body = btRigidBody::upcast(p.body.get())) {
            body->setInterpolationWorldTransform(body->getWorldTransform());
            body->activate(true);
        }
        return true;
    }

    void prepare() {
        for (Object* o : std::exchange(dirty, {})) {
            auto it = entries.find(o);
            if (it == entries.end()) continue;
            it->second.dirty = false;
            build(*o, it->second);
        }
        int iterations = kMinSolverIterations;
        for (auto& [object, e] : entries) {
            if (e.rigidbody) iterations = std::max(iterations, e.rigidbody->solverIterations_);
            bool same = !e.solid || follow(*e.solid);
            for (auto& t : e.triggers) same = follow(*t) && same;
            if (!same) build(*object, e);
        }
        world.getSolverInfo().m_numIterations = iterations;
    }

    // Moves the objects of rigid bodies where the step took them, their triggers with them.
    void moveObjects() {
        for (auto& [object, e] : entries) {
            btRigidBody* body = rigid(e);
            if (!body) continue;
            const btTransform& t = body->getWorldTransform();
            object->setPosition(vec(t.getOrigin()));
            object->setRotation(quat(t.getRotation()));
            e.solid->position = object->position();
            e.solid->rotation = object->rotation();
            for (auto& trigger : e.triggers) placeAt(*trigger);
        }
    }

    bool hasRigidbody(const Part& p) const {
        auto it = entries.find(p.object);
        return it != entries.end() && it->second.rigidbody;
    }

    static Collider* colliderOf(const Part& p, int child) {
        if (p.trigger) return p.trigger;
        if (p.solids.empty()) return nullptr;
        return p.solids[std::size_t(std::clamp(child, 0, int(p.solids.size()) - 1))];
    }

    // The overlapping pairs with a trigger on one side and a rigid body on one side.
    std::map<PairKey, Pair> overlaps() const {
        std::map<PairKey, Pair> found;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const btManifoldPoint* inside = nullptr;
            for (int j = 0; j < m->getNumContacts() && !inside; ++j)
                if (m->getContactPoint(j).getDistance() <= 0) inside = &m->getContactPoint(j);
            if (!inside) continue;
            const auto* a = static_cast<const Part*>(m->getBody0()->getUserPointer());
            const auto* b = static_cast<const Part*>(m->getBody1()->getUserPointer());
            if (!a->trigger && !b->trigger) continue;
            if (!hasRigidbody(*a) && !hasRigidbody(*b)) continue;
            Collider* ca = colliderOf(*a, inside->m_index0);
            Collider* cb = colliderOf(*b, inside->m_index1);
            if (!ca || !cb) continue;
            PairKey key{serials.at(ca), serials.at(cb)};
            if (key.first > key.second) {
                std::swap(key.first, key.second);
                std::swap(ca, cb);
            }
            found.try_emplace(key, ca, cb);
        }
        return found;
    }
};

Physics::Physics() = default;
Physics::~Physics() = default;

std::size_t Physics::simulatedCount() const {
    return sim_ ? std::size_t(sim_->world.getNumCollisionObjects()) : 0;
}

void Physics::join(Component& c) {
    if (!sim_) sim_ = std::make_unique<Simulation>();
    auto& e = sim_->entries[&c.object()];
    e.members.push_back(&c);
    if (auto* collider = dynamic_cast<Collider*>(&c)) sim_->serials[collider] = sim_->nextSerial++;
    sim_->markDirty(c.object(), e);
}

void Physics::leave(Component& c) {
    if (!sim_) return;
    auto it = sim_->entries.find(&c.object());
    if (it == sim_->entries.end()) return;
    Simulation::Entry& e = it->second;
    // Bullet must not keep what points at the component; the rest is built again before the step.
    sim_->removeParts(e);
    std::erase(e.members, &c);
    if (&c == e.rigidbody) e.rigidbody = nullptr;
    if (auto* collider = dynamic_cast<Collider*>(&c)) {
        std::erase_if(sim_->touching, [&](const auto& pair) {
            return pair.second.first == collider || pair.second.second == collider;
        });
        sim_->serials.erase(collider);
    }
    if (e.members.empty()) {
        std::erase(sim_->dirty, &c.object());
        sim_->entries.erase(it);
    } else {
        sim_->markDirty(c.object(), e);
    }
}

void Physics::changed(Rigidbody& r, Change what) {
    btRigidBody* body = sim_ ? sim_->bodyOf(r) : nullptr;
    if (!body) return;
    switch (what) {
        case Change::Velocity:
            body->setLinearVelocity(bt(r.velocity_) * body->getLinearFactor());
            break;
        case Change::AngularVelocity:
            body->setAngularVelocity(bt(r.angularVelocity_) * body->getAngularFactor());
            break;
        case Change::Constraints:
            Simulation::apply(r, *body);
            break;
    }
    body->activate(true);
}

Vec3 Physics::velocity(const Rigidbody& r) const {
    btRigidBody* body = sim_ ? sim_->bodyOf(r) : nullptr;
    return body ? vec(body->getLinearVelocity()) : r.velocity_;
}

Vec3 Physics::angularVelocity(const Rigidbody& r) const {
    btRigidBody* body = sim_ ? sim_->bodyOf(r) : nullptr;
    return body ? vec(body->getAngularVelocity()) : r.angularVelocity_;
}

void Physics::step(float seconds) {
    if (!sim_) return;
    if (!(gravity == sim_->gravity)) {
        sim_->gravity = gravity;
        sim_->world.setGravity(bt(gravity));
    }
    sim_->prepare();
    sim_->world.stepSimulation(seconds, 0);
    sim_->moveObjects();

    auto now = sim_->overlaps();
    std::vector<std::pair<Simulation::Pair, bool>> reports;  // true: entered
    for (const auto& [key, pair] : now)
        if (!sim_->touching.contains(key)) reports.push_back({pair, true});
    for (const auto& [key, pair] : sim_->touching)
        if (!now.contains(key)) reports.push_back({pair, false});
    sim_->touching = std::move(now);

    // A report may disable or destroy what a later one names: each is checked as it goes.
    auto live = [this](const Collider* c) { return sim_ && sim_->serials.contains(c); };
    auto tell = [&](Collider& self, Collider& other, bool entered) {
        Object& o = self.object();
        for (std::size_t i = 0; i < o.components().size(); ++i) {
            if (!live(&self) || !live(&other)) return;
            Component& c = *o.components()[i];
            if (!c.isActiveAndEnabled()) continue;
            entered ? c.onTriggerEnter(other) : c.onTriggerExit(other);
        }
    };
    for (auto& [pair, entered] : reports) {
        tell(*pair.first, *pair.second, entered);
        tell(*pair.second, *pair.first, entered);
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    return get<Rigidbody>();
}

void Collider::onEnable() {
    world().physics.join(*this);
}

void Collider::onDisable() {
    world().physics.leave(*this);
}

void Rigidbody::onEnable() {
    world().physics.join(*this);
}

void Rigidbody::onDisable() {
    world().physics.leave(*this);
}

Vec3 Rigidbody::velocity() const {
    return world().physics.velocity(*this);
}

void Rigidbody::setVelocity(Vec3 v) {
    velocity_ = v;
    world().physics.changed(*this, Physics::Change::Velocity);
}

Vec3 Rigidbody::angularVelocity() const {
    return world().physics.angularVelocity(*this);
}

void Rigidbody::setAngularVelocity(Vec3 w) {
    angularVelocity_ = w;
    world().physics.changed(*this, Physics::Change::AngularVelocity);
}

void Rigidbody::setConstraints(unsigned constraints) {
    // The body's current motion is kept, less what the new constraints freeze.
    if (world().physics.sim_) {
        velocity_ = velocity();
        angularVelocity_ = angularVelocity();
    }
    constraints_ = constraints;
    world().physics.changed(*this, Physics::Change::Constraints);
}

void Rigidbody::setSolverIterations(int iterations) {
    solverIterations_ = std::max(iterations, 1);
}

}  // namespace engine
