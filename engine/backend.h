#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/math.h"
#include "engine/pixels.h"

namespace engine {

// A picture loaded by the platform; native is the platform's own handle.
struct Texture {
    std::string path;
    int width = 0;
    int height = 0;
    std::shared_ptr<void> native;
    // Counts the changes of a texture made by the game (Backend::updateTexture), so a renderer
    // knows to take its pixels again.
    std::uint64_t version = 0;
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
    // A picture's pixels, for a game that reads them; none when the file is refused (error says
    // why).
    virtual std::optional<Pixels> loadPixels(const std::filesystem::path& file,
                                             std::string& error) = 0;
    // A texture the game draws into: made from pixels, changed by updateTexture (same size).
    virtual std::shared_ptr<Texture> createTexture(const Pixels& pixels) = 0;
    virtual void updateTexture(Texture& texture, const Pixels& pixels) = 0;
    // Returns a channel, or -1 when nothing could play.
    virtual int playSound(const Sound& sound, float volume, bool loop) = 0;
    virtual void stopSound(int channel) = 0;
    virtual bool isSoundPlaying(int channel) const = 0;
};

}  // namespace engine
