#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace platform {

class Fonts;

// Rendered texts not used for this many frames are dropped once there are many of them.
constexpr std::uint64_t kTextUnusedFrames = 120;
constexpr std::size_t kTextCacheSize = 64;

// A text as drawn: its pixel size, the width it wraps at and the screen it has to fit.
struct TextKey {
    std::string text;
    int pixelSize;
    bool bold;
    int wrapWidth;
    int align;
    int outline;
    int screenWidth, screenHeight;
    auto tie() const {
        return std::tie(text, pixelSize, bold, wrapWidth, align, outline, screenWidth,
                        screenHeight);
    }
    bool operator<(const TextKey& o) const { return tie() < o.tie(); }
};

// Texts as pictures: white glyphs with their coverage as alpha, broken into lines and measured
// once per text, size, width and screen. Pictures can be made ahead (on another thread, before
// the first frame, while nothing else uses the fonts) and are then handed over when asked for.
class TextPictures {
  public:
    explicit TextPictures(Fonts& fonts) : fonts_(fonts) {}
    ~TextPictures();
    TextPictures(const TextPictures&) = delete;
    TextPictures& operator=(const TextPictures&) = delete;

    // The text's picture (the caller owns it); none when nothing shows.
    SDL_Surface* make(const TextKey& key);
    void makeAhead(const TextKey& key);
    // The size of the picture make() gives, without drawing it; 0 x 0 when nothing shows.
    SDL_Point measure(const TextKey& key);
    // The largest pixel size, up to the key's, at which its text fits width x height on one line;
    // frame is the caller's frame count, for evict.
    int fittedSize(const TextKey& key, int width, int height, std::uint64_t frame);
    // Frees the pictures made ahead that nobody asked for, and sizes long unused.
    void evict(std::uint64_t frame);

  private:
    struct FitKey {
        TextKey text;
        int width, height;
        bool operator<(const FitKey& o) const {
            return std::tie(text, width, height) < std::tie(o.text, o.width, o.height);
        }
    };
    struct FittedSize {
        int pixelSize = 0;
        std::uint64_t lastUsed = 0;
    };

    Fonts& fonts_;
    std::map<TextKey, SDL_Surface*> ahead_;
    std::map<FitKey, FittedSize> fits_;
};

}  // namespace platform
