#pragma once

#include <random>
#include <vector>

#include "engine/component.h"

namespace app {

// Rains its children down over its rectangle, each piece falling, swaying, spinning and
// fluttering; a piece that leaves the bottom comes back in at the top.
class Confetti : public engine::Component {
  protected:
    void onEnable() override;
    void update() override;

  private:
    struct Piece {
        float fallSpeed, swayPhase, swaySpeed, spin, angle, flutterSpeed;
    };
    float random(float min, float max);
    // Own generator: decoration must not change the deals a game draws from the shared one.
    std::minstd_rand generator_{20240611};
    std::vector<Piece> pieces_;
};

}  // namespace app
