#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/template.h"
#include "games/alphabet/data_manager.h"

namespace games {

// The letter list, kept alive across the Alphabet scenes; a later copy removes itself.
class ShapesManager : public engine::Component {
  public:
    struct Entry {
        bool showContents = true;
        // Copies the letter under a parent; the values are the letter's index in the list.
        engine::Template<int> letter;
    };
    static ShapesManager* instance;
    std::vector<Entry> shapes;

    // The entry of letter ID, or none.
    const Entry* entry(int ID) const;

  protected:
    void awake() override;
    void onDestroy() override;
};

// The activity's shared sound source, kept alive across scenes like the letter list.
class AudioSources : public engine::Component {
  public:
    static AudioSources* instance;
    std::vector<engine::AudioSource*> audioSources;
    engine::Clip bubbleSFX;

    // The second source: the one the letter names and the effects play on.
    engine::AudioSource* effects() const;
    void PlayBubbleSFX();

  protected:
    void awake() override;
    void onDestroy() override;
};

// Makes the objects that live across scenes when a scene has none of that name yet.
class SingletonManager : public engine::Component {
  public:
    struct Value {
        std::string name;
        std::function<void(engine::Object& made)> build;
    };
    std::vector<Value> values;

  protected:
    void awake() override;
};

// An album button: one letter, its stars and its lock.
class TableShape : public engine::Component {
  public:
    // The letter being traced, kept across the change to the tracing scene (0: none yet).
    static int selectedShape;
    int ID = -1;
    StarsNumber starsNumber = StarsNumber::ZERO;
    bool isLocked = true;
    bool miniatureBuilt = false;  // its letter, under "Content"

  protected:
    void awake() override;
};

namespace CommonUtil {
// Plays a clip on a short-lived object "one shot audio"; nothing when there is no clip or no
// volume.
void PlayOneShotClipAt(const engine::Clip& clip, engine::Vec3 position, float volume);
}  // namespace CommonUtil

}  // namespace games
