#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <functional>

#include "engine/backend.h"
#include "platform/headless_backend.h"
#include "platform/sdl_libraries.h"

namespace platform {

// The window's backend: pictures decoded in the background, sounds through SDL_mixer. Until the
// sound device is open (or when there is none) sounds play silently for their length.
class SdlBackend : public engine::Backend {
  public:
    // Pictures bigger than the cover size both ways are kept at the smallest size covering it.
    SdlBackend(std::function<double()> clock, SDL_Point cover);
    ~SdlBackend() override;

    // Opens the sound device; false (and silence) when there is none.
    bool openAudio();

    std::shared_ptr<engine::Texture> loadTexture(const std::filesystem::path& file,
                                                 std::string& error) override;
    std::shared_ptr<engine::Sound> loadSound(const std::filesystem::path& file,
                                             std::string& error) override;
    std::optional<engine::Pixels> loadPixels(const std::filesystem::path& file,
                                             std::string& error) override;
    std::shared_ptr<engine::Texture> createTexture(const engine::Pixels& pixels) override;
    void updateTexture(engine::Texture& texture, const engine::Pixels& pixels) override;
    int playSound(const engine::Sound& sound, float volume, bool loop) override;
    void stopSound(int channel) override;
    void setSoundVolume(int channel, float volume) override;
    bool isSoundPlaying(int channel) const override;

  private:
    static constexpr int kChannels = 32;
    // A handle names one play on one mixer channel, so a reused channel is not mistaken for it.
    int mixerChannel(int handle) const;

    HeadlessBackend silent_;
    SDL_Point cover_;
    const libraries::Mixer* mix_ = nullptr;  // once the sound device is open
    int plays_ = 0;
    std::array<int, kChannels> handles_{};
};

}  // namespace platform
