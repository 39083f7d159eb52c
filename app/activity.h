#pragma once

#include "engine/audio.h"
#include "engine/routine.h"

namespace engine {
class Object;
}

// What the activities' controllers share.
namespace app {

// Plays a clip once on a controller's audio source; nothing when either is missing.
void playOnce(engine::AudioSource* source, const engine::Clip& clip, float volumeScale = 1);

// Delayed routine: waits `time` seconds, then activates the activity's win layer (if it has one).
engine::Routine openWinLayer(engine::Object* winLayer, float time);

}  // namespace app
