#include "engine/scheduler.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {

namespace {
// Frame times are sums of floats; a wait of 0.3 s must not slip a frame.
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

RoutineId Scheduler::start(Component* owner, Routine routine, const Clock& clock) {
    RoutineId id = next_++;
    Entry& e = entries_[id];
    e.owner = owner;
    e.routine = std::move(routine);
    resume(id, clock);
    return id;
}

RoutineId Scheduler::call(Component* owner, std::function<void()> fn, float delay, float interval,
                          const Clock& clock) {
    RoutineId id = next_++;
    Entry& e = entries_[id];
    e.owner = owner;
    e.fn = std::move(fn);
    e.interval = interval;
    e.kind = Wait::Kind::Seconds;
    e.due = clock.time + delay;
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
    Entry& e = it->second;
    e.running = true;
    if (e.fn) {
        auto fn = e.fn;  // the call may cancel itself
        fn();
    } else {
        e.routine.resume();
    }
    it = entries_.find(id);
    if (it == entries_.end()) return;
    Entry& after = it->second;
    after.running = false;
    bool finished = after.cancelled || (after.fn ? after.interval < 0 : after.routine.done());
    if (finished) {
        entries_.erase(it);
    } else if (after.fn) {
        after.due += after.interval;
        after.earliestFrame = clock.frame + 1;
    } else {
        arm(after, clock);
    }
}

void Scheduler::run(const Clock& clock) {
    std::vector<RoutineId> due;
    for (const auto& [id, e] : entries_)
        if (isDue(e, clock)) due.push_back(id);
    for (RoutineId id : due) resume(id, clock);
}

void Scheduler::cancel(std::map<RoutineId, Entry>::iterator it) {
    if (it->second.running)
        it->second.cancelled = true;
    else
        entries_.erase(it);
}

void Scheduler::stop(RoutineId id) {
    auto it = entries_.find(id);
    if (it != entries_.end()) cancel(it);
}

void Scheduler::stopRoutines(const Component* owner) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (it->second.owner == owner && !it->second.fn) cancel(it);
        it = next;
    }
}

void Scheduler::cancelCalls(const Component* owner) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto next = std::next(it);
        if (it->second.owner == owner && it->second.fn) cancel(it);
        it = next;
    }
}

double Scheduler::secondsUntilDue(const Clock& clock, float timeScale) const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& [id, e] : entries_) {
        if (e.cancelled) continue;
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
    for (const auto& [id, e] : entries_)
        if (e.owner == owner && e.fn && !e.cancelled) return true;
    return false;
}

bool Scheduler::isRunning(RoutineId id) const {
    auto it = entries_.find(id);
    return it != entries_.end() && !it->second.cancelled;
}

}  // namespace engine
