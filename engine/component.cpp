/*
 * Passes a component's switching, routines and timed calls on to its world. Routines and calls are
 * registered under the component's own pointer, which is how the stop-all and cancel operations
 * find them again.
 */
#include "engine/component.h"

#include "engine/object.h"
#include "engine/world.h"

namespace engine {

// Reached through the base update methods, so an override that does not call its base stays in the
// pass.
void Component::leavePass(Pass pass) {
    inPass_[pass] = false;
    world().liveFound_ = false;
}

World& Component::world() const {
    return object_->world();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!enabled) {
        world().disable(*this);
    } else if (awoken_ && object_->activeInHierarchy()) {
        // Before awake, or under an inactive object, only the flag changes.
        world().wakeAndEnable(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return live_;
}

RoutineId Component::startRoutine(Routine routine) {
    // An inactive object runs no routines.
    if (!object_->activeInHierarchy()) {
        world().log.warning("routine not started: " + object_->path() + " is inactive");
        return 0;
    }
    return world().scheduler().start(this, std::move(routine), world().clock());
}

void Component::stopRoutine(RoutineId id) {
    world().scheduler().stop(id);
}
void Component::stopAllRoutines() {
    world().scheduler().stopRoutines(this);
}

void Component::invoke(std::function<void()> fn, float delay) {
    // The interval of -1 marks a call that runs once, unlike those from invokeRepeating.
    world().scheduler().call(this, std::move(fn), delay, -1, world().clock());
}

void Component::invokeRepeating(std::function<void()> fn, float delay, float interval) {
    world().scheduler().call(this, std::move(fn), delay, interval, world().clock());
}

void Component::cancelInvokes() {
    world().scheduler().cancelCalls(this);
}
bool Component::isInvoking() const {
    return world().scheduler().hasCalls(this);
}

}  // namespace engine
