#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/routine.h"
#include "engine/timeline.h"

namespace engine {

class Component;

struct Clock {
    double time = 0;
    double unscaledTime = 0;
    std::int64_t frame = 0;
};

// Runs delayed routines and timed calls. Everything due in one frame resumes
// in the order it was started, whatever it waits on.
class Scheduler {
  public:
    RoutineId start(Component* owner, Routine routine, const Clock& clock);
    // interval < 0: call once.
    RoutineId call(Component* owner, std::function<void()> fn, float delay, float interval,
                   const Clock& clock);
    void stop(RoutineId id);
    void stopRoutines(const Component* owner);
    void cancelCalls(const Component* owner);
    bool hasCalls(const Component* owner) const;
    bool isRunning(RoutineId id) const;
    // Costs what is due and what waits for a frame or a condition, not every entry.
    void run(const Clock& clock);
    // Unscaled seconds from the clock's moment until something waiting is due: 0 when something
    // waits for a frame or a condition; infinity when nothing waits, or only on a stopped clock.
    double secondsUntilDue(const Clock& clock, float timeScale);

  private:
    // An id names a slot of entries_ (its low 32 bits) and which use of the slot it is (its high
    // ones, never 0), so an id kept after its routine ended never names the one that took its slot.
    static std::uint32_t slotOf(RoutineId id) { return std::uint32_t(id); }
    static std::uint32_t generationOf(RoutineId id) { return std::uint32_t(id >> 32); }
    struct Entry {
        Routine routine;
        // A timed call's, kept apart: most entries are routines, and what is due is read whole.
        std::unique_ptr<std::function<void()>> fn;
        double due = 0;
        std::int64_t earliestFrame = 0;
        // Grows in start order: the order in which entries due together resume.
        std::uint64_t order = 0;
        std::uint64_t armed = 0;  // counts its waits, so a due time left over from one is known
        std::multimap<const Component*, RoutineId>::iterator ownerSlot;  // in byOwner_
        const Component* owner = nullptr;
        std::uint32_t generation = 1;
        float interval = -1;
        Wait::Kind kind = Wait::Kind::Frame;
        bool call = false;  // a timed call, not a routine
        bool running = false;
        bool cancelled = true;  // or free
        RoutineId id(std::uint32_t slot) const { return RoutineId(generation) << 32 | slot; }
    };
    // A wait on a clock: the entry, and which of its waits.
    struct Timed {
        RoutineId id;
        std::uint64_t armed;
    };
    // An entry due this frame.
    struct Due {
        std::uint64_t order;
        RoutineId id;
    };
    void arm(Entry& e, const Clock& clock);
    // Puts the entry's wait where run looks for it.
    void await(RoutineId id, const Entry& e);
    bool isDue(const Entry& e, const Clock& clock) const;
    // The entry the id names, if it is still there and not stopped.
    Entry* find(RoutineId id);
    const Entry* find(RoutineId id) const;
    // The entry whose current wait a timeline's item is, if it is still there.
    Entry* current(const Timed& t);
    // Takes what is due on the timeline into due_.
    void takeDue(Timeline<Timed>& timeline, double now, const Clock& clock);
    RoutineId add(const Component* owner, bool call);
    // Frees the entry's slot; what it held goes last, as ending it may start or stop others.
    void erase(Entry& e);
    void cancel(Entry& e);
    // Ends the owner's routines (timedCalls false) or its timed calls.
    void cancelOwned(const Component* owner, bool timedCalls);
    // Re-finds the entry after each step that runs a game's code, which may start routines and so
    // move entries_.
    void resume(RoutineId id, const Clock& clock);
    // Asks the memory for what resuming the entry reads first: its routine's frame and its owner.
    void prefetch(RoutineId id) const;

    // By slot: what is due is found without a search, next to what was started beside it.
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> freeSlots_;
    // Each owner's entries, so that ending them costs what the owner has, not what all have.
    std::multimap<const Component*, RoutineId> byOwner_;
    // What waits for a frame or a condition: looked at every frame.
    std::vector<RoutineId> polled_, stillPolled_;
    // What waits on scaled time (timed calls too) and on unscaled time. An entry stopped leaves
    // its item behind, dropped when it comes due.
    Timeline<Timed> scaled_, unscaled_;
    std::vector<Due> due_, dueMerged_;
    std::vector<std::size_t> dueRuns_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
