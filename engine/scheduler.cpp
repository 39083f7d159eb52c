#include "engine/scheduler.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

namespace engine {

namespace {
// Frame times are sums of floats; a wait of 0.3 s must not slip a frame.
constexpr double kTimeEpsilon = 1e-5;

// Sorts items that come in runs already in order by merging the runs, pair by pair, through
// `merged`; `runs` holds where each run starts.
template <class Item, class Less>
void mergeRuns(std::vector<Item>& items, std::vector<Item>& merged, std::vector<std::size_t>& runs,
               Less less) {
    runs.assign(1, 0);
    for (std::size_t i = 1; i < items.size(); ++i)
        if (less(items[i], items[i - 1])) runs.push_back(i);
    runs.push_back(items.size());
    while (runs.size() > 2) {
        merged.resize(items.size());
        std::size_t kept = 0;
        for (std::size_t r = 0; r + 1 < runs.size(); r += 2) {
            auto first = items.begin() + std::ptrdiff_t(runs[r]);
            auto middle = items.begin() + std::ptrdiff_t(runs[r + 1]);
            auto last = r + 2 < runs.size() ? items.begin() + std::ptrdiff_t(runs[r + 2]) : middle;
            std::merge(first, middle, middle, last, merged.begin() + std::ptrdiff_t(runs[r]), less);
            runs[kept++] = runs[r];
        }
        runs[kept++] = items.size();
        runs.resize(kept);
        items.swap(merged);
    }
}
}  // namespace

Scheduler::Entry& Scheduler::add(RoutineId id, const Component* owner) {
    Entry& e = entries_.try_emplace(id).first->second;
    e.ownerSlot = byOwner_.emplace(owner, id);
    return e;
}

void Scheduler::erase(RoutineId id, Entry& e) {
    byOwner_.erase(e.ownerSlot);
    entries_.erase(id);
}

RoutineId Scheduler::start(Component* owner, Routine routine, const Clock& clock) {
    RoutineId id = next_++;
    Entry& e = add(id, owner);
    e.routine = std::move(routine);
    resume(id, e, clock);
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
    e.earliestFrame = clock.frame + 1;
    await(id, e);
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

void Scheduler::await(RoutineId id, const Entry& e) {
    if (e.kind == Wait::Kind::Frame || e.kind == Wait::Kind::Until) {
        polled_.push_back(id);
        return;
    }
    Timeline<Timed>& timeline = e.kind == Wait::Kind::Seconds ? scaled_ : unscaled_;
    timeline.add(e.due, {id, e.armed});
    // Left-over items are dropped as they come due; this keeps a scene that stops long waits
    // often from piling them up.
    if (timeline.size() > 2 * entries_.size() + 64)
        timeline.prune([this](const Timed& t) { return current(t) != nullptr; });
}

Scheduler::Entry* Scheduler::current(const Timed& t) {
    auto it = entries_.find(t.id);
    bool is = it != entries_.end() && !it->second.cancelled && it->second.armed == t.armed;
    return is ? &it->second : nullptr;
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

void Scheduler::resume(RoutineId id, Entry& e, const Clock& clock) {
    // Stopped by something resumed before it this frame.
    if (e.cancelled) return;
    // A running entry is only marked when cancelled, never erased, so `e` outlives the call.
    e.running = true;
    if (e.fn) {
        auto fn = e.fn;  // the call may cancel itself
        fn();
    } else {
        e.routine.resume();
    }
    e.running = false;
    bool finished = e.cancelled || (e.fn ? e.interval < 0 : e.routine.done());
    if (finished) {
        erase(id, e);
        return;
    }
    ++e.armed;
    if (e.fn) {
        e.due += e.interval;
        e.earliestFrame = clock.frame + 1;
    } else {
        arm(e, clock);
    }
    await(id, e);
}

void Scheduler::takeDue(Timeline<Timed>& timeline, double now, const Clock& clock) {
    timeline.takeDue(now + kTimeEpsilon, [&](const Timed& t) {
        Entry* e = current(t);
        if (!e) return false;
        // Armed this frame (a wait of 0): due on the next.
        if (clock.frame < e->earliestFrame) return true;
        due_.push_back({t.id, e});
        return false;
    });
}

void Scheduler::run(const Clock& clock) {
    due_.clear();
    stillPolled_.clear();
    for (RoutineId id : polled_) {
        auto it = entries_.find(id);
        if (it == entries_.end() || it->second.cancelled) continue;
        if (isDue(it->second, clock))
            due_.push_back({id, &it->second});
        else
            stillPolled_.push_back(id);
    }
    // What the resumes below wait for next goes on polled_ again.
    polled_.swap(stillPolled_);
    takeDue(scaled_, clock.time, clock);
    takeDue(unscaled_, clock.unscaledTime, clock);
    // Start order, whatever each waited on. What a resume starts waits for a later frame. Each
    // span of a timeline, and the polled list, holds runs in start order (what one frame's
    // resumes armed), so merging them is cheaper than sorting.
    mergeRuns(due_, dueMerged_, dueRuns_, [](const Due& a, const Due& b) { return a.id < b.id; });
    resuming_ = true;
    for (const Due& d : due_) resume(d.id, *d.entry, clock);
    resuming_ = false;
    for (RoutineId id : stopped_) entries_.erase(id);
    stopped_.clear();
}

void Scheduler::cancel(RoutineId id, Entry& e) {
    if (e.cancelled) return;
    e.cancelled = true;
    if (e.running) return;  // its resume erases it
    if (!resuming_) {
        erase(id, e);
        return;
    }
    // What it held goes now, as it would when erased.
    byOwner_.erase(e.ownerSlot);
    e.routine = {};
    e.fn = nullptr;
    e.condition = nullptr;
    stopped_.push_back(id);
}

void Scheduler::stop(RoutineId id) {
    auto it = entries_.find(id);
    if (it != entries_.end()) cancel(id, it->second);
}

void Scheduler::cancelOwned(const Component* owner, bool timedCalls) {
    // Ids first: cancelling erases the owner's slots.
    std::vector<RoutineId> ids;
    auto [first, last] = byOwner_.equal_range(owner);
    for (auto o = first; o != last; ++o) ids.push_back(o->second);
    for (RoutineId id : ids) {
        auto it = entries_.find(id);
        if (it != entries_.end() && bool(it->second.fn) == timedCalls) cancel(id, it->second);
    }
}

void Scheduler::stopRoutines(const Component* owner) {
    cancelOwned(owner, false);
}

void Scheduler::cancelCalls(const Component* owner) {
    cancelOwned(owner, true);
}

double Scheduler::secondsUntilDue(const Clock& clock, float timeScale) {
    for (RoutineId id : polled_)
        if (auto it = entries_.find(id); it != entries_.end() && !it->second.cancelled) return 0;
    auto isCurrent = [this](const Timed& t) { return current(t) != nullptr; };
    constexpr double kNever = std::numeric_limits<double>::infinity();
    double soonest = kNever;
    if (auto due = unscaled_.soonest(isCurrent)) soonest = *due - clock.unscaledTime;
    if (auto due = scaled_.soonest(isCurrent); due && timeScale > 0)
        soonest = std::min(soonest, (*due - clock.time) / timeScale);
    return soonest == kNever ? kNever : std::max(0.0, soonest);
}

bool Scheduler::hasCalls(const Component* owner) const {
    auto [first, last] = byOwner_.equal_range(owner);
    for (auto o = first; o != last; ++o) {
        const Entry& e = entries_.at(o->second);
        if (e.fn && !e.cancelled) return true;
    }
    return false;
}

bool Scheduler::isRunning(RoutineId id) const {
    auto it = entries_.find(id);
    return it != entries_.end() && !it->second.cancelled;
}

}  // namespace engine
