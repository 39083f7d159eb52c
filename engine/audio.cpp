/*
 * Plays clips through the backend for scene objects and keeps a record of what was asked for. An
 * AudioSource has one main channel, which a new play replaces, and a list of one-shot channels
 * that may overlap; disabling it stops them all. A channel of -1 means that nothing plays.
 */
#include "engine/audio.h"

#include <algorithm>
#include <limits>

#include "engine/object.h"
#include "engine/recent.h"
#include "engine/world.h"

namespace engine {

int Audio::play(const Clip& clip, float volume, bool loop, const std::string& source, double now) {
    addRecent(played_, {clip->path, source, volume, now});
    // A muted play is still recorded above, but never reaches the backend.
    if (muted) return -1;
    int channel = backend_.playSound(*clip, volume, loop);
    std::erase_if(once_, [now](const Playing& p) { return p.end <= now; });
    // A 2 second clip started at 10 is held until 12; a looping one has no end to wait for.
    if (channel >= 0 && !loop) once_.push_back({now + clip->length, clip});
    return channel;
}

double Audio::secondsUntilSoundEnds(double now) {
    std::erase_if(once_, [now](const Playing& p) { return p.end <= now; });
    auto soonest = std::min_element(once_.begin(), once_.end(),
                                    [](const auto& a, const auto& b) { return a.end < b.end; });
    return soonest == once_.end() ? std::numeric_limits<double>::infinity() : soonest->end - now;
}

void AudioSource::play() {
    if (!clip) return;
    stop();
    channel_ = world().audio.play(clip, volume, loop, object().path(), world().time.unscaledTime);
}

void AudioSource::stop() {
    if (channel_ >= 0) world().audio.stop(channel_);
    channel_ = -1;
}

bool AudioSource::isPlaying() const {
    return world().audio.isPlaying(channel_);
}

void AudioSource::playOneShot(const Clip& sound, float volumeScale) {
    if (!sound) return;
    // Forgets finished shots first, so the list does not grow with every sound played.
    std::erase_if(oneShots_, [this](int ch) { return !world().audio.isPlaying(ch); });
    int ch = world().audio.play(sound, volume * volumeScale, false, object().path(),
                                world().time.unscaledTime);
    if (ch >= 0) oneShots_.push_back(ch);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
    for (int ch : oneShots_) world().audio.stop(ch);
    oneShots_.clear();
}

}  // namespace engine
