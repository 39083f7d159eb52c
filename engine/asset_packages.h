#pragma once

#include <string_view>

namespace engine {

// Where the assets come as packages fetched while the app runs (one per game folder, in the
// browser), whether a package is in. Elsewhere every package is always in.
class AssetPackages {
  public:
    virtual ~AssetPackages() = default;
    // In, or given up on (its missing pictures and sounds are then skipped, as any missing one).
    virtual bool ready(std::string_view) const { return true; }
    // Wanted now: fetched before the packages asked for in the background.
    virtual void hurry(std::string_view) {}
    // Fetched in the background, in the order asked for.
    virtual void prefetch(std::string_view) {}
};

}  // namespace engine
