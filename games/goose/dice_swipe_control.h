#pragma once

#include <array>
#include <memory>

#include "engine/audio.h"
#include "engine/backend.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "engine/ui_events.h"

namespace engine {
class Image;
}

namespace games {

// The die offered to the current player. Until the falling die is built, a tap (or the computer)
// rolls a drawn face on the picture, and the value goes to the board through GM::instance.
class DiceSwipeControl : public engine::Component, public engine::PointerDownHandler {
  public:
    // The most recently created die: the computer's throw goes through it.
    static DiceSwipeControl* Instance;

    // Scene.
    std::array<std::shared_ptr<engine::Texture>, 7> caras;  // by value; 0 unused
    engine::Image* cara = nullptr;
    engine::Clip sonidoTirada;

    int diceCount = 0;
    // A die can be thrown by tap once.
    bool unaVez = true;

    void lanzarDado();
    // The human throw: refused during the computer's turn and after the first tap.
    void onPointerDown(const engine::PointerEvent&) override;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    engine::Routine rodar();
    bool rolling_ = false;
};

}  // namespace games
