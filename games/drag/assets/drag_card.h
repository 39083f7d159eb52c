#pragma once

#include <filesystem>

#include "engine/math.h"

namespace drag_card {

// A soft cream card with an ink border, drawn at its size on the board: what the size and
// pattern games lay their targets on.
bool render(const std::filesystem::path& file, engine::Vec2 size);

}  // namespace drag_card
