#pragma once

#include <array>
#include <memory>

#include "engine/backend.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/template.h"

namespace engine {
class Collider;
}

namespace games {

// The die's six face pictures, by value; 0 unused.
struct CarasDado {
    std::array<std::shared_ptr<engine::Texture>, 7> caras;
};
using MoldeDado = engine::Template<CarasDado>;

// The thrown die: spins in place until the throw, then falls on the die board, where the face
// pointing up is read.
class Dice : public engine::Component {
  public:
    // The most recently started die.
    static Dice* Instance;
    // True while dice spin in place; one flag for all dice.
    static bool girando;

    // Value last read: 1 to 6, or 0 when no face points up clearly.
    int diceCount = 0;
    // Spin rates (hundreds of degrees per second about the local axes).
    engine::Vec3 giro;

    int GetDiceCount();
    void regularDiceCount();
    static void pararGiro();

  protected:
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onDestroy() override;
};

}  // namespace games
