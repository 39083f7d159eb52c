#pragma once

#include <SDL_mixer.h>

#include <array>
#include <functional>

#include "engine/backend.h"
#include "platform/headless_backend.h"

namespace platform {

// The window's backend: pictures decoded in the background, sounds through SDL_mixer. Until the
// sound device is open (or when there is none) sounds play silently for their length.
class SdlBackend : public engine::Backend {
  public:
    explicit SdlBackend(std::function<double()> clock);
    ~SdlBackend() override;

    // Opens the sound device; false (and silence) when there is none.
    bool openAudio();

    std::shared_ptr<engine::Texture> loadTexture(const std::filesystem::path& file) override;
    std::shared_ptr<engine::Sound> loadSound(const std::filesystem::path& file) override;
    int playSound(const engine::Sound& sound, float volume, bool loop) override;
    void stopSound(int channel) override;
    void setSoundVolume(int channel, float volume) override;
    bool isSoundPlaying(int channel) const override;

  private:
    static constexpr int kChannels = 32;
    // A handle names one play on one mixer channel, so a reused channel is not mistaken for it.
    int mixerChannel(int handle) const;

    HeadlessBackend silent_;
    bool open_ = false;
    int plays_ = 0;
    std::array<int, kChannels> handles_{};
};

}  // namespace platform
