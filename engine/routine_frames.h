#pragma once

#include <cstddef>

namespace engine::routine_frames {

// Where routines keep their state between steps: blocks carved in turn from large chunks, so that
// routines started together lie together and a frame that resumes many reads few places. A
// block given back is taken again by the next routine of its size. The main thread's only.
void* take(std::size_t size);
void give(void* block, std::size_t size);

}  // namespace engine::routine_frames
