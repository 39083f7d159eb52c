#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/component.h"

namespace engine {

using Clip = std::shared_ptr<Sound>;

// One sound that started playing, as tests and dumps read it.
struct PlayedSound {
    std::string clip;
    std::string source;  // path of the object that played it
    float volume = 1;
    double time = 0;  // unscaled seconds since start
};

// The world's sound output: plays through the backend and remembers what played
// latest (kRecentItems).
class Audio {
  public:
    explicit Audio(Backend& backend) : backend_(backend) {}
    // A clip that plays once is held until it ends: the scene that played it may be gone by then.
    int play(const Clip& clip, float volume, bool loop, const std::string& source, double now);
    void stop(int channel) { backend_.stopSound(channel); }
    bool isPlaying(int channel) const { return channel >= 0 && backend_.isSoundPlaying(channel); }
    const std::vector<PlayedSound>& played() const { return played_; }
    // Unscaled seconds from now until the next sound that plays ends, or infinity.
    double secondsUntilSoundEnds(double now);
    bool muted = false;

  private:
    Backend& backend_;
    std::vector<PlayedSound> played_;
    struct Playing {
        double end;  // unscaled seconds
        Clip clip;
    };
    std::vector<Playing> once_;  // the sounds that play once
};

// A sound player attached to a scene object.
class AudioSource : public Component {
  public:
    Clip clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    void play();
    void stop();
    bool isPlaying() const;
    void playOneShot(const Clip& sound, float volumeScale = 1);

  protected:
    void onEnable() override;
    void onDisable() override;

  private:
    int channel_ = -1;
    std::vector<int> oneShots_;
};

}  // namespace engine
