// Runs every step registered in this generator, each in a process of its own so that they
// share the machine's cores.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "recipe/recipe.h"

namespace recipe {

namespace {

struct Registered {
    const char* name;
    Step step;
};

// Static Recipe objects may be constructed before this file's own statics. A function-local static
// is built on first use, so registration works in any order.
std::vector<Registered>& registry() {
    static std::vector<Registered> steps;
    return steps;
}

// A step that dies from a signal counts as failed, just like one with a non-zero exit code.
bool finishedOk(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

Recipe::Recipe(const char* name, Step step) {
    registry().push_back({name, std::move(step)});
}

bool runAll(const Context& context, const char* program) {
    std::vector<std::pair<const char*, pid_t>> children;
    bool ok = true;
    for (const auto& [name, step] : registry()) {
        // fork copies unwritten output buffers, and a flush inside a step would then print the
        // same text again.
        std::fflush(nullptr);
        pid_t pid = fork();
        if (pid == 0) _exit(step(context) ? 0 : 1);
        if (pid < 0) {
            std::perror("fork");
            ok = false;
            // Steps already started are still waited for below.
            break;
        }
        children.emplace_back(name, pid);
    }
    // Waits in start order, so failures are listed in that order whichever step ends first.
    for (const auto& [name, pid] : children) {
        if (finishedOk(pid)) continue;
        std::fprintf(stderr, "%s: %s failed\n", program, name);
        ok = false;
    }
    return ok;
}

}  // namespace recipe

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR ESPEAK_NG ICON_DIR\n", argv[0]);
        return 2;
    }
    return recipe::runAll({argv[1], argv[2], argv[3]}, argv[0]) ? 0 : 1;
}
