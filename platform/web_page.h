#pragma once

#include <functional>

#include "engine/world.h"
#include "platform/command_line.h"

namespace platform {

// What the page shares with the desktop's start-up (platform/main.cpp).
struct PageStart {
    std::function<engine::WorldOptions(const Options&)> worldOptions;
    // Registers the scenes and applies the options; false when the first scene is unknown.
    std::function<bool(engine::World&, const Options&)> prepareWorld;
    // A headless session as `tumbleroo --headless` runs it: the page's scripted sessions.
    std::function<int(const Options&)> runHeadless;
};

// Runs the app in the browser's page (platform/web_page.html), whose frames the browser calls;
// returns only when the start fails, with the exit code.
int runPage(const Options& options, PageStart start);

}  // namespace platform
