/*
 * Plays one-shot clips and reveals win layers for activities, testing winLayer for null only after
 * the wait has ended.
 */
#include "app/activity.h"

#include "engine/object.h"

namespace app {

void playOnce(engine::AudioSource* source, const engine::Clip& clip, float volumeScale) {
    if (source && clip) source->playOneShot(clip, volumeScale);
}

engine::Routine openWinLayer(engine::Object* winLayer, float time) {
    co_await engine::wait(time);
    if (winLayer) winLayer->setActive(true);
}

}  // namespace app
