#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/math.h"

namespace engine {

// A picture loaded by the platform; native is the platform's own handle.
struct Texture {
    std::string path;
    int width = 0;
    int height = 0;
    std::shared_ptr<void> native;
};

struct Sound {
    std::string path;
    float length = 0;  // seconds
    std::shared_ptr<void> native;
};

// What the platform layer gives the engine: loading files and playing sound.
class Backend {
  public:
    virtual ~Backend() = default;
    // None for a file that is refused; error then says why.
    virtual std::shared_ptr<Texture> loadTexture(const std::filesystem::path& file,
                                                 std::string& error) = 0;
    virtual std::shared_ptr<Sound> loadSound(const std::filesystem::path& file,
                                             std::string& error) = 0;
    // Returns a channel, or -1 when nothing could play.
    virtual int playSound(const Sound& sound, float volume, bool loop) = 0;
    virtual void stopSound(int channel) = 0;
    virtual void setSoundVolume(int channel, float volume) = 0;
    virtual bool isSoundPlaying(int channel) const = 0;
    virtual void setTextInput(bool) {}
};

}  // namespace engine
