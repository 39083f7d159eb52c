/*
 * Resolves the program and the build folder to canonical paths on the first call and keeps the
 * answer; if either cannot be resolved, it is false.
 */
#include "engine/build_tree.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace engine {

bool runFromBuildTree() {
    static const bool inside = [] {
        std::error_code ec;
        const auto program = std::filesystem::canonical("/proc/self/exe", ec);
        if (ec) return false;
        const auto tree = std::filesystem::canonical(TUMBLEROO_BUILD_TREE, ec);
        if (ec) return false;
        // Compares whole path elements, so /a/build contains /a/build/x but not /a/build2/x.
        auto [treeEnd, programAt] =
            std::mismatch(tree.begin(), tree.end(), program.begin(), program.end());
        return treeEnd == tree.end();
    }();
    return inside;
}

}  // namespace engine
