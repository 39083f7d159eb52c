#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/backend.h"
#include "engine/log.h"

namespace engine {

// A picture's pixels, or what to log about why there are none.
struct PixelsRead {
    std::optional<Pixels> pixels;
    LogLevel level = LogLevel::Info;
    std::string failure;
};

// A picture's pixels being read in the background (Resources::pixelsInBackground).
class PendingPixels {
  public:
    PendingPixels() = default;
    PendingPixels(std::future<PixelsRead> reading, Log& log);
    bool pending() const { return reading_.valid(); }
    // Waits for the pixels, once: later calls give none. A failure is logged here, not on the
    // thread that read, which may not write the log.
    std::optional<Pixels> take();

  private:
    std::future<PixelsRead> reading_;
    Log* log_ = nullptr;
};

// Textures and sounds by path without extension under the assets folder
// ("Textures/Game5_Shapes/07"). A missing one, or one the backend refuses, yields none and a log
// line.
class Resources {
  public:
    Resources(Backend& backend, Log& log, std::filesystem::path assetsDir);
    std::shared_ptr<Texture> texture(std::string_view path);
    std::shared_ptr<Sound> sound(std::string_view path);
    // A picture's pixels by path, read afresh each time; none (and a log line) when missing.
    std::optional<Pixels> pixels(std::string_view path);
    // The same, read on a thread of its own (inBackground): the backend's loadPixels runs there.
    PendingPixels pixelsInBackground(std::string_view path);
    // A texture the game draws into, and a change of all its pixels (a different size is
    // refused with a log line).
    std::shared_ptr<Texture> createTexture(const Pixels& pixels);
    void updateTexture(Texture& texture, const Pixels& pixels);
    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    // Lets go of the textures and sounds that nothing but this cache holds any more: what a scene
    // that was left used and the one now shown does not.
    void releaseUnused();
    // Grows each time releaseUnused lets something go: a renderer's copies of those can go too.
    std::uint64_t releases() const { return releases_; }

  private:
    std::filesystem::path locate(std::string_view path,
                                 std::initializer_list<const char*> exts) const;
    template <class T, class Load>
    std::shared_ptr<T> load(std::string_view kind, std::string_view path,
                            std::initializer_list<const char*> exts, Load&& load);

    Backend& backend_;
    Log& log_;
    std::filesystem::path assetsDir_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, std::shared_ptr<Sound>, std::less<>> sounds_;
    std::uint64_t releases_ = 0;
};

}  // namespace engine
