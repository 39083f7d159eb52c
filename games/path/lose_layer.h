#pragma once

#include "engine/audio.h"
#include "engine/component.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace games {

// The path game's lose screen: a lost bus, a sound, and the buttons to try again or go back to
// the menu. Shown by activating it.
class LoseScreen : public engine::Component {
  public:
    engine::AudioSource* audioSrc = nullptr;
    engine::Clip sound;

    void tryAgain();
    void goBack();

  protected:
    void onEnable() override;
};

// Adds the hidden lose screen on its own canvas above the scene (root "LoseCanvas", child
// "LoseLayer"), whose sound plays on `audioSrc`, and returns the LoseLayer object.
engine::Object& addLoseLayer(engine::World& world, engine::AudioSource* audioSrc);

}  // namespace games
