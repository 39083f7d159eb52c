#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <unordered_map>

namespace platform {

// In software, a picture copied at another size than its own is first scaled whole into a picture
// of the size drawn, then copied from that as it is (as SDL itself does, into a picture it makes
// and frees each time): so that a copy clipped to part of the screen shows exactly the pixels of
// an unclipped one. A copy asked for at the same size a few frames running is kept while it is
// drawn, within a budget; others are scaled into one scratch picture kept for the purpose.
class ScaledCopies {
  public:
    explicit ScaledCopies(SDL_Renderer* sdl) : sdl_(sdl) {}
    ~ScaledCopies();
    ScaledCopies(const ScaledCopies&) = delete;
    ScaledCopies& operator=(const ScaledCopies&) = delete;

    // Draws from of picture stretched over to, as SDL_RenderCopyF does; false when it cannot (the
    // caller then copies straight). The picture's colour and alpha mods and blend mode apply.
    bool copy(SDL_Texture* picture, const SDL_Rect& from, const SDL_FRect& to);
    // A picture gone or changed: its copies go with it.
    void forget(SDL_Texture* picture);
    // Once a frame: copies not drawn in the last frame go.
    void endFrame();
    // A scene was left: every copy goes, and the scratch pictures too.
    void clear();
    // The pixels the kept copies and scratch pictures take.
    std::size_t bytes() const;

  private:
    struct Key {
        SDL_Texture* picture;
        int x, y, w, h, toW, toH;
        auto tie() const { return std::tie(picture, x, y, w, h, toW, toH); }
        bool operator<(const Key& o) const { return tie() < o.tie(); }
    };
    struct Kept {
        SDL_Texture* texture = nullptr;  // null until asked for a few frames running
        std::uint64_t lastUsed = 0;
        int framesRunning = 0;
        bool cameBack = false;  // asked for again after frames without
        std::size_t bytes = 0;
    };
    // Scales from of picture into the top left w x h of target.
    bool scale(SDL_Texture* picture, const SDL_Rect& from, SDL_Texture* target, int w, int h);
    SDL_Texture* scratch(Uint32 format, int w, int h);

    SDL_Renderer* sdl_;
    std::uint64_t frame_ = 1;
    std::size_t keptBytes_ = 0;
    std::map<Key, Kept> kept_;
    std::unordered_map<Uint32, SDL_Texture*> scratch_;  // by pixel format
};

}  // namespace platform
