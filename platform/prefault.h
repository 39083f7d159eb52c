#pragma once

#include <cstddef>

namespace platform {

// Maps fresh memory's pages in one go. Written to for the first time, they would fault in page
// by page, and on a screen-sized picture that costs more than drawing it. An older kernel refuses;
// the pages then fault in as they are written.
void prefault(void* start, std::size_t bytes);

}  // namespace platform
