/*
 * Plays sounds through the backend on numbered channels and tracks when those that play once will
 * end. An AudioSource keeps one channel for its clip and a list for one-shots, and disabling it
 * stops them all.
 */
#include "engine/audio.h"

#include <algorithm>
#include <limits>

#include "engine/object.h"
#include "engine/recent.h"
#include "engine/world.h"

namespace engine {

int Audio::play(const Sound& clip, float volume, bool loop, const std::string& source, double now) {
    // Recorded before the mute check, so muted sounds are listed too.
    addRecent(played_, {clip.path, source, volume, now});
    if (muted) return -1;
    int channel = backend_.playSound(clip, volume, loop);
    std::erase_if(ends_, [now](double end) { return end <= now; });
    // Loops have no end to wait for. A 2 second clip started at 10 is noted as 12.
    if (channel >= 0 && !loop) ends_.push_back(now + clip.length);
    return channel;
}

double Audio::secondsUntilSoundEnds(double now) {
    std::erase_if(ends_, [now](double end) { return end <= now; });
    auto soonest = std::min_element(ends_.begin(), ends_.end());
    return soonest == ends_.end() ? std::numeric_limits<double>::infinity() : *soonest - now;
}

void AudioSource::play() {
    if (!clip) return;
    stop();
    channel_ = world().audio.play(*clip, volume, loop, object().path(), world().time.unscaledTime);
}

void AudioSource::stop() {
    if (channel_ >= 0) world().audio.stop(channel_);
    // Forgetting the channel keeps a second stop from reaching a sound that may have taken it
    // since.
    channel_ = -1;
}

bool AudioSource::isPlaying() const {
    return world().audio.isPlaying(channel_);
}

void AudioSource::playOneShot(const Clip& sound, float volumeScale) {
    if (!sound) return;
    // Drops finished channels so the list does not grow with each one-shot.
    std::erase_if(oneShots_, [this](int ch) { return !world().audio.isPlaying(ch); });
    int ch = world().audio.play(*sound, volume * volumeScale, false, object().path(),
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
