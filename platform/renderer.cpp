#include "platform/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render.h"
#include "engine/ui_events.h"
#include "engine/ui_graphics.h"
#include "engine/world.h"
#include "platform/fonts.h"
#include "platform/sdl_libraries.h"
#include "platform/sdl_picture.h"
#include "platform/text_lines.h"

namespace platform {

namespace {

// Rendered texts not used for this many frames are dropped once there are many of them.
constexpr std::uint64_t kTextUnusedFrames = 120;
constexpr std::size_t kTextCacheSize = 64;
constexpr std::uint64_t kTextureSweepInterval = 240;

struct Fnv {
    std::uint64_t h = 1469598103934665603ull;
    void bytes(const void* p, std::size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void value(const T& v) {
        bytes(&v, sizeof v);
    }
};

// The lines one below the other, each placed by the alignment (0 left, 1 centre, 2 right), in
// white with the glyphs' coverage as alpha; none when nothing shows.
SDL_Surface* renderLines(TTF_Font* font, const std::vector<std::string_view>& lines, int align) {
    const libraries::Ttf* ttf = libraries::ttf();
    std::vector<SDL_Surface*> rendered;
    int width = 0, lineHeight = 0;
    std::string piece;
    for (std::string_view line : lines) {
        piece.assign(line);
        SDL_Surface* s = piece.empty()
                             ? nullptr
                             : ttf->RenderUTF8_Blended(font, piece.c_str(), {255, 255, 255, 255});
        if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            s = argb;
        }
        if (s) {
            width = std::max(width, s->w);
            lineHeight = std::max(lineHeight, s->h);
        }
        rendered.push_back(s);
    }
    int skip = ttf->FontLineSkip(font);
    SDL_Surface* out = width > 0 ? SDL_CreateRGBSurfaceWithFormat(
                                       0, width, int(lines.size() - 1) * skip + lineHeight, 32,
                                       SDL_PIXELFORMAT_ARGB8888)
                                 : nullptr;
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* s = rendered[i];
        if (!s) continue;
        if (out) {
            int x = align == 0 ? 0 : align == 1 ? (width - s->w) / 2 : width - s->w;
            // Lines may overlap by an outline: the more covered pixel wins.
            for (int y = 0; y < s->h; ++y) {
                auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                             std::ptrdiff_t(y) * s->pitch);
                auto* to =
                    reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) +
                                              std::ptrdiff_t(int(i) * skip + y) * out->pitch) +
                    x;
                for (int px = 0; px < s->w; ++px)
                    to[px] = std::max(to[px] & 0xff000000, from[px] & 0xff000000) | 0x00ffffff;
            }
        }
        SDL_FreeSurface(s);
    }
    return out;
}

Uint8 channel(float v) {
    return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace

SDL_Color toSdl(engine::Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Renderer::Renderer(SDL_Renderer* sdl, Fonts& fonts, bool releasePixels)
    : sdl_(sdl), fonts_(fonts), releasePixels_(releasePixels) {
    // Plain colour shapes blend by their alpha like pictures do.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Renderer::~Renderer() {
    destroyRetired();
    for (auto& [key, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

SDL_Texture* Renderer::texture(const std::shared_ptr<engine::Texture>& t, engine::Vec2 drawn) {
    if (!t || !t->native) return nullptr;
    const void* key = t->native.get();
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        const CachedTexture& cached = it->second;
        // A new surface at the same address makes the old texture stale.
        bool stale = cached.owner.expired();
        bool outgrown = cached.fittedTo.x > 0 &&
                        (int(drawn.x) > cached.fittedTo.x || int(drawn.y) > cached.fittedTo.y);
        if (!stale && !outgrown) return cached.texture;
        if (outgrown) drawn = {};
        retire(cached.texture);
        textures_.erase(it);
    }
    Picture* picture = Picture::of(*t);
    SDL_Surface* pixels = picture->surface();
    // Kept smaller than this screen needs: read every pixel again.
    bool reduced = pixels && pixels->w < t->width;
    if (reduced && (pixels->w < screen_.x || pixels->h < screen_.y)) {
        pixels = picture->fullSurface(t->width);
        reduced = pixels && pixels->w < t->width;
    }
    bool shrunk = reduced;
    engine::Vec2 fitted;
    SDL_Texture* made = pixels ? upload(*picture, pixels, drawn, shrunk, fitted) : nullptr;
    if (!made) SDL_Log("texture %s: %s", t->path.c_str(), SDL_GetError());
    // Without blending the software renderer copies instead of mixing; a GPU does not care.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (made && software_ && SDL_GetSurfaceBlendMode(pixels, &mode) == 0 &&
        mode == SDL_BLENDMODE_NONE)
        opaque_.insert(made);
    if (made && releasePixels_) picture->releasePixels();
    textures_[key] = {t->native, made, shrunk ? screen_ : engine::Vec2{}, fitted};
    return made;
}

SDL_Texture* Renderer::upload(Picture& picture, SDL_Surface* pixels, engine::Vec2 drawn,
                              bool& shrunk, engine::Vec2& fitted) {
    SDL_Point size{int(drawn.x), int(drawn.y)};
    SDL_Surface* small = nullptr;
    if (software_ && worthFitting(size, {pixels->w, pixels->h})) {
        small = picture.takeFitted(size.x, size.y);
        if (!small) small = resized(pixels, size.x, size.y);
        if (small) fitted = {float(size.x), float(size.y)};
    }
    // A picture bigger than the screen both ways is kept at the smallest size that still covers
    // the screen: less memory, and quicker to draw.
    if (!small && (small = shrinkToCover(pixels, int(screen_.x), int(screen_.y)))) shrunk = true;
    if (small) {
        SDL_Texture* made = SDL_CreateTextureFromSurface(sdl_, small);
        SDL_FreeSurface(small);
        if (made) return made;
        shrunk = false;
        fitted = {};
    }
    return SDL_CreateTextureFromSurface(sdl_, pixels);
}

void Renderer::dropShrunkTextures() {
    // The screen grew past what some pictures were shrunk for: they are made again at full size.
    std::erase_if(textures_, [this](auto& entry) {
        engine::Vec2 made = entry.second.shrunkFor;
        if (made.x <= 0 || (made.x >= screen_.x && made.y >= screen_.y)) return false;
        retire(entry.second.texture);
        return true;
    });
}

void Renderer::retire(SDL_Texture* texture) {
    if (texture) retired_.push_back(texture);
}

void Renderer::destroyRetired() {
    for (SDL_Texture* t : retired_) {
        opaque_.erase(t);
        SDL_DestroyTexture(t);
    }
    retired_.clear();
}

const Renderer::TextTexture* Renderer::text(const TextKey& key) {
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = prepares_;
        return &it->second;
    }
    TTF_Font* font = fonts_.font(key.pixelSize, key.bold);
    if (!font) return nullptr;
    // A font exists only once SDL_ttf is open.
    const libraries::Ttf* ttf = libraries::ttf();
    // Broken as the plain text is, so that an outlined copy stays in register with it.
    ttf->SetFontOutline(font, 0);
    std::string piece;
    auto measure = [&](std::string_view s) {
        piece.assign(s);
        int w = 0, h = 0;
        return ttf->SizeUTF8(font, piece.c_str(), &w, &h) == 0 ? w : 0;
    };
    // A glyph is at least a pixel wide: no more characters of a line than that can be seen.
    LineBreaking breaking{key.wrapWidth > 0 ? key.wrapWidth - 2 * key.outline : 0,
                          std::size_t(key.screenHeight / std::max(1, ttf->FontLineSkip(font)) + 1),
                          std::size_t(std::max(1, key.screenWidth))};
    std::vector<std::string_view> lines = breakLines(key.text, breaking, measure);
    ttf->SetFontOutline(font, key.outline);
    SDL_Surface* s = renderLines(font, lines, std::clamp(key.align, 0, 2));
    ttf->SetFontOutline(font, 0);
    TextTexture made;
    made.lastUsed = prepares_;
    if (s) {
        made.texture = SDL_CreateTextureFromSurface(sdl_, s);
        made.width = s->w;
        made.height = s->h;
        SDL_FreeSurface(s);
    }
    auto& slot = texts_[key] = made;
    return slot.texture ? &slot : nullptr;
}

int Renderer::fittedSize(const TextKey& key, int width, int height) {
    FitKey fit{key, width, height};
    if (auto it = fits_.find(fit); it != fits_.end()) {
        it->second.lastUsed = prepares_;
        return it->second.pixelSize;
    }
    // The smallest size a font opens at.
    constexpr int kSmallest = 4;
    // The part of the line the screen could show, as text() draws it.
    std::string shown(firstCharacters(key.text, std::size_t(std::max(1, key.screenWidth))));
    auto measure = [&](int pixelSize, int& w, int& h) {
        TTF_Font* font = fonts_.font(pixelSize, key.bold);
        return font && libraries::ttf()->SizeUTF8(font, shown.c_str(), &w, &h) == 0;
    };
    int size = key.pixelSize, w = 0, h = 0;
    if (measure(size, w, h) && (w > width || h > height) && size > kSmallest) {
        // Glyphs scale about as the size does; hinting can leave them a pixel or two wider.
        float shrink = std::min(float(std::max(width, 0)) / float(std::max(w, 1)),
                                float(std::max(height, 0)) / float(std::max(h, 1)));
        size = std::clamp(int(float(size) * shrink), kSmallest, size - 1);
        while (size > kSmallest && measure(size, w, h) && (w > width || h > height)) --size;
    }
    fits_[fit] = {size, prepares_};
    return size;
}

void Renderer::evictUnused() {
    if (texts_.size() > kTextCacheSize) {
        std::erase_if(texts_, [this](auto& entry) {
            if (entry.second.lastUsed + kTextUnusedFrames >= prepares_) return false;
            retire(entry.second.texture);
            return true;
        });
    }
    if (fits_.size() > kTextCacheSize) {
        std::erase_if(fits_, [this](auto& entry) {
            return entry.second.lastUsed + kTextUnusedFrames < prepares_;
        });
    }
    if (prepares_ % kTextureSweepInterval == 0) {
        std::erase_if(textures_, [this](auto& entry) {
            if (!entry.second.owner.expired()) return false;
            retire(entry.second.texture);
            return true;
        });
    }
}

DrawBatch& Renderer::batch(SDL_Texture* tex, const SDL_Rect* clip) {
    if (!batches_.empty()) {
        DrawBatch& last = batches_.back();
        const SDL_Rect* lastClip = last.clip();
        bool sameClip =
            clip && lastClip ? SDL_RectEquals(lastClip, clip) == SDL_TRUE : !clip && !lastClip;
        if (last.texture() == tex && sameClip) return last;
    }
    return batches_.emplace_back(tex, clip, SDL_FRect{0, 0, screen_.x, screen_.y});
}

SDL_FPoint Renderer::toScreen(engine::Vec3 w) const {
    return {w.x, screenHeight_ - w.y};
}

void Renderer::addQuad(const engine::Object& o, SDL_Texture* tex,
                       const std::array<ShapePoint, 4>& corners, engine::Color color,
                       const SDL_Rect* clip) {
    if (color.a <= 0) return;
    SDL_Color c = toSdl(color);
    std::array<SDL_Vertex, 4> q;
    for (int i = 0; i < 4; ++i) {
        const ShapePoint& p = corners[i];
        q[i] = {toScreen(o.transformPoint({p.local.x, p.local.y, 0})), c, {p.uv.x, p.uv.y}};
    }
    batch(tex, clip).quad(q);
}

void Renderer::addFan(const engine::Object& o, SDL_Texture* tex,
                      const std::vector<ShapePoint>& points, engine::Color color,
                      const SDL_Rect* clip) {
    if (points.size() < 3 || color.a <= 0) return;
    SDL_Color c = toSdl(color);
    std::vector<SDL_Vertex> v;
    for (const ShapePoint& p : points)
        v.push_back({toScreen(o.transformPoint({p.local.x, p.local.y, 0})), c, {p.uv.x, p.uv.y}});
    DrawBatch& b = batch(tex, clip);
    for (std::size_t i = 1; i + 1 < v.size(); ++i) b.triangle(v[0], v[i], v[i + 1]);
}

bool Renderer::prepare(const engine::World& world) {
    ++prepares_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    bool grew = w > screen_.x || h > screen_.y;
    screen_ = {float(w), float(h)};
    screenHeight_ = float(h);
    // Left over only when the list prepared last was not drawn; nothing draws them now.
    destroyRetired();
    batches_.clear();
    if (grew) dropShrunkTextures();
    const auto* camera = world.findObjectOfType<engine::Camera>();
    clear_ = camera ? camera->background : engine::Color{0, 0, 0, 1};
    addWorld(world, camera);
    for (const engine::Graphic* g : engine::EventSystem::drawOrder(world)) addGraphic(*g);
    evictUnused();
    preparedHash_ = hash();
    return preparedHash_ != drawnHash_;
}

std::uint64_t Renderer::hash() const {
    Fnv f;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    f.value(w);
    f.value(h);
    f.value(clear_);
    for (const DrawBatch& b : batches_) {
        f.value(b.texture());
        if (const SDL_Rect* clip = b.clip()) f.value(*clip);
        f.bytes(b.vertices().data(), b.vertices().size() * sizeof(SDL_Vertex));
        f.bytes(b.indices().data(), b.indices().size() * sizeof(int));
    }
    return f.h;
}

bool Renderer::firstCoversScreen() const {
    if (batches_.empty()) return false;
    const DrawBatch& b = batches_.front();
    SDL_FPoint lo, hi;
    bool opaque = b.texture() ? opaque_.contains(b.texture()) : true;
    if (!opaque || b.translucent() || b.clip() || !b.singleRectangle(lo, hi)) return false;
    return lo.x <= 0 && lo.y <= 0 && hi.x >= screen_.x && hi.y >= screen_.y;
}

void Renderer::draw() {
    SDL_RenderSetClipRect(sdl_, nullptr);
    if (!firstCoversScreen()) {
        SDL_Color c = toSdl(clear_);
        SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, 255);
        SDL_RenderClear(sdl_);
    }
    for (const DrawBatch& b : batches_) {
        if (b.indices().empty()) continue;
        SDL_RenderSetClipRect(sdl_, b.clip());
        if (opaque_.contains(b.texture()))
            SDL_SetTextureBlendMode(b.texture(),
                                    b.translucent() ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        b.draw(sdl_);
    }
    SDL_RenderSetClipRect(sdl_, nullptr);
    drawnHash_ = preparedHash_;
    destroyRetired();
}

}  // namespace platform
