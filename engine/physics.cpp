#include "engine/physics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "engine/physics_world.h"
#include "engine/rigid_world.h"
#include "engine/world.h"

namespace engine {
namespace {

Vec3 absolute(Vec3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

// 0 on each axis that the constraints freeze, from the bit of x.
Vec3 freedom(unsigned constraints, unsigned xBit) {
    auto free = [&](unsigned bit) { return (constraints & bit) ? 0.0f : 1.0f; };
    return {free(xBit), free(xBit << 1), free(xBit << 2)};
}

// Fewer rounds than this let a die sink into its board.
constexpr int kMinSolverIterations = 10;

}  // namespace

struct Physics::Simulation {
    // One simulated body: an object's solid body (its rigid body and solid colliders) or one
    // trigger, with where it last placed its object.
    struct Part {
        Object* object = nullptr;
        Collider* trigger = nullptr;
        std::vector<Collider*> solids;  // in the order of the body's boxes
        RigidWorld::Body* body = nullptr;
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

    std::future<OpenedRigidWorld> opening;
    Log& log;
    std::unique_ptr<RigidWorld> rigid;  // once opened
    Vec3 gravity{0, -9.81f, 0};
    std::unordered_map<Object*, Entry> entries;
    std::vector<Object*> dirty;  // in join order, so bodies enter the simulation in a fixed order
    std::unordered_map<const Collider*, std::uint64_t> serials;
    std::uint64_t nextSerial = 0;
    std::map<PairKey, Pair> touching;

    Simulation(std::future<OpenedRigidWorld> module, Log& log)
        : opening(std::move(module)), log(log) {}
    ~Simulation() {
        for (auto& [object, entry] : entries) removeParts(entry);
    }

    // The simulation, once the module has opened; null if it cannot, which the log says.
    RigidWorld* ready() {
        if (opening.valid()) {
            OpenedRigidWorld opened = opening.get();
            rigid = std::move(opened.world);
            if (rigid)
                rigid->setGravity(gravity);
            else
                log.error(opened.error);
        }
        return rigid.get();
    }

    static RigidWorld::Body* moving(const Entry& e) {
        return e.rigidbody && e.solid ? e.solid->body : nullptr;
    }
    // The body that a live rigid body moves, if it has been made.
    RigidWorld::Body* bodyOf(const Rigidbody& r) const {
        auto it = entries.find(&r.object());
        return it != entries.end() && it->second.rigidbody == &r ? moving(it->second) : nullptr;
    }

    static Motion motionOf(const Rigidbody& r) {
        return {freedom(r.constraints_, FreezePositionX), freedom(r.constraints_, FreezeRotationX),
                r.velocity_, r.angularVelocity_};
    }

    void markDirty(Object& o, Entry& e) {
        if (e.dirty) return;
        e.dirty = true;
        dirty.push_back(&o);
    }

    void removeParts(Entry& e) {
        if (RigidWorld::Body* body = moving(e)) {
            e.rigidbody->velocity_ = rigid->velocity(body);
            e.rigidbody->angularVelocity_ = rigid->angularVelocity(body);
        }
        if (e.solid) rigid->remove(e.solid->body);
        for (auto& t : e.triggers) rigid->remove(t->body);
        e.solid.reset();
        e.triggers.clear();
    }

    // The boxes of the given colliders at the object's scale; only boxes have a shape.
    static std::vector<RigidBox> shapeParts(Part& p, const std::vector<Collider*>& colliders) {
        p.scale = p.object->lossyScale();
        std::vector<RigidBox> boxes;
        for (Collider* c : colliders) {
            auto* box = dynamic_cast<BoxCollider*>(c);
            if (!box) continue;
            boxes.push_back(
                {scale(box->center, p.scale), absolute(scale(box->size, p.scale)) * 0.5f});
            p.solids.push_back(c);
        }
        return boxes;
    }

    // Where the part's object is now, noted as where the part last placed it.
    static Placement placeAt(Part& p) {
        p.position = p.object->position();
        p.rotation = p.object->rotation();
        return {p.position, p.rotation};
    }

    std::unique_ptr<Part> makeSolid(Object& o, Rigidbody* r, const std::vector<Collider*>& solids) {
        auto p = std::make_unique<Part>();
        p->object = &o;
        const std::vector<RigidBox> boxes = shapeParts(*p, solids);
        SolidSpec spec{.owner = p.get(), .boxes = boxes, .placement = placeAt(*p)};
        if (!p->solids.empty()) {
            spec.friction = p->solids.front()->friction;
            spec.bounciness = p->solids.front()->bounciness;
        }
        if (r) {
            spec.moving = true;
            spec.mass = std::max(r->mass, 1e-3f);
            spec.useGravity = r->useGravity;
            spec.motion = motionOf(*r);
        }
        p->body = rigid->addSolid(spec);
        return p;
    }

    std::unique_ptr<Part> makeTrigger(Object& o, Collider& c, bool isMoving) {
        auto p = std::make_unique<Part>();
        p->object = &o;
        const std::vector<RigidBox> boxes = shapeParts(*p, {&c});
        p->trigger = &c;
        p->body = rigid->addTrigger(
            {.owner = p.get(), .boxes = boxes, .placement = placeAt(*p), .moving = isMoving});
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

    // Places a part where its object is now, if game code moved it; false if its scale changed.
    bool follow(Part& p) {
        if (!(p.object->lossyScale() == p.scale)) return false;
        if (p.object->position() == p.position && p.object->rotation() == p.rotation) return true;
        rigid->moveTo(p.body, placeAt(p));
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
        rigid->setSolverIterations(iterations);
    }

    // Moves the objects of rigid bodies where the step took them, their triggers with them.
    void moveObjects() {
        for (auto& [object, e] : entries) {
            RigidWorld::Body* body = moving(e);
            if (!body) continue;
            const Placement t = rigid->placement(body);
            object->setPosition(t.position);
            object->setRotation(t.rotation);
            e.solid->position = object->position();
            e.solid->rotation = object->rotation();
            for (auto& trigger : e.triggers) rigid->moveTo(trigger->body, placeAt(*trigger));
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
        for (const Overlap& o : rigid->overlaps()) {
            const auto* a = static_cast<const Part*>(o.ownerA);
            const auto* b = static_cast<const Part*>(o.ownerB);
            if (!a->trigger && !b->trigger) continue;
            if (!hasRigidbody(*a) && !hasRigidbody(*b)) continue;
            Collider* ca = colliderOf(*a, o.boxA);
            Collider* cb = colliderOf(*b, o.boxB);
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

namespace {

std::future<OpenedRigidWorld> noSimulation() {
    std::promise<OpenedRigidWorld> none;
    none.set_value({nullptr, "physics off: no simulation to open"});
    return none.get_future();
}

}  // namespace

Physics::Physics() = default;
Physics::~Physics() = default;

std::size_t Physics::simulatedCount() const {
    return sim_ && sim_->rigid ? std::size_t(sim_->rigid->bodyCount()) : 0;
}

void Physics::join(Component& c) {
    if (!sim_) {
        if (unavailable_) return;
        sim_ = std::make_unique<Simulation>(open ? open() : noSimulation(), c.world().log);
    }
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
    RigidWorld::Body* body = sim_ ? sim_->bodyOf(r) : nullptr;
    if (!body) return;
    switch (what) {
        case Change::Velocity:
            sim_->rigid->setVelocity(body, r.velocity_);
            break;
        case Change::AngularVelocity:
            sim_->rigid->setAngularVelocity(body, r.angularVelocity_);
            break;
        case Change::Constraints:
            sim_->rigid->setMotion(body, Simulation::motionOf(r));
            break;
    }
}

Vec3 Physics::velocity(const Rigidbody& r) const {
    RigidWorld::Body* body = sim_ ? sim_->bodyOf(r) : nullptr;
    return body ? sim_->rigid->velocity(body) : r.velocity_;
}

Vec3 Physics::angularVelocity(const Rigidbody& r) const {
    RigidWorld::Body* body = sim_ ? sim_->bodyOf(r) : nullptr;
    return body ? sim_->rigid->angularVelocity(body) : r.angularVelocity_;
}

void Physics::step(float seconds) {
    if (!sim_) return;
    if (!sim_->ready()) {
        // Without its module the physics stays still: nothing moves and no trigger reports.
        sim_.reset();
        unavailable_ = true;
        return;
    }
    if (!(gravity == sim_->gravity)) {
        sim_->gravity = gravity;
        sim_->rigid->setGravity(gravity);
    }
    sim_->prepare();
    sim_->rigid->step(seconds);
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
