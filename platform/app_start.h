#pragma once

#include <functional>

#include "engine/world.h"
#include "platform/command_line.h"

namespace platform {

// What the start-ups on a screen share with the headless one (platform/main.cpp).
struct AppStart {
    std::function<engine::WorldOptions(const Options&)> worldOptions;
    // Registers the scenes and applies the options; false when the first scene is unknown.
    std::function<bool(engine::World&, const Options&)> prepareWorld;
    // A headless session as `tumbleroo --headless` runs it: the page's scripted sessions.
    std::function<int(const Options&)> runHeadless;
    // Writes what the options ask for at the end (the dump); the exit code, made 1 when that fails.
    std::function<int(engine::World&, const Options&, int code)> finish;
};

// Runs the app for someone to play: in a window (platform/window_run.cpp), or in the browser's
// page (platform/web_page.cpp), whose frames the browser calls and which returns only when the
// start fails. Returns the exit code.
int runOnScreen(const Options& options, AppStart start);

}  // namespace platform
