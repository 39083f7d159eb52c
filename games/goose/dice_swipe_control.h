#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/routine.h"
#include "games/goose/dice.h"

namespace engine {
class Object;
}

namespace games {

// The die offered to the current player. It makes a die that spins in front of the die camera; a
// tap (or the computer) lets it fall on the die board, and once it rests the camera swings up over
// the board, the face up is read and its value goes to the board through GM::instance.
class DiceSwipeControl : public engine::Component {
  public:
    // The most recently created die-throw object: the computer's throw goes through it.
    static DiceSwipeControl* Instance;

    // Scene.
    std::shared_ptr<const MoldeDado> orignalDice;
    // The die camera: the die is made here, and its lens looks at this point from behind.
    engine::Object* dicePlayCam = nullptr;
    engine::Object* diceCarrom = nullptr;

    engine::Object* diceClone = nullptr;
    int diceCount = 0;
    // A die-throw object can be thrown by tap once.
    bool unaVez = true;

    void generateDice();
    void lanzarDado();
    engine::Routine getDiceCount();
    void enableTheDice();

    // Where the throw is: released, and its value given to the board.
    bool lanzado() const { return lanzado_; }
    bool informado() const { return informado_; }

  protected:
    void awake() override;
    void start() override;
    // The human throw: a press on the object, refused during the computer's turn and after the
    // first tap.
    void update() override;
    void onDestroy() override;

  private:
    // Places the die camera a fraction f along its flight from rise to set, looking at the board.
    void placeCamera(engine::Vec3 rise, engine::Vec3 set, float f);
    void hop();
    // The die has started (it sets itself up in its first frame): only then can it be thrown.
    bool dieReady() const;
    bool lanzado_ = false;
    bool informado_ = false;
};

}  // namespace games
