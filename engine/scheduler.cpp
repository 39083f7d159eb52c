#include "engine/scheduler.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>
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

RoutineId Scheduler::add(const Component* owner, bool call) {
    std::uint32_t slot;
    if (freeSlots_.empty()) {
        slot = std::uint32_t(entries_.size());
        entries_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Entry& e = entries_[slot];
    std::uint32_t generation = e.generation;
    e = Entry{};
    e.generation = generation;
    e.order = nextOrder_++;
    e.call = call;
    e.cancelled = false;
    RoutineId id = e.id(slot);
    e.owner = owner;
    e.ownerSlot = byOwner_.emplace(owner, id);
    return id;
}

void Scheduler::erase(Entry& e) {
    byOwner_.erase(e.ownerSlot);
    Routine routine = std::move(e.routine);
    std::unique_ptr<std::function<void()>> fn = std::move(e.fn);
    e.cancelled = true;
    if (++e.generation == 0) e.generation = 1;
    freeSlots_.push_back(std::uint32_t(&e - entries_.data()));
}

Scheduler::Entry* Scheduler::find(RoutineId id) {
    return const_cast<Entry*>(std::as_const(*this).find(id));
}

const Scheduler::Entry* Scheduler::find(RoutineId id) const {
    std::uint32_t slot = slotOf(id);
    if (slot >= entries_.size()) return nullptr;
    const Entry& e = entries_[slot];
    return e.generation == generationOf(id) && !e.cancelled ? &e : nullptr;
}

RoutineId Scheduler::start(Component* owner, Routine routine, const Clock& clock) {
    RoutineId id = add(owner, false);
    entries_[slotOf(id)].routine = std::move(routine);
    resume(id, clock);
    return id;
}

RoutineId Scheduler::call(Component* owner, std::function<void()> fn, float delay, float interval,
                          const Clock& clock) {
    RoutineId id = add(owner, bool(fn));
    Entry& e = entries_[slotOf(id)];
    e.fn = std::make_unique<std::function<void()>>(std::move(fn));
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
    if (timeline.size() > 2 * (entries_.size() - freeSlots_.size()) + 64)
        timeline.prune([this](const Timed& t) { return current(t) != nullptr; });
}

Scheduler::Entry* Scheduler::current(const Timed& t) {
    Entry* e = find(t.id);
    return e && e->armed == t.armed ? e : nullptr;
}

bool Scheduler::isDue(const Entry& e, const Clock& clock) const {
    if (clock.frame < e.earliestFrame) return false;
    switch (e.kind) {
        case Wait::Kind::Frame:
            return true;
        case Wait::Kind::Seconds:
            return clock.time + kTimeEpsilon >= e.due;
        case Wait::Kind::UnscaledSeconds:
            return clock.unscaledTime + kTimeEpsilon >= e.due;
        case Wait::Kind::Until: {
            const std::function<bool()>& condition = e.routine.wait().condition;
            return !condition || condition();
        }
    }
    return false;
}

void Scheduler::resume(RoutineId id, const Clock& clock) {
    // Stopped by something resumed before it this frame.
    Entry* e = find(id);
    if (!e) return;
    // A running entry is only marked when cancelled, never erased, so its slot stays its own.
    e->running = true;
    // The function stays where it is however entries_ moves meanwhile; the call may cancel
    // itself, but it is erased only once it has returned.
    if (e->call)
        (*e->fn)();
    else
        e->routine.resume();
    e = &entries_[slotOf(id)];
    e->running = false;
    bool finished = e->cancelled || (e->call ? e->interval < 0 : e->routine.done());
    if (finished) {
        erase(*e);
        return;
    }
    ++e->armed;
    if (e->call) {
        e->due += e->interval;
        e->earliestFrame = clock.frame + 1;
    } else {
        arm(*e, clock);
    }
    await(id, *e);
}

void Scheduler::takeDue(Timeline<Timed>& timeline, double now, const Clock& clock) {
    timeline.takeDue(now + kTimeEpsilon, [&](const Timed& t) {
        Entry* e = current(t);
        if (!e) return false;
        // Armed this frame (a wait of 0): due on the next.
        if (clock.frame < e->earliestFrame) return true;
        due_.push_back({e->order, t.id});
        return false;
    });
}

void Scheduler::run(const Clock& clock) {
    due_.clear();
    stillPolled_.clear();
    for (RoutineId id : polled_) {
        const Entry* e = find(id);
        if (!e) continue;
        // A condition may start routines, and so move entries_.
        if (isDue(*e, clock))
            due_.push_back({entries_[slotOf(id)].order, id});
        else
            stillPolled_.push_back(id);
    }
    // What the resumes below wait for next goes on polled_ again.
    polled_.swap(stillPolled_);
    takeDue(scaled_, clock.time, clock);
    takeDue(unscaled_, clock.unscaledTime, clock);
    // Start order, whatever each waited on. What a resume starts waits for a later frame. Each
    // span of a timeline, and the polled list, holds runs in start order (what one frame's
    // resumes armed), so merging them is cheaper than sorting. One stopped before its turn is
    // not found by its id.
    mergeRuns(due_, dueMerged_, dueRuns_,
              [](const Due& a, const Due& b) { return a.order < b.order; });
    // With many due, their frames and owners lie beyond the caches: each is asked for a few
    // resumes before its turn, so that the waits overlap.
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < due_.size(); ++i) {
        if (i + kAhead < due_.size()) prefetch(due_[i + kAhead].id);
        resume(due_[i].id, clock);
    }
}

void Scheduler::prefetch(RoutineId id) const {
    const Entry& e = entries_[slotOf(id)];
    __builtin_prefetch(e.routine.frame());
    __builtin_prefetch(e.owner);
}

void Scheduler::cancel(Entry& e) {
    e.cancelled = true;
    if (!e.running) erase(e);  // else its resume erases it
}

void Scheduler::stop(RoutineId id) {
    if (Entry* e = find(id)) cancel(*e);
}

void Scheduler::cancelOwned(const Component* owner, bool timedCalls) {
    // Ids first: cancelling erases the owner's slots.
    std::vector<RoutineId> ids;
    auto [first, last] = byOwner_.equal_range(owner);
    for (auto o = first; o != last; ++o) ids.push_back(o->second);
    for (RoutineId id : ids)
        if (Entry* e = find(id); e && e->call == timedCalls) cancel(*e);
}

void Scheduler::stopRoutines(const Component* owner) {
    cancelOwned(owner, false);
}

void Scheduler::cancelCalls(const Component* owner) {
    cancelOwned(owner, true);
}

double Scheduler::secondsUntilDue(const Clock& clock, float timeScale) {
    for (RoutineId id : polled_)
        if (find(id)) return 0;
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
    for (auto o = first; o != last; ++o)
        if (const Entry* e = find(o->second); e && e->call) return true;
    return false;
}

bool Scheduler::isRunning(RoutineId id) const {
    return find(id) != nullptr;
}

}  // namespace engine
