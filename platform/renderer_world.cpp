// The world layer: solid meshes through the camera (back to front), then sprites and lines by
// sorting order. Without a camera, world units are screen pixels.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/object.h"
#include "engine/render.h"
#include "engine/world.h"
#include "platform/renderer.h"

namespace platform {

using engine::kPi;
using engine::Vec2;
using engine::Vec3;

namespace {

// Less than a pixel's rounding: what a turn or a scale by inexact numbers leaves.
constexpr float kRounding = 1.f / 64;

// Whether the quad is a rectangle on screen with its sides along the screen's but for rounding
// (a picture on the ground under a camera looking straight down); if so it is made exactly one,
// to be copied rather than filled as triangles.
bool alignToScreen(std::array<SDL_Vertex, 4>& q) {
    auto flat = [](float a, float b) { return std::abs(a - b) < kRounding; };
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint &a = q[i].position, &b = q[(i + 1) % 4].position;
        if (!flat(a.x, b.x) && !flat(a.y, b.y)) return false;
    }
    auto align = [&q](float SDL_FPoint::*axis) {
        float lo = q[0].position.*axis, hi = lo;
        for (const SDL_Vertex& v : q) {
            lo = std::min(lo, v.position.*axis);
            hi = std::max(hi, v.position.*axis);
        }
        for (SDL_Vertex& v : q)
            v.position.*axis = v.position.*axis - lo < hi - v.position.*axis ? lo : hi;
        return hi - lo >= kRounding;
    };
    return align(&SDL_FPoint::x) && align(&SDL_FPoint::y);
}

// Puts a rectangle (top left, top right, bottom right, bottom left) where SDL copies it: on
// whole pixels, its left, top, width and height truncated. So a picture that moves or breathes
// by less than a pixel is drawn as before and needs no drawing again. A size a rounding short of
// whole is made whole: a width of 119.99997 would make a copy scaled to 119.
void toWholePixels(std::array<SDL_Vertex, 4>& q) {
    auto whole = [](float from, float to, float& start, float& end) {
        const float size = to - from, near = std::round(size);
        start = std::trunc(from);
        end = start + (std::abs(size - near) < kRounding ? near : std::trunc(size));
    };
    float left, right, top, bottom;
    whole(q[0].position.x, q[1].position.x, left, right);
    whole(q[0].position.y, q[3].position.y, top, bottom);
    q[0].position = {left, top};
    q[1].position = {right, top};
    q[2].position = {right, bottom};
    q[3].position = {left, bottom};
}

// Of a quad alignToScreen made: the quarter turns clockwise its picture shows in, 0 upright; -1
// when it shows it mirrored. Its corners become top left, top right, bottom right, bottom left.
int quarterTurns(std::array<SDL_Vertex, 4>& q) {
    float left = q[0].position.x, top = q[0].position.y;
    for (const SDL_Vertex& v : q) {
        left = std::min(left, v.position.x);
        top = std::min(top, v.position.y);
    }
    std::array<SDL_Vertex, 4> screen;  // top left, top right, bottom right, bottom left
    for (const SDL_Vertex& v : q)
        screen[v.position.y == top ? (v.position.x == left ? 0 : 1)
                                   : (v.position.x == left ? 3 : 2)] = v;
    // The picture's corners from its top left, clockwise, as texture points.
    static constexpr SDL_FPoint kPicture[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    auto is = [](SDL_FPoint a, SDL_FPoint b) { return a.x == b.x && a.y == b.y; };
    for (int turns = 0; turns < 4; ++turns) {
        bool match = true;
        for (int i = 0; i < 4; ++i)
            match = match && is(screen[(i + turns) % 4].tex_coord, kPicture[i]);
        if (match) {
            q = screen;
            return turns;
        }
    }
    return -1;
}

}  // namespace

void Renderer::addCameras() {
    projection_.newFrame();
    forgetTurned(nullptr);
    std::vector<const engine::Camera*> cameras = lists_.cameras();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const auto* a, const auto* b) { return a->depth < b->depth; });
    clear_ = cameras.empty() ? engine::Color{0, 0, 0, 1} : cameras.front()->background;
    if (cameras.empty()) addWorld(nullptr, nullptr);
    for (const engine::Camera* camera : cameras) {
        if (camera->rect == engine::Viewport{} && camera == cameras.front()) {
            addWorld(camera, nullptr);
            continue;
        }
        const engine::Viewport& r = camera->rect;
        const float left = r.x * screen_.x, right = (r.x + r.width) * screen_.x;
        const float top = screenHeight_ - (r.y + r.height) * screen_.y;
        const float bottom = screenHeight_ - r.y * screen_.y;
        SDL_Rect clip{int(std::lround(left)), int(std::lround(top)), int(std::lround(right - left)),
                      int(std::lround(bottom - top))};
        if (clip.w <= 0 || clip.h <= 0) continue;
        const SDL_Color c = toSdl(camera->background);
        std::array<SDL_Vertex, 4> fill = {{{{left, top}, c, {0, 0}},
                                           {{right, top}, c, {0, 0}},
                                           {{right, bottom}, c, {0, 0}},
                                           {{left, bottom}, c, {0, 0}}}};
        batch(nullptr, &clip).quad(fill);
        addWorld(camera, &clip);
    }
}

void Renderer::addWorld(const engine::Camera* camera, const SDL_Rect* clip) {
    // Later calls draw over earlier ones: backdrop, then meshes, then flat items. Without a camera
    // only the flat items are added.
    if (camera) addBackdrop(*camera, clip);
    if (camera) addMeshes(*camera, clip);
    addSpritesAndLines(camera, clip);
}

void Renderer::addBackdrop(const engine::Camera& camera, const SDL_Rect* clip) {
    const auto& picture = camera.backgroundTexture;
    const SDL_FRect view =
        clip ? SDL_FRect{float(clip->x), float(clip->y), float(clip->w), float(clip->h)}
             : SDL_FRect{0, 0, screen_.x, screen_.y};
    SDL_Texture* tex = texture(picture, {view.w, view.h});
    // The picture's size is read only after tex is known to be non-null, and zero sizes are turned
    // away before the divisions below.
    if (!tex || picture->width <= 0 || picture->height <= 0 || view.w <= 0 || view.h <= 0) return;
    // The middle of the picture at the view's aspect.
    const float cover = std::max(view.w / float(picture->width), view.h / float(picture->height));
    // The larger ratio makes the picture cover the view both ways, so one of u and v is 1 and the
    // other at most 1. For a 1600 x 900 view and a 1000 x 1000 picture, cover is 1.6, u is 1 and v
    // is 0.5625, so v runs from 0.21875 to 0.78125.
    const float u = view.w / (picture->width * cover), v = view.h / (picture->height * cover);
    const Vec2 lo{(1 - u) / 2, (1 - v) / 2}, hi{(1 + u) / 2, (1 + v) / 2};
    const SDL_Color white{255, 255, 255, 255};
    const float right = view.x + view.w, bottom = view.y + view.h;
    // Upright, in one colour and the right way round, so DrawBatch draws it as a picture copy
    // instead of as triangles.
    batch(tex, clip).quad({SDL_Vertex{{view.x, view.y}, white, {lo.x, lo.y}},
                           SDL_Vertex{{right, view.y}, white, {hi.x, lo.y}},
                           SDL_Vertex{{right, bottom}, white, {hi.x, hi.y}},
                           SDL_Vertex{{view.x, bottom}, white, {lo.x, hi.y}}});
}

void Renderer::addMeshes(const engine::Camera& camera, const SDL_Rect* clip) {
    const auto& meshes = lists_.meshes();
    meshTextures_.clear();
    for (const auto* mesh : meshes) meshTextures_.push_back(texture(mesh->texture, {}, true));
    for (const MeshProjection::Triangle& t : projection_.project(meshes, camera, screen_))
        batch(meshTextures_[t.mesh], clip).triangle(t.v[0], t.v[1], t.v[2]);
}

SDL_Texture* Renderer::turnedCopy(SDL_Texture* picture, int turns, SDL_Point size) {
    if (size.x <= 0 || size.y <= 0) return nullptr;
    Turned& kept = turned_[{picture, turns, size.x, size.y}];
    kept.lastUsed = prepares_;
    if (kept.texture) return kept.texture;
    kept.texture =
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!kept.texture || SDL_SetRenderTarget(sdl_, kept.texture) != 0) return nullptr;
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
    SDL_RenderClear(sdl_);
    // Turned about the middle, the picture's own rectangle covers the copy.
    const bool across = turns % 2 == 1;
    const int w = across ? size.y : size.x, h = across ? size.x : size.y;
    const SDL_Rect to{(size.x - w) / 2, (size.y - h) / 2, w, h};
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(picture, &mode);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyEx(sdl_, picture, nullptr, &to, 90.0 * turns, nullptr, SDL_FLIP_NONE);
    SDL_SetTextureBlendMode(picture, mode);
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_SetTextureBlendMode(kept.texture, SDL_BLENDMODE_BLEND);
    madeAnew(kept.texture);
    return kept.texture;
}

void Renderer::forgetTurned(SDL_Texture* picture) {
    // Given up with their picture, or once not drawn for a while (a token seen from another
    // side, the board under the overview camera).
    constexpr std::uint64_t kKeptUnused = 60;
    std::erase_if(turned_, [&](auto& entry) {
        const bool gone = picture ? std::get<0>(entry.first) == picture
                                  : entry.second.lastUsed + kKeptUnused < prepares_;
        if (gone) retire(entry.second.texture);
        return gone;
    });
}

void Renderer::addSpritesAndLines(const engine::Camera* camera, const SDL_Rect* clip) {
    // Screen point (SDL y-down) and depth; pixels per world unit there.
    auto project = [&](Vec3 w) {
        Vec3 s = camera ? camera->worldToScreenPoint(w, screen_) : w;
        return Vec3{s.x, screenHeight_ - s.y, s.z};
    };
    auto inView = [&](const Vec3& s) { return !camera || s.z >= camera->nearClip; };
    auto pixelsPerUnit = [&](float depth) {
        if (!camera) return 1.f;
        float half = camera->orthographic ? camera->orthographicSize
                                          : depth * std::tan(camera->fieldOfView * kPi / 360.f);
        return half > 0 ? screen_.y * camera->rect.height / (2 * half) : 0.f;
    };

    flatItems_.clear();
    flatQuads_.clear();
    for (const auto* sprite : lists_.sprites()) {
        if (!sprite->texture) continue;
        const engine::Object& o = sprite->object();
        Vec2 h{sprite->size.x / 2, sprite->size.y / 2};
        static constexpr Vec2 kCorners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        FlatItem item{sprite->sortingOrder, 0, nullptr, flatQuads_.size(), 1};
        std::array<SDL_Vertex, 4> q;
        SDL_Color c = toSdl(sprite->color);
        bool visible = true;
        for (int i = 0; i < 4; ++i) {
            Vec2 k = kCorners[i];
            Vec3 s = project(o.transformPoint({k.x * h.x, k.y * h.y, 0}));
            visible = visible && inView(s);
            item.depth += s.z / 4;
            q[i] = {{s.x, s.y}, c, {(k.x + 1) / 2, (1 - k.y) / 2}};
        }
        if (!visible) continue;
        // Drawn upright, a picture is copied at its size on screen, as UI pictures are; it keeps
        // every pixel of its file for when a camera brings it close.
        const int turns = alignToScreen(q) ? quarterTurns(q) : -1;
        if (turns >= 0) toWholePixels(q);
        const SDL_Point onScreen{int(q[1].position.x - q[0].position.x),
                                 int(q[3].position.y - q[0].position.y)};
        const Vec2 drawn = turns < 0   ? Vec2{}
                           : turns % 2 ? Vec2{float(onScreen.y), float(onScreen.x)}
                                       : Vec2{float(onScreen.x), float(onScreen.y)};
        item.texture = texture(sprite->texture, drawn, true);
        // Turned by quarters (the goose board under a camera turned with the token), a picture
        // is copied from a copy of it turned so, made once, rather than filled as triangles.
        if (item.texture && turns > 0 && software_) {
            if (SDL_Texture* t = turnedCopy(item.texture, turns, onScreen)) {
                item.texture = t;
                for (int i = 0; i < 4; ++i) {
                    static constexpr SDL_FPoint kUpright[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                    q[i].tex_coord = kUpright[i];
                }
            }
        }
        if (!item.texture) continue;
        flatQuads_.push_back(q);
        flatItems_.push_back(item);
    }
    for (const auto* line : lists_.lines()) {
        FlatItem item{line->sortingOrder, 0, nullptr, flatQuads_.size(), 0};
        SDL_Color c = toSdl(line->color);
        std::vector<Vec3>& points = linePoints_;
        points.clear();
        for (Vec3 p : line->points) {
            Vec3 s = project(line->useWorldSpace ? p : line->object().transformPoint(p));
            if (inView(s)) points.push_back(s);
        }
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            Vec3 a = points[i], b = points[i + 1];
            Vec2 d{b.x - a.x, b.y - a.y};
            float length = std::hypot(d.x, d.y);
            if (length <= 0) continue;
            d = d * (1 / length);
            // Square ends half a width long close the gaps at the joints.
            float wa = line->width * pixelsPerUnit(a.z) / 2,
                  wb = line->width * pixelsPerUnit(b.z) / 2;
            Vec2 na{-d.y * wa, d.x * wa}, nb{-d.y * wb, d.x * wb};
            Vec2 pa = Vec2{a.x, a.y} - d * wa, pb = Vec2{b.x, b.y} + d * wb;
            auto& q = flatQuads_.emplace_back();
            ++item.count;
            Vec2 corners[] = {pa + na, pb + nb, pb - nb, pa - na};
            for (int k = 0; k < 4; ++k) q[k] = {{corners[k].x, corners[k].y}, c, {0, 0}};
            item.depth += (a.z + b.z) / 2 / float(points.size() - 1);
        }
        if (item.count > 0) flatItems_.push_back(item);
    }
    std::stable_sort(flatItems_.begin(), flatItems_.end(),
                     [](const FlatItem& a, const FlatItem& b) {
                         return a.order != b.order ? a.order < b.order : a.depth > b.depth;
                     });
    for (const FlatItem& item : flatItems_)
        for (std::size_t i = item.first; i < item.first + item.count; ++i)
            batch(item.texture, clip).quad(flatQuads_[i]);
}

}  // namespace platform
