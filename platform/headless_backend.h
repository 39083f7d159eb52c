#pragma once

#include <functional>
#include <map>

#include "engine/backend.h"

namespace platform {

// No window and no sound device: pictures are checked and their sizes read at
// once, and decoded into memory only when drawn off-screen (a screenshot), and
// sounds "play" for their length on the world's clock. Files past the limits or damaged are refused
// (platform/picture_file.h, platform/sound_file.h).
class HeadlessBackend : public engine::Backend {
  public:
    explicit HeadlessBackend(std::function<double()> clock);
    ~HeadlessBackend() override;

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
    struct Playing {
        double end;
        bool loop;
    };
    std::function<double()> clock_;
    std::map<int, Playing> playing_;
    int nextChannel_ = 0;
};

}  // namespace platform
