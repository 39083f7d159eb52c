#pragma once

#include "platform/driver.h"

namespace engine {
class World;
}

namespace platform {

// Sends N random events from the shared generator (seed it first for a repeatable run): taps,
// holds, drags, fingers, keys, pauses. Kept in its first scene (stay), it leaves out Back and what
// led out before, and comes straight back from anywhere else. Returns 0, or the 1-based number of
// the event during which an invariant failed. At the end it prints how often it entered each
// scene ("monkey: scenes entered: NAME N, ..."). Crash handlers print "monkey: crashed at event N"
// to stderr and exit non-zero.
int runMonkey(engine::World& world, Driver& driver, int events, bool stay = false);

}  // namespace platform
