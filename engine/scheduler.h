#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/routine.h"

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
    void run(const Clock& clock);
    // Unscaled seconds from the clock's moment until something waiting is due: 0 when something
    // waits for a frame or a condition; infinity when nothing waits, or only on a stopped clock.
    double secondsUntilDue(const Clock& clock, float timeScale) const;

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
        std::multimap<const Component*, RoutineId>::iterator ownerSlot;  // in byOwner_
    };
    void arm(Entry& e, const Clock& clock);
    bool isDue(const Entry& e, const Clock& clock) const;
    Entry& add(RoutineId id, const Component* owner);
    void erase(std::map<RoutineId, Entry>::iterator it);
    void cancel(std::map<RoutineId, Entry>::iterator it);
    // Ends the owner's routines (timedCalls false) or its timed calls.
    void cancelOwned(const Component* owner, bool timedCalls);
    void resume(RoutineId id, const Clock& clock);

    // In start order: that is the order in which entries due together resume.
    std::map<RoutineId, Entry> entries_;
    // Each owner's entries, so that ending them costs what the owner has, not what all have.
    std::multimap<const Component*, RoutineId> byOwner_;
    RoutineId next_ = 1;
};

}  // namespace engine
