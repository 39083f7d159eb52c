#include "platform/sdl_backend.h"

#include <SDL.h>

#include "platform/sdl_picture.h"

namespace platform {

namespace {

// Decoded on first play: the device may not be open yet when the scene loads its sounds.
struct LazyChunk {
    std::string file;
    Mix_Chunk* chunk = nullptr;
    bool tried = false;
    ~LazyChunk() {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_Chunk* get() {
        if (!tried) {
            tried = true;
            chunk = Mix_LoadWAV(file.c_str());
            if (!chunk) SDL_Log("sound %s: %s", file.c_str(), Mix_GetError());
        }
        return chunk;
    }
};

// Handles start above any channel number of the silent fallback's so the two never meet.
constexpr int kHandleBase = 1 << 24;

}  // namespace

SdlBackend::SdlBackend(std::function<double()> clock) : silent_(std::move(clock)) {
    handles_.fill(-1);
}

SdlBackend::~SdlBackend() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlBackend::openAudio() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        SDL_Log("no sound: %s", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_Log("no sound: %s", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Enough for the one-shots of a busy scene to overlap.
    Mix_AllocateChannels(kChannels);
    open_ = true;
    return true;
}

std::shared_ptr<engine::Texture> SdlBackend::loadTexture(const std::filesystem::path& file) {
    return Picture::load(file, true);
}

std::shared_ptr<engine::Sound> SdlBackend::loadSound(const std::filesystem::path& file) {
    auto s = std::make_shared<engine::Sound>();
    s->length = soundLength(file);
    auto chunk = std::make_shared<LazyChunk>();
    chunk->file = file.string();
    s->native = chunk;
    return s;
}

int SdlBackend::mixerChannel(int handle) const {
    if (handle < kHandleBase) return -1;
    int ch = (handle - kHandleBase) % kChannels;
    return handles_[ch] == handle ? ch : -1;
}

int SdlBackend::playSound(const engine::Sound& sound, float volume, bool loop) {
    if (!open_) return silent_.playSound(sound, volume, loop);
    auto* lazy = static_cast<LazyChunk*>(sound.native.get());
    Mix_Chunk* chunk = lazy ? lazy->get() : nullptr;
    if (!chunk) return -1;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return -1;
    Mix_Volume(ch, int(SDL_clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    int handle = kHandleBase + (plays_++ % (1 << 20)) * kChannels + ch;
    handles_[ch] = handle;
    return handle;
}

void SdlBackend::stopSound(int handle) {
    if (handle < kHandleBase) return silent_.stopSound(handle);
    if (int ch = mixerChannel(handle); ch >= 0) Mix_HaltChannel(ch);
}

void SdlBackend::setSoundVolume(int handle, float volume) {
    if (int ch = mixerChannel(handle); ch >= 0)
        Mix_Volume(ch, int(SDL_clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

bool SdlBackend::isSoundPlaying(int handle) const {
    if (handle < kHandleBase) return silent_.isSoundPlaying(handle);
    int ch = mixerChannel(handle);
    return ch >= 0 && Mix_Playing(ch);
}

}  // namespace platform
