#pragma once

#include "platform/driver.h"

namespace engine {
class World;
}

namespace platform {

// Sends N random events from the shared generator (seed it first for a repeatable run).
// Returns 0, or the 1-based number of the event during which an invariant failed.
// Crash handlers print "monkey: crashed at event N" to stderr and exit non-zero.
int runMonkey(engine::World& world, Driver& driver, int events);

}  // namespace platform
