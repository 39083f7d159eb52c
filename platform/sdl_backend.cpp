/*
 * Loads pictures and plays sounds for the engine, passing a sound to a silent fallback while no
 * device is open. A loaded sound carries a chunk that is decoded on its first audible play. Each
 * audible play gets a handle encoding its mixer channel, and handles_ remembers the latest one per
 * channel, so stopping or querying an old handle does nothing to a newer sound. openAudio must
 * succeed once before playSound will reopen a device that closeWhenQuiet has closed.
 */
#include "platform/sdl_backend.h"

#include <SDL.h>

#include <cmath>

#include "platform/sdl_libraries.h"
#include "platform/sdl_picture.h"

namespace platform {

namespace {

// Decoded on first play: the device may not be open yet when the scene loads its sounds.
struct LazyChunk {
    std::string file;
    Mix_Chunk* chunk = nullptr;
    bool tried = false;
    ~LazyChunk() {
        // A chunk exists only once SDL_mixer is open.
        if (chunk) libraries::mixer()->FreeChunk(chunk);
    }
    Mix_Chunk* get(const libraries::Mixer& mix) {
        if (!tried) {
            // Set before decoding, so a file that fails is logged once and not read again at every
            // play.
            tried = true;
            // The final 1 makes the mixer close the file stream itself, even when decoding fails.
            chunk = mix.LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
            if (!chunk) SDL_Log("sound %s: %s", file.c_str(), SDL_GetError());
        }
        return chunk;
    }
};

// Handles start above any channel number of the silent fallback's so the two never meet.
constexpr int kHandleBase = 1 << 24;
// Silence this long closes the sound device.
constexpr double kQuietBeforeClosing = 1.0;

}  // namespace

// clock_ is declared before silent_, so it copies the clock before the move empties the parameter.
SdlBackend::SdlBackend(std::function<double()> clock, SDL_Point cover)
    : clock_(clock), silent_(std::move(clock)), cover_(cover) {
    handles_.fill(-1);
}

SdlBackend::~SdlBackend() {
    closeDevice();
    if (soundOn_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlBackend::openAudio() {
    if (soundOn_) return mix_ || openDevice();
    if (!libraries::mixer()) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_Log("no sound: %s", SDL_GetError());
        return false;
    }
    soundOn_ = openDevice();
    // soundOn_ stays false here, so the subsystem is released now rather than in the destructor,
    // and playSound does not retry.
    if (!soundOn_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return soundOn_;
}

bool SdlBackend::openDevice() {
    const libraries::Mixer* mix = libraries::mixer();
    // The chunks decoded for the device before stay right for it: it opens the same way.
    if (mix->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_Log("no sound: %s", SDL_GetError());
        return false;
    }
    // Enough for the one-shots of a busy scene to overlap.
    mix->AllocateChannels(kChannels);
    mix_ = mix;
    // A reopened device starts a new silence; an old start time could close it at the next check
    // after a short sound.
    quietSince_ = -1;
    return true;
}

void SdlBackend::closeDevice() {
    if (!mix_) return;
    mix_->HaltChannel(-1);
    mix_->CloseAudio();
    mix_ = nullptr;
    // With no handle left to match, mixerChannel returns -1 while the device is closed, which
    // keeps stopSound and isSoundPlaying from using the null mix_.
    handles_.fill(-1);
}

double SdlBackend::closeWhenQuiet() {
    if (!mix_) return INFINITY;
    if (mix_->Playing(-1) > 0) {
        quietSince_ = -1;
        return kQuietBeforeClosing;
    }
    const double now = clock_();
    // Silence counts from the first call that finds nothing playing. Noticed at 12.0 it returns
    // 1.0, at 12.25 it returns 0.75, and at 13.0 the device closes.
    if (quietSince_ < 0) quietSince_ = now;
    if (double left = quietSince_ + kQuietBeforeClosing - now; left > 0) return left;
    closeDevice();
    return INFINITY;
}

std::shared_ptr<engine::Texture> SdlBackend::loadTexture(const std::filesystem::path& file,
                                                         std::string& error) {
    return Picture::load(file, Picture::Decode::InBackground, error, cover_);
}

std::shared_ptr<engine::Sound> SdlBackend::loadSound(const std::filesystem::path& file,
                                                     std::string& error) {
    // Only a file that passed the checks reaches the mixer.
    std::shared_ptr<engine::Sound> s = silent_.loadSound(file, error);
    if (!s) return nullptr;
    auto chunk = std::make_shared<LazyChunk>();
    chunk->file = file.string();
    // playSound casts native back to LazyChunk, so nothing else may be stored there.
    s->native = chunk;
    return s;
}

int SdlBackend::mixerChannel(int handle) const {
    if (handle < kHandleBase) return -1;
    int ch = (handle - kHandleBase) % kChannels;
    return handles_[ch] == handle ? ch : -1;
}

std::optional<engine::Pixels> SdlBackend::loadPixels(const std::filesystem::path& file,
                                                     std::string& error) {
    return readPixels(file, error);
}

std::shared_ptr<engine::Texture> SdlBackend::createTexture(const engine::Pixels& pixels) {
    return Picture::fromPixels(pixels);
}

void SdlBackend::updateTexture(engine::Texture& texture, const engine::Pixels& pixels) {
    Picture::writePixels(texture, pixels);
}

int SdlBackend::playSound(const engine::Sound& sound, float volume, bool loop) {
    if (!mix_ && soundOn_) openDevice();
    if (!mix_) return silent_.playSound(sound, volume, loop);
    auto* lazy = static_cast<LazyChunk*>(sound.native.get());
    Mix_Chunk* chunk = lazy ? lazy->get(*mix_) : nullptr;
    if (!chunk) return -1;
    // Channel -1 asks for the first free one; when all are busy the call fails and the new sound
    // is dropped.
    int ch = mix_->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (ch < 0 || ch >= kChannels) return -1;
    mix_->Volume(ch, int(SDL_clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    // The play count sits above the channel: play 5 on channel 3 gives 16777216 + 5 * 32 + 3 =
    // 16777379, and the remainder by 32 recovers 3. Wrapping the count at 1 << 20 keeps handles
    // below 3 << 24, well within an int.
    int handle = kHandleBase + (plays_++ % (1 << 20)) * kChannels + ch;
    handles_[ch] = handle;
    return handle;
}

void SdlBackend::stopSound(int handle) {
    if (handle < kHandleBase) return silent_.stopSound(handle);
    if (int ch = mixerChannel(handle); ch >= 0) mix_->HaltChannel(ch);
}

bool SdlBackend::isSoundPlaying(int handle) const {
    if (handle < kHandleBase) return silent_.isSoundPlaying(handle);
    int ch = mixerChannel(handle);
    return ch >= 0 && mix_->Playing(ch);
}

}  // namespace platform
