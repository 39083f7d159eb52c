#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace games {

// A pencil: its colour, picked by a tap.
class Pencil : public engine::Component {
  public:
    engine::Color value;

    void EnableSelection();
    void DisableSelection();
};

}  // namespace games
