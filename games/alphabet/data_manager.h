#pragma once

#include <optional>

#include "engine/math.h"

namespace games {

// Stars earned on a letter, as the album keeps them.
enum class StarsNumber { ZERO = 0, ONE = 1, TWO = 2, THREE = 3 };

// The Alphabet activity's stored progress: stars, locks and the colours used, per letter.
class DataManager {
  public:
    static void SaveShapeStars(int ID, StarsNumber stars);
    // A stored value outside 1 to 3 reads as no stars.
    static StarsNumber GetShapeStars(int ID);
    // Absent reads as locked; only a stored 1 is locked.
    static bool IsShapeLocked(int ID);
    static void SaveShapeLockedStatus(int ID, bool isLocked);
    static void SaveShapePathColor(int ID, int from, int to, engine::Color color);
    // None when absent or when the stored text is not four numbers.
    static std::optional<engine::Color> GetShapePathColor(int ID, int from, int to);
    // Erases the stars, locks and colours of every letter.
    static void ResetGame();
};

}  // namespace games
