/*
 * Gives a world its pictures and sounds without a sound device: sound files are still checked, so
 * a bad one reports its error, but playing one only records when it would end. Playing, stopping
 * and asking share that record, and time comes from the clock given to the constructor.
 */
#include "platform/headless_backend.h"

#include "platform/sdl_picture.h"
#include "platform/sound_file.h"

namespace platform {

HeadlessBackend::HeadlessBackend(std::function<double()> clock) : clock_(std::move(clock)) {}
HeadlessBackend::~HeadlessBackend() = default;

std::shared_ptr<engine::Texture> HeadlessBackend::loadTexture(const std::filesystem::path& file,
                                                              std::string& error) {
    return Picture::load(file, Picture::Decode::WhenDrawn, error);
}

std::shared_ptr<engine::Sound> HeadlessBackend::loadSound(const std::filesystem::path& file,
                                                          std::string& error) {
    SoundCheck check = checkSoundFile(file);
    error = check.error;
    if (!error.empty()) return nullptr;
    auto s = std::make_shared<engine::Sound>();
    s->length = check.length;
    return s;
}

std::optional<engine::Pixels> HeadlessBackend::loadPixels(const std::filesystem::path& file,
                                                          std::string& error) {
    return readPixels(file, error);
}

std::shared_ptr<engine::Texture> HeadlessBackend::createTexture(const engine::Pixels& pixels) {
    return Picture::fromPixels(pixels);
}

void HeadlessBackend::updateTexture(engine::Texture& texture, const engine::Pixels& pixels) {
    Picture::writePixels(texture, pixels);
}

int HeadlessBackend::playSound(const engine::Sound& sound, float, bool loop) {
    // Sounds that have run out are dropped here, so the map doesn't grow with each play; loops
    // stay until stopSound.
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
    // A 2 second sound begun at clock 10 counts as playing until just before 12, a loop until it
    // is stopped, and an unknown or dropped channel not at all.
    return it != playing_.end() && (it->second.loop || clock_() < it->second.end);
}

}  // namespace platform
