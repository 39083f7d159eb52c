/*
 * Runs coroutines and timed calls from one table in order of id; an entry with fn set is a timed
 * call. run() collects the due ids and resumes each, after which resume() erases the entry or sets
 * when it is next due. A second index finds a component's entries, and add() and erase() keep the
 * two in step. An entry cancelled during its own run is marked, then erased when it returns.
 */
#include "engine/scheduler.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {

namespace {
// Frame times are sums of floats; a wait of 0.3 s must not slip a frame.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

Scheduler::Entry& Scheduler::add(RoutineId id, const Component* owner) {
    // Ids only grow, so the end is the right hint and the table stays in starting order.
    Entry& e = entries_.try_emplace(entries_.end(), id)->second;
    e.ownerSlot = byOwner_.emplace(owner, id);
    return e;
}

void Scheduler::erase(std::map<RoutineId, Entry>::iterator it) {
    byOwner_.erase(it->second.ownerSlot);
    entries_.erase(it);
}

// The routine runs to its first wait before this returns, so a short one may be finished and its
// id already gone.
RoutineId Scheduler::start(Component* owner, Routine routine, const Clock& clock) {
    RoutineId id = next_++;
    add(id, owner).routine = std::move(routine);
    resume(id, clock);
    return id;
}

RoutineId Scheduler::call(Component* owner, std::function<void()> fn, float delay, float interval,
                          const Clock& clock) {
    RoutineId id = next_++;
    Entry& e = add(id, owner);
    e.fn = std::move(fn);
    e.interval = interval;
    e.kind = Wait::Kind::Seconds;
    e.due = clock.time + delay;
    // Even a delay of 0 waits for the next frame.
    e.earliestFrame = clock.frame + 1;
    return id;
}

void Scheduler::arm(Entry& e, const Clock& clock) {
    const Wait& w = e.routine.wait();
    e.kind = w.kind;
    e.earliestFrame = clock.frame + 1;
    e.condition = w.condition;
    if (w.kind == Wait::Kind::Seconds) e.due = clock.time + w.seconds;
    if (w.kind == Wait::Kind::UnscaledSeconds) e.due = clock.unscaledTime + w.seconds;
}

bool Scheduler::isDue(const Entry& e, const Clock& clock) const {
    if (e.cancelled || clock.frame < e.earliestFrame) return false;
    switch (e.kind) {
        case Wait::Kind::Frame:
            return true;
        case Wait::Kind::Seconds:
            // With due at 0.3, a summed time of 0.299995 already counts.
            return clock.time + kTimeEpsilon >= e.due;
        case Wait::Kind::UnscaledSeconds:
            return clock.unscaledTime + kTimeEpsilon >= e.due;
        case Wait::Kind::Until:
            return !e.condition || e.condition();
    }
    return false;
}

void Scheduler::resume(RoutineId id, const Clock& clock) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    // A running entry is only marked when cancelled, never erased, so `it` outlives the call.
    Entry& e = it->second;
    e.running = true;
    if (e.fn) {
        auto fn = e.fn;  // the call may cancel itself
        fn();
    } else {
        e.routine.resume();
    }
    e.running = false;
    // A negative interval means a call that runs once.
    bool finished = e.cancelled || (e.fn ? e.interval < 0 : e.routine.done());
    if (finished) {
        erase(it);
    } else if (e.fn) {
        // Counted from the last due time, not from now, so lateness does not add up: due at 1.0
        // with interval 0.5 and run at 1.1, it is next due at 1.5. After a long frame it catches
        // up by one call per frame.
        e.due += e.interval;
        e.earliestFrame = clock.frame + 1;
    } else {
        arm(e, clock);
    }
}

void Scheduler::run(const Clock& clock) {
    // Ids, not iterators, because a resumed entry may stop others; resume() skips an id that is
    // gone.
    std::vector<RoutineId> due;
    for (const auto& [id, e] : entries_)
        if (isDue(e, clock)) due.push_back(id);
    for (RoutineId id : due) resume(id, clock);
}

void Scheduler::cancel(std::map<RoutineId, Entry>::iterator it) {
    if (it->second.running)
        it->second.cancelled = true;
    else
        erase(it);
}

void Scheduler::stop(RoutineId id) {
    auto it = entries_.find(id);
    if (it != entries_.end()) cancel(it);
}

void Scheduler::cancelOwned(const Component* owner, bool timedCalls) {
    // Ids first: cancelling erases the owner's slots.
    std::vector<RoutineId> ids;
    auto [first, last] = byOwner_.equal_range(owner);
    for (auto o = first; o != last; ++o) ids.push_back(o->second);
    for (RoutineId id : ids) {
        auto it = entries_.find(id);
        if (it != entries_.end() && bool(it->second.fn) == timedCalls) cancel(it);
    }
}

void Scheduler::stopRoutines(const Component* owner) {
    cancelOwned(owner, false);
}

void Scheduler::cancelCalls(const Component* owner) {
    cancelOwned(owner, true);
}

double Scheduler::secondsUntilDue(const Clock& clock, float timeScale) const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& [id, e] : entries_) {
        if (e.cancelled) continue;
        // Frame and Until entries keep this 0, as they need a look every frame. Scaled waits are
        // turned to real seconds: 1 left at time scale 0.5 gives 2, and at scale 0 they never fall
        // due.
        double left = 0;
        if (e.kind == Wait::Kind::UnscaledSeconds)
            left = e.due - clock.unscaledTime;
        else if (e.kind == Wait::Kind::Seconds)
            left = timeScale > 0 ? (e.due - clock.time) / timeScale
                                 : std::numeric_limits<double>::infinity();
        soonest = std::min(soonest, std::max(0.0, left));
        if (soonest <= 0) break;
    }
    return soonest;
}

bool Scheduler::hasCalls(const Component* owner) const {
    auto [first, last] = byOwner_.equal_range(owner);
    for (auto o = first; o != last; ++o) {
        const Entry& e = entries_.at(o->second);
        if (e.fn && !e.cancelled) return true;
    }
    return false;
}

// False from the moment of cancelling, even while the entry is still finishing its run.
bool Scheduler::isRunning(RoutineId id) const {
    auto it = entries_.find(id);
    return it != entries_.end() && !it->second.cancelled;
}

}  // namespace engine
