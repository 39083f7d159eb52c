#include "platform/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/world.h"
#include "platform/reports.h"
#include "platform/sdl_libraries.h"
#include "platform/sdl_picture.h"
#include "platform/sdl_window.h"
#include "platform/start_up_heap.h"

namespace platform {

namespace {

constexpr std::uint64_t kTextureSweepInterval = 240;
// Batches drawn between a translucent fill and the opaque one under it that are looked at.
constexpr std::size_t kMostBetween = 16;
// How far on in the batches of the list before a new batch looks for one of its texture.
constexpr std::size_t kNearestSpares = 64;
// Fewer batches than this are drawn again rather than kept as one picture.
constexpr std::size_t kFewestStillBatches = 2;

// Most changes of the screen are a few shapes over what stays.
constexpr long long kMostChangedPercent = 50;

struct Fnv {
    std::uint64_t h = 1469598103934665603ull;
    // Eight bytes a step: the vertices of every batch are hashed each frame.
    void bytes(const void* p, std::size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        std::size_t i = 0;
        for (std::uint64_t w; i + 8 <= n; i += 8) {
            std::memcpy(&w, b + i, 8);
            h = (h ^ w) * 1099511628211ull;
        }
        for (; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void value(const T& v) {
        bytes(&v, sizeof v);
    }
};

Uint8 channel(float v) {
    // Adding 0.5 rounds to the nearest step instead of down: 0.5 gives 128. The clamp comes first
    // because a float outside 0 to 255 has no defined conversion to Uint8.
    return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace

SDL_Color toSdl(engine::Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Renderer::Renderer(SDL_Renderer* sdl, TextPictures& pictures, bool releasePixels)
    : sdl_(sdl), pictures_(pictures), releasePixels_(releasePixels) {
    // Plain colour shapes blend by their alpha like pictures do.
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    software_ = drawsInSoftware(sdl_);
    if (software_) scaled_ = std::make_unique<ScaledCopies>(sdl_);
}

// The SDL renderer is not owned and must still exist here, as its textures are destroyed one by
// one.
Renderer::~Renderer() {
    destroyRetired();
    forgetStillPart();
    for (auto& [key, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [key, t] : texts_)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

SDL_Texture* Renderer::texture(const std::shared_ptr<engine::Texture>& t, engine::Vec2 drawn,
                               bool whole) {
    if (!t || !t->native) return nullptr;
    versions_ = (versions_ ^ t->version) * 1099511628211ull;
    const void* key = t->native.get();
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        CachedTexture& cached = it->second;
        // A new surface at the same address makes the old texture stale, and so do new pixels
        // that cannot be copied into it (it was made at another size).
        const bool changed = cached.version != t->version;
        if (changed && !cached.owner.expired() && updateInPlace(cached, *t)) {
            madeAnew(cached.texture);
            return cached.texture;
        }
        bool stale = cached.owner.expired() || changed;
        const engine::Vec2 fit = cached.fittedTo;
        // A copy made bigger than the picture serves its own size only.
        const bool grown = fit.x > float(t->width) || fit.y > float(t->height);
        bool outgrown = (fit.x > 0 &&
                         (int(drawn.x) > fit.x || int(drawn.y) > fit.y ||
                          (grown && (int(drawn.x) != int(fit.x) || int(drawn.y) != int(fit.y))))) ||
                        (whole && cached.shrunkFor.x > 0);
        if (!stale && !outgrown) return cached.texture;
        // A picture that must show every pixel is drawn from fewer until they are read again,
        // off the frame.
        const bool fewer = whole && cached.shrunkFor.x > 0;
        if (!stale && fewer && fit.x == 0 && !Picture::of(*t)->fullSurfaceIfReady(t->width))
            return cached.texture;
        if (outgrown) drawn = {};
        retire(cached.texture);
        textures_.erase(it);
    }
    Picture* picture = Picture::of(*t);
    // Meanwhile the memory its texture takes is mapped: no bigger than the screen covered, as
    // it is kept (Picture::load).
    if (software_)
        StartUpHeap::mapWhile(
            std::size_t(std::min(t->width * t->height, int(screen_.x * screen_.y))) * 4,
            [picture] { return picture->decodingElsewhere(); });
    // Decoded straight to the size drawn: drawn from that copy, the file not read again.
    if (SDL_Surface* kept = software_ && t->version == 0
                                ? picture->keptFitted(int(drawn.x), int(drawn.y))
                                : nullptr)
        if (SDL_Texture* made = SDL_CreateTextureFromSurface(sdl_, kept)) {
            cores_[made] = opaqueCore(*kept);
            if (SDL_BlendMode mode;
                SDL_GetSurfaceBlendMode(kept, &mode) == 0 && mode == SDL_BLENDMODE_NONE)
                opaque_.insert(made);
            madeAnew(made);
            textures_[key] = {t->native, made, {}, {float(kept->w), float(kept->h)}, t->version};
            if (releasePixels_) picture->releasePixels();
            return made;
        }
    if (whole) picture->expectWhole();
    SDL_Surface* pixels = picture->surface();
    // Kept smaller than this screen needs: read every pixel again.
    bool reduced = pixels && pixels->w < t->width;
    if (reduced && whole) {
        if (SDL_Surface* all = picture->fullSurfaceIfReady(t->width)) pixels = all;
        reduced = pixels && pixels->w < t->width;
    } else if (reduced && (pixels->w < screen_.x || pixels->h < screen_.y)) {
        pixels = picture->fullSurface(t->width);
        reduced = pixels && pixels->w < t->width;
    }
    bool shrunk = reduced;
    engine::Vec2 fitted;
    // A picture the game has changed keeps its size and every pixel, so that each change is
    // copied straight in.
    const bool changing = t->version > 0;
    SDL_Texture* made = pixels ? upload(*picture, pixels, changing ? engine::Vec2{} : drawn,
                                        whole || changing, shrunk, fitted)
                               : nullptr;
    // A picture without pixels said why when its decoding failed.
    if (pixels && !made)
        report(engine::LogLevel::Warning, "texture " + t->path + ": " + SDL_GetError());
    // Without blending the software renderer copies instead of mixing. The texture takes the
    // picture's mode, which a GPU keeps even when the picture is faded: every renderer switches
    // it to blending for a faded draw (drawBatches).
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (made && SDL_GetSurfaceBlendMode(pixels, &mode) == 0 && mode == SDL_BLENDMODE_NONE)
        opaque_.insert(made);
    if (made) madeAnew(made);
    if (made && releasePixels_) picture->releasePixels();
    textures_[key] = {t->native, made, shrunk ? screen_ : engine::Vec2{}, fitted, t->version};
    return made;
}

// False sends the caller on to make a new texture. A shrunk or fitted texture usually ends there,
// since its size differs from the surface's. The version is stored last, so a failed copy never
// passes for an up-to-date one.
bool Renderer::updateInPlace(CachedTexture& cached, const engine::Texture& t) {
    SDL_Surface* pixels = Picture::of(t)->surface();
    Uint32 format = 0;
    int w = 0, h = 0;
    if (!pixels || !cached.texture ||
        SDL_QueryTexture(cached.texture, &format, nullptr, &w, &h) != 0 || w != pixels->w ||
        h != pixels->h)
        return false;
    const void* data = pixels->pixels;
    int pitch = pixels->pitch;
    // The renderer may have picked another channel order for the texture.
    if (format != pixels->format->format) {
        pitch = w * 4;
        scratch_.resize(std::size_t(pitch) * std::size_t(h));
        if (SDL_ConvertPixels(w, h, pixels->format->format, pixels->pixels, pixels->pitch, format,
                              scratch_.data(), pitch) != 0)
            return false;
        data = scratch_.data();
    }
    if (SDL_UpdateTexture(cached.texture, nullptr, data, pitch) != 0) return false;
    cached.version = t.version;
    return true;
}

// Tries the cheapest texture first: a copy at the drawn size, then one that just covers the
// screen, then all the pixels. shrunk and fitted tell the caller which it got, and texture() later
// judges by them whether the result is still big enough.
SDL_Texture* Renderer::upload(Picture& picture, SDL_Surface* pixels, engine::Vec2 drawn, bool whole,
                              bool& shrunk, engine::Vec2& fitted) {
    SDL_Point size{int(drawn.x), int(drawn.y)};
    SDL_Surface* small = nullptr;
    if (software_ && worthFitting(size, {pixels->w, pixels->h})) {
        small = picture.takeFitted(size.x, size.y);
        if (!small) small = resized(pixels, size.x, size.y);
        if (small) fitted = {float(size.x), float(size.y)};
    } else if (software_ && (small = picture.takeFitted(size.x, size.y))) {
        // Made bigger (or of another shape) by the background decode: copied, not stretched.
        fitted = {float(size.x), float(size.y)};
    }
    // A picture bigger than the screen both ways is kept at the smallest size that still covers
    // the screen: less memory, and quicker to draw.
    if (!small && !whole && (small = shrinkToCover(pixels, int(screen_.x), int(screen_.y))))
        shrunk = true;
    // The small surface belongs to this function and is freed whether or not SDL accepts it. If it
    // does not, the marks are cleared, because the texture made below has the size of the full
    // surface.
    if (small) {
        SDL_Texture* made = SDL_CreateTextureFromSurface(sdl_, small);
        if (made && software_) cores_[made] = opaqueCore(*small);
        SDL_FreeSurface(small);
        if (made) return made;
        shrunk = false;
        fitted = {};
    }
    SDL_Texture* made = SDL_CreateTextureFromSurface(sdl_, pixels);
    if (made && software_) cores_[made] = opaqueCore(*pixels);
    return made;
}

void Renderer::dropShrunkTextures() {
    // The screen grew past what some pictures were shrunk for: they are made again at full size.
    std::erase_if(textures_, [this](auto& entry) {
        engine::Vec2 made = entry.second.shrunkFor;
        // One side falling short is enough: a picture shrunk for 1280 x 720 is dropped at 1280 x
        // 800. screen_ must already hold the new size.
        if (made.x <= 0 || (made.x >= screen_.x && made.y >= screen_.y)) return false;
        retire(entry.second.texture);
        return true;
    });
}

void Renderer::retire(SDL_Texture* texture) {
    if (texture) retired_.push_back(texture);
}

void Renderer::destroyRetired() {
    // A turned copy given up with its picture is retired on the way.
    for (std::size_t i = 0; i < retired_.size(); ++i) {
        SDL_Texture* t = retired_[i];
        opaque_.erase(t);
        cores_.erase(t);
        serials_.erase(t);
        if (scaled_) scaled_->forget(t);
        if (t) forgetTurned(t);
        SDL_DestroyTexture(t);
    }
    retired_.clear();
}

void Renderer::madeAnew(SDL_Texture* texture) {
    serials_[texture] = ++lastSerial_;
    if (scaled_) scaled_->forget(texture);
}

const Renderer::TextTexture* Renderer::text(const TextKey& key) {
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = prepares_;
        return &it->second;
    }
    SDL_Surface* s = pictures_.make(key);
    TextTexture made;
    made.lastUsed = prepares_;
    if (s) {
        made.texture = SDL_CreateTextureFromSurface(sdl_, s);
        if (made.texture) madeAnew(made.texture);
        made.width = s->w;
        made.height = s->h;
        SDL_FreeSurface(s);
    }
    auto& slot = texts_[key] = made;
    return slot.texture ? &slot : nullptr;
}

void Renderer::evictUnused(bool released) {
    if (texts_.size() > kTextCacheSize) {
        std::erase_if(texts_, [this](auto& entry) {
            if (entry.second.lastUsed + kTextUnusedFrames >= prepares_) return false;
            retire(entry.second.texture);
            return true;
        });
    }
    pictures_.evict(prepares_);
    if (released || prepares_ % kTextureSweepInterval == 0) {
        std::size_t swept = std::erase_if(textures_, [this](auto& entry) {
            if (!entry.second.owner.expired()) return false;
            retire(entry.second.texture);
            return true;
        });
        // Once the swept textures are destroyed (draw).
        returnFreed_ = returnFreed_ || (released && swept > 0);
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
    const SDL_FRect view{0, 0, screen_.x, screen_.y};
    if (spare_.empty()) return batches_.emplace_back(tex, clip, view);
    // The room of the next batch of the list before that drew the same texture, when it is near:
    // batches come and go between frames (a mesh hidden), and the big ones keep their room.
    const std::size_t near = std::min(spare_.size(), kNearestSpares);
    for (std::size_t k = 0; k < near; ++k)
        if (spare_[spare_.size() - 1 - k].texture() == tex) {
            std::swap(spare_[spare_.size() - 1 - k], spare_.back());
            break;
        }
    DrawBatch& b = batches_.emplace_back(std::move(spare_.back()));
    spare_.pop_back();
    b.reset(tex, clip, view);
    return b;
}

void Renderer::recycle(std::vector<DrawBatch>& list) {
    // Last first, so that the next list's first batch takes the room of this one's first: in a
    // steady animation each batch finds the room it needs.
    for (auto b = list.rbegin(); b != list.rend(); ++b) spare_.push_back(std::move(*b));
    list.clear();
}

SDL_FPoint Renderer::toScreen(engine::Vec3 w) const {
    // World y grows upwards and screen y downwards: on a screen 720 high, y = 100 lands at 620.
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
    // Each triangle shares the hub: five points give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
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
    recycle(batches_);
    const bool released = world.resources.releases() != releasesSeen_;
    // A scene was left: the room its batches took goes (that of its last list once this one is
    // drawn), else each batch would keep the most any scene ever asked of it; so do the stretched
    // copies, kept again as the next scene asks for them.
    if (released) {
        spare_.clear();
        dropDrawn_ = true;
        if (scaled_) scaled_->clear();
    }
    versions_ = 0;
    if (grew) dropShrunkTextures();
    lists_.refresh(world);
    addCameras();
    // Canvases by their sort order, in tree order where it is the same.
    std::vector<const DrawLists::CanvasItems*> canvases;
    for (const DrawLists::CanvasItems& c : lists_.canvases()) canvases.push_back(&c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](auto* a, auto* b) { return a->canvas->sortOrder < b->canvas->sortOrder; });
    for (const DrawLists::CanvasItems* c : canvases)
        for (const DrawLists::Ui& ui : c->items) addGraphic(ui);
    evictUnused(released);
    releasesSeen_ = world.resources.releases();
    hashBatches();
    return preparedHash_ != drawnHash_;
}

std::size_t Renderer::heldBytes() const {
    auto pixels = [](SDL_Texture* t) {
        int w = 0, h = 0;
        return t && SDL_QueryTexture(t, nullptr, nullptr, &w, &h) == 0
                   ? std::size_t(w) * std::size_t(h) * 4
                   : 0;
    };
    std::size_t held = scaled_ ? scaled_->bytes() : 0;
    held += pixels(still_);
    for (const auto& [picture, kept] : turned_) held += pixels(kept.texture);
    for (const auto* list : {&batches_, &drawnBatches_, &spare_})
        for (const DrawBatch& b : *list) held += b.room();
    return held;
}

void Renderer::hashBatches() {
    Fnv all;
    all.value(screen_);
    all.value(clear_);
    all.value(versions_);
    prefixes_.clear();
    hashes_.clear();
    serialsUsed_.clear();
    for (const DrawBatch& b : batches_) {
        auto serial = b.texture() ? serials_.find(b.texture()) : serials_.end();
        serialsUsed_.push_back(serial == serials_.end() ? 0 : serial->second);
        Fnv f;
        f.value(b.texture());
        f.value(serialsUsed_.back());
        if (const SDL_Rect* clip = b.clip()) f.value(*clip);
        f.bytes(b.vertices().data(), b.vertices().size() * sizeof(SDL_Vertex));
        f.bytes(b.indices().data(), b.indices().size() * sizeof(int));
        hashes_.push_back(f.h);
        all.value(f.h);
        prefixes_.push_back(all.h);
    }
    preparedHash_ = all.h;
}

bool Renderer::firstCoversScreen() const {
    if (batches_.empty()) return false;
    const DrawBatch& b = batches_.front();
    SDL_FPoint lo, hi;
    SDL_Color colour;
    bool opaque = b.texture() ? opaque_.contains(b.texture()) : true;
    if (!opaque || b.clip() || !b.firstRectangle(lo, hi, colour) || colour.a < 255) return false;
    return lo.x <= 0 && lo.y <= 0 && hi.x >= screen_.x && hi.y >= screen_.y;
}

SDL_Rect Renderer::cover(const DrawBatch& b) const {
    SDL_FPoint lo, hi;
    if (b.translucent() || !b.singleRectangle(lo, hi)) return {};
    int tw = 1, th = 1;
    SDL_Rect core{0, 0, 1, 1};  // in texture pixels
    if (SDL_Texture* t = b.texture()) {
        if (SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) != 0) return {};
        auto it = cores_.find(t);
        if (opaque_.contains(t))
            core = {0, 0, tw, th};
        else if (it != cores_.end())
            core = it->second;
        else
            return {};
    }
    if (core.w <= 0 || core.h <= 0) return {};
    // The core's corners on screen, by the rectangle's texture points.
    SDL_FPoint uv0 = b.vertices()[0].tex_coord, uv1 = b.vertices()[2].tex_coord;
    if (!b.texture()) uv0 = {0, 0}, uv1 = {1, 1};
    if (uv1.x <= uv0.x || uv1.y <= uv0.y) return {};
    auto at = [](float u, float u0, float u1, float lo, float hi) {
        return lo + (u - u0) / (u1 - u0) * (hi - lo);
    };
    // Take a texture 100 wide, shown whole from x = 50 to 250, with a core from 10 to 90. The core
    // lands on 70 to 230; the inset is 2 + 200 / 100 = 4, which leaves 74 to 226.
    float x0 = at(float(core.x) / float(tw), uv0.x, uv1.x, lo.x, hi.x);
    float x1 = at(float(core.x + core.w) / float(tw), uv0.x, uv1.x, lo.x, hi.x);
    float y0 = at(float(core.y) / float(th), uv0.y, uv1.y, lo.y, hi.y);
    float y1 = at(float(core.y + core.h) / float(th), uv0.y, uv1.y, lo.y, hi.y);
    // Given up at the edges: a scaled picture mixes each pixel with its neighbours, and SDL rounds.
    float inset = b.texture() ? 2 + std::max((hi.x - lo.x) / (float(tw) * (uv1.x - uv0.x)),
                                             (hi.y - lo.y) / (float(th) * (uv1.y - uv0.y)))
                              : 1;
    SDL_Rect r{int(std::ceil(x0 + inset)), int(std::ceil(y0 + inset)), 0, 0};
    r.w = int(std::floor(x1 - inset)) - r.x;
    r.h = int(std::floor(y1 - inset)) - r.y;
    if (r.w <= 0 || r.h <= 0) return {};
    if (const SDL_Rect* clip = b.clip(); clip && !SDL_IntersectRect(&r, clip, &r)) return {};
    return r;
}

bool Renderer::drawOntoFill(std::size_t i, std::size_t from, const Overdraw& overdraw) {
    const DrawBatch& b = batches_[i];
    SDL_FPoint lo, hi, ulo, uhi;
    if (!b.wholePixelFill() || !b.translucent() || !b.singleRectangle(lo, hi)) return false;
    std::vector<SDL_Rect> between;
    // Walks down from the batch just below i; the test before the decrement lets an unsigned index
    // stop at from, even at 0. Hidden and empty batches put nothing on screen and are passed over.
    // Others that are not the fill sought are noted, since the colour under them is not plain.
    for (std::size_t j = i; j-- > from;) {
        const DrawBatch& u = batches_[j];
        if (overdraw.hidden[j - from] || u.indices().empty()) continue;
        if (u.wholePixelFill() && !u.translucent() && u.singleRectangle(ulo, uhi) &&
            ulo.x <= lo.x && ulo.y <= lo.y && uhi.x >= hi.x && uhi.y >= hi.y) {
            SDL_Rect r{int(lo.x), int(lo.y), int(hi.x - lo.x), int(hi.y - lo.y)};
            FillParts parts = splitFill(r, between, overdraw.cut[i - from]);
            SDL_Color c = b.vertices()[0].color, plain = blendOnto(c, u.vertices()[0].color);
            // The plain parts already hold the mixed colour and overwrite what is there, while the
            // rest is mixed pixel by pixel. Blending must be back on afterwards: the constructor
            // sets it once for all plain shapes.
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl_, plain.r, plain.g, plain.b, 255);
            SDL_RenderFillRects(sdl_, parts.plain.data(), int(parts.plain.size()));
            SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRects(sdl_, parts.blended.data(), int(parts.blended.size()));
            return true;
        }
        if (between.size() >= kMostBetween) return false;
        between.push_back(u.bounds());
    }
    return false;
}

void Renderer::drawBatches(std::size_t from, std::size_t to, const SDL_Rect* area) {
    if (from == 0) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        if (!firstCoversScreen()) {
            SDL_Color c = toSdl(clear_);
            SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, 255);
            if (area) {
                SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
                SDL_RenderFillRect(sdl_, area);
                SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
            } else {
                SDL_RenderClear(sdl_);
            }
        }
    }
    // In software each pixel costs: what later opaque shapes cover is not drawn. Found once for
    // all the parts of a frame.
    if (!area || overdrawFor_ != std::tuple{prepares_, from, to}) {
        overdrawFor_ = {prepares_, from, to};
        bounds_.clear();
        covers_.clear();
        fills_.clear();
        if (software_) {
            for (std::size_t i = from; i < to; ++i) {
                bounds_.push_back(batches_[i].bounds());
                covers_.push_back(cover(batches_[i]));
                fills_.push_back(batches_[i].wholePixelFill());
            }
        }
        overdraw_ = findOverdraw(bounds_, covers_, fills_);
    }
    const Overdraw& overdraw = overdraw_;
    for (std::size_t i = from; i < to; ++i) {
        const DrawBatch& b = batches_[i];
        const std::size_t k = i - from;
        if (b.indices().empty() || (software_ && overdraw.hidden[k])) continue;
        SDL_Rect clip;
        const SDL_Rect* clipTo = b.clip();
        if (area) {
            if (!SDL_IntersectRect(&bounds_[k], area, &clip)) continue;
            if (clipTo && !SDL_IntersectRect(clipTo, area, &clip)) continue;
            if (!clipTo) clip = *area;
            clipTo = &clip;
        }
        SDL_RenderSetClipRect(sdl_, clipTo);
        if (opaque_.contains(b.texture()))
            SDL_SetTextureBlendMode(b.texture(),
                                    b.translucent() ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        if (software_ && drawOntoFill(i, from, overdraw)) continue;
        const SDL_Rect* cut = software_ && overdraw.cut[k].w > 0 ? &overdraw.cut[k] : nullptr;
        b.draw(sdl_, cut, scaled_.get(), area);
    }
    SDL_RenderSetClipRect(sdl_, nullptr);
}

std::size_t Renderer::keepStillPart() {
    // How many batches, from the first, are as the last frame drew them.
    std::size_t same = 0;
    while (same < prefixes_.size() && same < drawnPrefixes_.size() &&
           prefixes_[same] == drawnPrefixes_[same])
        ++same;
    bool stable = same == lastSame_;
    lastSame_ = same;
    bool kept = still_ && stillCount_ > 0 && stillCount_ <= prefixes_.size() &&
                prefixes_[stillCount_ - 1] == stillHash_;
    // Kept anew once the same batches stayed still two frames running, with something on top
    // that changes.
    if (stable && same >= kFewestStillBatches && same < batches_.size() &&
        !(kept && stillCount_ >= same)) {
        int w = int(screen_.x), h = int(screen_.y), tw = 0, th = 0;
        if (still_ &&
            (SDL_QueryTexture(still_, nullptr, nullptr, &tw, &th) != 0 || tw != w || th != h)) {
            SDL_DestroyTexture(still_);
            still_ = nullptr;
        }
        if (!still_)
            still_ =
                SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        kept = still_ && SDL_SetRenderTarget(sdl_, still_) == 0;
        if (kept) {
            drawBatches(0, same);
            SDL_SetRenderTarget(sdl_, nullptr);
            SDL_SetTextureBlendMode(still_, SDL_BLENDMODE_NONE);
            stillCount_ = same;
            stillHash_ = prefixes_[same - 1];
        }
    }
    return kept ? stillCount_ : 0;
}

void Renderer::copyStillPart(const SDL_Rect* area) {
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_RenderCopy(sdl_, still_, area, area);
}

void Renderer::forgetStillPart() {
    if (still_) SDL_DestroyTexture(still_);
    still_ = nullptr;
    // A count of zero keeps drawStillPart from taking the freed picture for a valid one.
    stillCount_ = 0;
}

bool Renderer::findChanges() {
    damage_.clear();
    const SDL_Rect screen{0, 0, int(screen_.x), int(screen_.y)};
    auto add = [&](SDL_Rect r) {
        if (SDL_IntersectRect(&r, &screen, &r)) damage_.add(r);
    };
    // The batches drawn before, matched in order to the prepared ones: what lies between two
    // matches was there before and is no more.
    std::size_t next = 0;
    const std::size_t drawnCount = drawnBatches_.size();
    for (std::size_t i = 0; i < batches_.size(); ++i) {
        std::size_t k = next;
        while (k < drawnCount && drawnHashes_[k] != hashes_[i]) ++k;
        if (k < drawnCount) {
            for (; next < k; ++next) add(drawnBatches_[next].bounds());
            next = k + 1;
            continue;
        }
        // In the place of one drawn with the same texture: only its shapes that moved.
        if (next < drawnCount && drawnSerials_[next] == serialsUsed_[i]) {
            Damage moved;
            if (batches_[i].addChangesSince(drawnBatches_[next], moved)) {
                for (const SDL_Rect& r : moved.rects()) add(r);
                ++next;
                continue;
            }
        }
        add(batches_[i].bounds());
    }
    for (; next < drawnCount; ++next) add(drawnBatches_[next].bounds());
    return damage_.area() * 100 <= (long long)screen.w * screen.h * kMostChangedPercent;
}

void Renderer::drawn() {
    drawnHash_ = preparedHash_;
    drawnPrefixes_ = prefixes_;
    drawnHashes_ = hashes_;
    drawnSerials_ = serialsUsed_;
    drawnScreen_ = screen_;
    drawnClear_ = clear_;
    redrawAll_ = false;
    std::swap(drawnBatches_, batches_);
    if (std::exchange(dropDrawn_, false))
        batches_.clear();
    else
        recycle(batches_);
    if (scaled_) scaled_->endFrame();
    destroyRetired();
    if (std::exchange(returnFreed_, false)) StartUpHeap::returnFreed();
}

void Renderer::draw() {
    std::size_t from = software_ ? keepStillPart() : 0;
    if (from > 0) copyStillPart(nullptr);
    drawBatches(from, batches_.size());
    damage_.clear();
    drawn();
}

bool Renderer::drawChanges() {
    const bool same = !redrawAll_ && drawnScreen_.x == screen_.x && drawnScreen_.y == screen_.y &&
                      drawnClear_.r == clear_.r && drawnClear_.g == clear_.g &&
                      drawnClear_.b == clear_.b;
    if (!software_ || !same || !findChanges()) {
        draw();
        return true;
    }
    std::size_t from = keepStillPart();
    for (const SDL_Rect& r : damage_.rects()) {
        if (from > 0) copyStillPart(&r);
        drawBatches(from, batches_.size(), &r);
    }
    drawn();
    return false;
}

}  // namespace platform
