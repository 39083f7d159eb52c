#include "platform/headless_backend.h"

#include <SDL.h>

#include "platform/sdl_picture.h"

namespace platform {

HeadlessBackend::HeadlessBackend(std::function<double()> clock) : clock_(std::move(clock)) {}
HeadlessBackend::~HeadlessBackend() = default;

std::shared_ptr<engine::Texture> loadSurfaceTexture(const std::filesystem::path& file) {
    return Picture::load(file, false);
}

float soundLength(const std::filesystem::path& file) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &bytes)) return 0;
    SDL_FreeWAV(buffer);
    int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) return 0;
    return float(bytes / frameBytes) / float(spec.freq);
}

std::shared_ptr<engine::Texture> HeadlessBackend::loadTexture(const std::filesystem::path& file) {
    return loadSurfaceTexture(file);
}

std::shared_ptr<engine::Sound> HeadlessBackend::loadSound(const std::filesystem::path& file) {
    auto s = std::make_shared<engine::Sound>();
    s->length = soundLength(file);
    return s;
}

std::optional<engine::Pixels> HeadlessBackend::loadPixels(const std::filesystem::path& file) {
    return readPixels(file);
}

std::shared_ptr<engine::Texture> HeadlessBackend::createTexture(const engine::Pixels& pixels) {
    return Picture::fromPixels(pixels);
}

void HeadlessBackend::updateTexture(engine::Texture& texture, const engine::Pixels& pixels) {
    Picture::writePixels(texture, pixels);
}

int HeadlessBackend::playSound(const engine::Sound& sound, float, bool loop) {
    std::erase_if(playing_,
                  [this](const auto& p) { return !p.second.loop && clock_() >= p.second.end; });
    int ch = nextChannel_++;
    playing_[ch] = {clock_() + sound.length, loop};
    return ch;
}

void HeadlessBackend::stopSound(int channel) {
    playing_.erase(channel);
}

bool HeadlessBackend::isSoundPlaying(int channel) const {
    auto it = playing_.find(channel);
    return it != playing_.end() && (it->second.loop || clock_() < it->second.end);
}

}  // namespace platform
