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
    // The clock counts seconds (the world's unscaled time). Pictures bigger than the cover size
    // both ways are kept at the smallest size covering it.
    SdlBackend(std::function<double()> clock, SDL_Point cover);
    ~SdlBackend() override;

    // Opens the sound device; false (and silence) when there is none.
    bool openAudio();
    // An open sound device wakes its thread some 40 times a second, silence or not: once nothing
    // has played for a moment it is closed, and the next sound opens it again. Returns the seconds
    // until it is to be asked again (infinity while the device is closed).
    double closeWhenQuiet();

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
    bool isSoundPlaying(int channel) const override;

  private:
    static constexpr int kChannels = 32;
    // A handle names one play on one mixer channel, so a reused channel is not mistaken for it.
    int mixerChannel(int handle) const;
    bool openDevice();
    void closeDevice();

    std::function<double()> clock_;
    HeadlessBackend silent_;
    SDL_Point cover_;
    const libraries::Mixer* mix_ = nullptr;  // while the sound device is open
    bool soundOn_ = false;                   // opened once: a sound opens it again
    double quietSince_ = -1;                 // seconds, since nothing plays; -1 while it does
    int plays_ = 0;
    std::array<int, kChannels> handles_{};
};

}  // namespace platform
