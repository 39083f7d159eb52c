#pragma once

namespace engine {
class Object;
}

namespace games {

class SingletonManager;

// Letter `index` of the alphabet table as a scene object under `parent`: its Shape, one Path per
// stroke with its fill, start, colliders and number markers, and the hint hand's animation.
engine::Object& buildLetter(engine::Object& parent, int index);

// The letter list and the shared sound source, for a scene's SingletonManager.
void addAlphabetSingletons(SingletonManager& manager);

}  // namespace games
