#include "platform/scaled_copies.h"

#include <algorithm>
#include <climits>

namespace platform {

namespace {

// A copy is kept once asked for at the same size this many frames running, or when a size comes
// back (a picture that breathes); not for a picture that only grows or shrinks, which takes each
// size for a few frames: keeping each would make a picture a frame. It goes when not asked for
// in kKeepFrames.
constexpr int kFramesToKeep = 10;
constexpr std::uint64_t kKeepFrames = 120;
// The scratch picture grows in steps of this many pixels each way.
constexpr int kScratchStep = 128;
constexpr std::size_t kBudgetBytes = std::size_t(8) << 20;

// Restores the target and clip that drawing into another picture changes.
class TargetKept {
  public:
    explicit TargetKept(SDL_Renderer* sdl) : sdl_(sdl), target_(SDL_GetRenderTarget(sdl)) {
        SDL_RenderGetClipRect(sdl, &clip_);
        clipped_ = SDL_RenderIsClipEnabled(sdl) == SDL_TRUE;
    }
    ~TargetKept() {
        SDL_SetRenderTarget(sdl_, target_);
        SDL_RenderSetClipRect(sdl_, clipped_ ? &clip_ : nullptr);
    }
    TargetKept(const TargetKept&) = delete;
    TargetKept& operator=(const TargetKept&) = delete;

  private:
    SDL_Renderer* sdl_;
    SDL_Texture* target_;
    SDL_Rect clip_{};
    bool clipped_ = false;
};

}  // namespace

ScaledCopies::~ScaledCopies() {
    clear();
}

void ScaledCopies::clear() {
    for (auto& [key, kept] : kept_)
        if (kept.texture) SDL_DestroyTexture(kept.texture);
    for (auto& [format, texture] : scratch_) SDL_DestroyTexture(texture);
    kept_.clear();
    scratch_.clear();
    keptBytes_ = 0;
}

std::size_t ScaledCopies::bytes() const {
    std::size_t all = keptBytes_;
    for (const auto& [format, texture] : scratch_)
        if (int w = 0, h = 0; SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0)
            all += std::size_t(w) * std::size_t(h) * 4;
    return all;
}

bool ScaledCopies::scale(SDL_Texture* picture, const SDL_Rect& from, SDL_Texture* target, int w,
                         int h) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(picture, &mode);
    SDL_GetTextureColorMod(picture, &r, &g, &b);
    SDL_GetTextureAlphaMod(picture, &a);
    bool done = false;
    {
        TargetKept kept(sdl_);
        if (SDL_SetRenderTarget(sdl_, target) == 0) {
            // Stretched as it is, as SDL stretches into its own picture before it blends.
            SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(picture, 255, 255, 255);
            SDL_SetTextureAlphaMod(picture, 255);
            SDL_Rect to{0, 0, w, h};
            done = SDL_RenderCopy(sdl_, picture, &from, &to) == 0;
        }
    }
    SDL_SetTextureBlendMode(picture, mode);
    SDL_SetTextureColorMod(picture, r, g, b);
    SDL_SetTextureAlphaMod(picture, a);
    return done;
}

SDL_Texture* ScaledCopies::scratch(Uint32 format, int w, int h) {
    SDL_Texture*& t = scratch_[format];
    int tw = 0, th = 0;
    if (t && SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) == 0 && tw >= w && th >= h) return t;
    if (t) SDL_DestroyTexture(t);
    int targetW = w, targetH = h;
    SDL_GetRendererOutputSize(sdl_, &targetW, &targetH);
    auto step = [](int n, int most) {
        return std::min((n + kScratchStep - 1) / kScratchStep * kScratchStep, std::max(n, most));
    };
    t = SDL_CreateTexture(sdl_, format, SDL_TEXTUREACCESS_TARGET, std::max(tw, step(w, targetW)),
                          std::max(th, step(h, targetH)));
    return t;
}

bool ScaledCopies::copy(SDL_Texture* picture, const SDL_Rect& from, const SDL_FRect& to) {
    // The size SDL's software renderer copies at.
    const int w = int(to.w), h = int(to.h);
    // A copy wider or higher than the target lies partly outside it, which SDL itself scales
    // whole into a picture of its own: only smaller ones need a scratch picture, so it stays
    // within the screen's size.
    int targetW = 0, targetH = 0;
    SDL_GetRendererOutputSize(sdl_, &targetW, &targetH);
    if (w <= 0 || h <= 0 || (w == from.w && h == from.h) || w > targetW || h > targetH)
        return false;
    Uint32 format = 0;
    if (SDL_QueryTexture(picture, &format, nullptr, nullptr, nullptr) != 0) return false;
    Kept& kept = kept_[{picture, from.x, from.y, from.w, from.h, w, h}];
    const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
    SDL_Texture* source = kept.texture;
    if (kept.lastUsed != frame_) {
        const bool running = kept.lastUsed + 1 == frame_;
        kept.framesRunning = running ? kept.framesRunning + 1 : 1;
        kept.cameBack = kept.cameBack || (kept.lastUsed > 0 && !running);
    }
    if (!source && (kept.framesRunning >= kFramesToKeep || kept.cameBack) &&
        keptBytes_ + bytes <= kBudgetBytes) {
        source = SDL_CreateTexture(sdl_, format, SDL_TEXTUREACCESS_TARGET, w, h);
        if (source && !scale(picture, from, source, w, h)) {
            SDL_DestroyTexture(source);
            source = nullptr;
        }
        if (source) {
            kept.texture = source;
            kept.bytes = bytes;
            keptBytes_ += bytes;
        }
    }
    kept.lastUsed = frame_;
    if (!source) {
        source = scratch(format, w, h);
        if (!source || !scale(picture, from, source, w, h)) return false;
    }
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(picture, &mode);
    SDL_GetTextureColorMod(picture, &r, &g, &b);
    SDL_GetTextureAlphaMod(picture, &a);
    SDL_SetTextureBlendMode(source, mode);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    const SDL_Rect all{0, 0, w, h};
    return SDL_RenderCopyF(sdl_, source, &all, &to) == 0;
}

void ScaledCopies::forget(SDL_Texture* picture) {
    for (auto it =
             kept_.lower_bound({picture, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN});
         it != kept_.end() && it->first.picture == picture;) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        keptBytes_ -= it->second.bytes;
        it = kept_.erase(it);
    }
}

void ScaledCopies::endFrame() {
    ++frame_;
    std::erase_if(kept_, [this](auto& entry) {
        const Kept& k = entry.second;
        if (k.lastUsed + kKeepFrames >= frame_) return false;
        if (k.texture) SDL_DestroyTexture(k.texture);
        keptBytes_ -= k.bytes;
        return true;
    });
}

}  // namespace platform
