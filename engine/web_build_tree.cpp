#include "engine/build_tree.h"

namespace engine {

// A page has only the files it was given.
bool runFromBuildTree() {
    return false;
}

}  // namespace engine
