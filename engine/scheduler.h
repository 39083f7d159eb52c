#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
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
    struct Entry {
        Routine routine;
        std::function<void()> fn;  // set for timed calls
        float interval = -1;
        Wait::Kind kind = Wait::Kind::Frame;
        double due = 0;
        std::int64_t earliestFrame = 0;
        std::function<bool()> condition;
        bool running = false;
        bool cancelled = false;
        std::uint64_t armed = 0;  // counts its waits, so a due time left over from one is known
        std::multimap<const Component*, RoutineId>::iterator ownerSlot;  // in byOwner_
    };
    // A wait on a clock: the entry, and which of its waits.
    struct Timed {
        RoutineId id;
        std::uint64_t armed;
    };
    // An entry due this frame, found once when taken.
    struct Due {
        RoutineId id;
        Entry* entry;
    };
    void arm(Entry& e, const Clock& clock);
    // Puts the entry's wait where run looks for it.
    void await(RoutineId id, const Entry& e);
    bool isDue(const Entry& e, const Clock& clock) const;
    // The entry whose current wait a timeline's item is, if it is still there.
    Entry* current(const Timed& t);
    // Takes what is due on the timeline into due_.
    void takeDue(Timeline<Timed>& timeline, double now, const Clock& clock);
    Entry& add(RoutineId id, const Component* owner);
    using Entries = std::unordered_map<RoutineId, Entry>;
    void erase(RoutineId id, Entry& e);
    void cancel(RoutineId id, Entry& e);
    // Ends the owner's routines (timedCalls false) or its timed calls.
    void cancelOwned(const Component* owner, bool timedCalls);
    void resume(RoutineId id, Entry& e, const Clock& clock);

    // Ids grow in start order: that is the order in which entries due together resume.
    Entries entries_;
    // Each owner's entries, so that ending them costs what the owner has, not what all have.
    std::multimap<const Component*, RoutineId> byOwner_;
    // What waits for a frame or a condition: looked at every frame.
    std::vector<RoutineId> polled_, stillPolled_;
    // What waits on scaled time (timed calls too) and on unscaled time. An entry stopped leaves
    // its item behind, dropped when it comes due.
    Timeline<Timed> scaled_, unscaled_;
    std::vector<Due> due_, dueMerged_;
    std::vector<std::size_t> dueRuns_;
    // While run resumes what is due, an entry stopped is emptied but kept, so that due_ never
    // points at one gone; these are erased once the frame's resumes are done.
    bool resuming_ = false;
    std::vector<RoutineId> stopped_;
    RoutineId next_ = 1;
};

}  // namespace engine
