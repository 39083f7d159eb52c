#pragma once

namespace engine {

// Whether the running program lies in the build folder it was built in: only then does it use the
// files of that folder (the physics module, the assets). An installed program uses installed files
// only, whoever may have made a folder by the build folder's name since.
bool runFromBuildTree();

}  // namespace engine
