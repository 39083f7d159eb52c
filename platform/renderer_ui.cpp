// The UI layer: images, raw images and texts in their rectangles, clipped by masks.
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/object.h"
#include "engine/render.h"
#include "engine/ui_events.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/world.h"
#include "platform/renderer.h"
#include "platform/sdl_picture.h"

namespace platform {

using engine::Vec2;

namespace {

// A rectangle in an object's own space.
struct LocalRect {
    Vec2 lo, hi;
    float width() const { return hi.x - lo.x; }
    float height() const { return hi.y - lo.y; }
    Vec2 centre() const { return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2}; }
    // The texture point shown at p when the whole texture covers this rectangle.
    Vec2 uv(Vec2 p) const {
        return {width() ? (p.x - lo.x) / width() : 0, height() ? 1 - (p.y - lo.y) / height() : 0};
    }
};

LocalRect localRect(const engine::Rect& r) {
    Vec2 s = r.size();
    Vec2 lo{-r.pivot.x * s.x, -r.pivot.y * s.y};
    return {lo, lo + s};
}

std::array<ShapePoint, 4> quad(const LocalRect& area, const LocalRect& texture) {
    std::array<ShapePoint, 4> points;
    Vec2 corners[] = {area.lo, {area.hi.x, area.lo.y}, area.hi, {area.lo.x, area.hi.y}};
    for (int i = 0; i < 4; ++i) points[i] = {corners[i], texture.uv(corners[i])};
    return points;
}

// The largest rectangle of the texture's shape centred in r.
LocalRect fitAspect(const LocalRect& r, const engine::Texture& t) {
    if (t.width <= 0 || t.height <= 0 || r.width() <= 0 || r.height() <= 0) return r;
    float aspect = float(t.width) / float(t.height);
    Vec2 size{r.width(), r.height()};
    if (size.x / size.y > aspect)
        size.x = size.y * aspect;
    else
        size.y = size.x / aspect;
    Vec2 c = r.centre();
    return {{c.x - size.x / 2, c.y - size.y / 2}, {c.x + size.x / 2, c.y + size.y / 2}};
}

// The part of r that a linear fill shows.
LocalRect linearFill(const LocalRect& r, const engine::Image& image) {
    float amount = std::clamp(image.fillAmount, 0.f, 1.f);
    LocalRect part = r;
    bool horizontal = image.fill == engine::Image::Fill::Horizontal;
    float length = (horizontal ? r.width() : r.height()) * amount;
    float& lo = horizontal ? part.lo.x : part.lo.y;
    float& hi = horizontal ? part.hi.x : part.hi.y;
    if (image.fillOrigin == 1)
        lo = hi - length;
    else
        hi = lo + length;
    return part;
}

// A pie from the centre of r, starting at the fill origin and turning the fill's way; each edge of
// the pie lies on one side of r, so the triangle fan is exact.
std::vector<ShapePoint> radialFill(const LocalRect& r, const engine::Image& image) {
    float sweep = std::clamp(image.fillAmount, 0.f, 1.f) * 360.f;
    if (sweep <= 0) return {};
    static constexpr float kStart[] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kStart[std::clamp(image.fillOrigin, 0, 3)];
    float turn = image.fillClockwise ? -1.f : 1.f;
    Vec2 c = r.centre();
    Vec2 half{r.width() / 2, r.height() / 2};
    auto edgePoint = [&](float offset) {
        float a = (start + turn * offset) * engine::kPi / 180.f;
        float x = std::cos(a), y = std::sin(a);
        float m = std::max(std::abs(x), std::abs(y));
        Vec2 p{c.x + x / m * half.x, c.y + y / m * half.y};
        return ShapePoint{p, r.uv(p)};
    };
    std::vector<ShapePoint> points{{c, r.uv(c)}, edgePoint(0)};
    // Origins sit mid-side, so the corners come every quarter turn from 45 degrees.
    for (float corner = 45; corner < sweep; corner += 90) points.push_back(edgePoint(corner));
    points.push_back(edgePoint(sweep));
    return points;
}

SDL_Rect screenRect(const engine::Bounds& b, float screenHeight) {
    int x0 = int(std::floor(b.min.x)), x1 = int(std::ceil(b.max.x));
    int y0 = int(std::floor(screenHeight - b.max.y)), y1 = int(std::ceil(screenHeight - b.min.y));
    return {x0, y0, x1 - x0, y1 - y0};
}

// The size on screen of r when o draws it upright, else none: worked out as the quad's corners
// are, so that it is the size the software renderer copies at.
Vec2 drawnSize(const engine::Object& o, const LocalRect& r, float screenHeight) {
    auto screen = [&](Vec2 p) {
        engine::Vec3 w = o.transformPoint({p.x, p.y, 0});
        return Vec2{w.x, screenHeight - w.y};
    };
    Vec2 a = screen(r.lo), b = screen(r.hi), c = screen({r.hi.x, r.lo.y});
    if (a.y != c.y) return {};
    return {std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

float canvasScale(const engine::Graphic& g) {
    for (const engine::Object* a = &g.object(); a; a = a->parent())
        if (auto* c = a->get<engine::Canvas>()) return c->scaleFactor > 0 ? c->scaleFactor : 1;
    return 1;
}

}  // namespace

void Renderer::addGraphic(const DrawLists::Ui& ui) {
    SDL_Rect clip{};
    bool clipped = false;
    for (const engine::Object* a : ui.masks) {
        SDL_Rect r = screenRect(a->rect()->worldBounds(), screenHeight_);
        if (clipped && !SDL_IntersectRect(&clip, &r, &clip)) return;
        if (!clipped) clip = r;
        clipped = true;
    }
    if (clipped && (clip.w <= 0 || clip.h <= 0)) return;
    const SDL_Rect* c = clipped ? &clip : nullptr;
    if (ui.image)
        addImage(*ui.image, c);
    else if (ui.raw)
        addRawImage(*ui.raw, c);
    else if (ui.text)
        addText(*ui.text, ui.canvas && ui.canvas->scaleFactor > 0 ? ui.canvas->scaleFactor : 1, c);
}

void Renderer::addImage(const engine::Image& image, const SDL_Rect* clip) {
    // An invisible picture need not be decoded yet.
    if (image.drawnColor().a <= 0) return;
    LocalRect r = localRect(*image.rect());
    if (image.preserveAspect && image.texture) r = fitAspect(r, *image.texture);
    SDL_Texture* tex = texture(image.texture, drawnSize(image.object(), r, screenHeight_));
    if (image.texture && !tex) return;
    engine::Color color = image.drawnColor();
    switch (image.fill) {
        case engine::Image::Fill::None:
            addQuad(image.object(), tex, quad(r, r), color, clip);
            return;
        case engine::Image::Fill::Horizontal:
        case engine::Image::Fill::Vertical:
            addQuad(image.object(), tex, quad(linearFill(r, image), r), color, clip);
            return;
        case engine::Image::Fill::Radial360:
            if (image.fillAmount >= 1)
                addQuad(image.object(), tex, quad(r, r), color, clip);
            else
                addFan(image.object(), tex, radialFill(r, image), color, clip);
            return;
    }
}

void Renderer::addRawImage(const engine::RawImage& image, const SDL_Rect* clip) {
    if (image.drawnColor().a <= 0) return;
    LocalRect r = localRect(*image.rect());
    SDL_Texture* tex = texture(image.texture, drawnSize(image.object(), r, screenHeight_));
    if (image.texture && !tex) return;
    addQuad(image.object(), tex, quad(r, r), image.drawnColor(), clip);
}

namespace {

// How a text is drawn: its key, its outline's if it has one, and the rectangle it sits in.
struct TextLayout {
    TextKey fill;
    TextKey outlined;  // outline 0: none
    LocalRect area;
};

int outlineWidth(int pixelSize) {
    return std::max(1, pixelSize / 14);
}

bool layoutText(const engine::Text& text, float scale, Vec2 screen, TextPictures& pictures,
                std::uint64_t frame, TextLayout& out) {
    if (text.text.empty()) return false;
    LocalRect r = localRect(*text.rect());
    TextKey key{text.text,       int(std::lround(text.fontSize * scale)),
                text.bold,       std::max(0, int(std::lround(r.width() * scale))),
                int(text.align), 0,
                int(screen.x),   int(screen.y)};
    if (key.pixelSize < 1) return false;
    bool hasOutline = text.outline.a > 0;
    if (text.shrinkToFit) {
        // The outline stays inside the rectangle too.
        if (hasOutline) {
            float inset = float(outlineWidth(key.pixelSize)) / scale;
            r.lo = r.lo + Vec2{inset, inset};
            r.hi = r.hi - Vec2{inset, inset};
        }
        key.wrapWidth = 0;
        key.pixelSize = pictures.fittedSize(key, int(std::floor(r.width() * scale)),
                                            int(std::floor(r.height() * scale)), frame);
    }
    out.fill = key;
    out.outlined = key;
    out.outlined.outline = 0;
    if (hasOutline) {
        out.outlined.outline = outlineWidth(key.pixelSize);
        out.outlined.wrapWidth = key.wrapWidth ? key.wrapWidth + 2 * out.outlined.outline : 0;
    }
    out.area = r;
    return true;
}

}  // namespace

void Renderer::addText(const engine::Text& text, float scale, const SDL_Rect* clip) {
    TextLayout layout;
    if (!layoutText(text, scale, screen_, pictures_, prepares_, layout)) return;
    const TextTexture* fill = this->text(layout.fill);
    if (!fill) return;
    const LocalRect& r = layout.area;

    // Where the text's texture goes, in the text object's space (its pixels over the scale).
    auto place = [&](const TextTexture& t, float grow) {
        Vec2 size{t.width / scale, t.height / scale};
        Vec2 c = r.centre();
        float x = text.align == engine::Text::Align::Left    ? r.lo.x
                  : text.align == engine::Text::Align::Right ? r.hi.x - size.x
                                                             : c.x - size.x / 2;
        // An outlined copy is bigger by the outline on every side; the glyphs stay put.
        x += text.align == engine::Text::Align::Left    ? -grow
             : text.align == engine::Text::Align::Right ? grow
                                                        : 0;
        LocalRect area{{x, c.y - size.y / 2}, {x + size.x, c.y + size.y / 2}};
        return quad(area, area);
    };
    if (layout.outlined.outline > 0) {
        if (const TextTexture* o = this->text(layout.outlined)) {
            engine::Color oc = text.outline;
            oc.a *= text.drawnColor().a;
            addQuad(text.object(), o->texture, place(*o, float(layout.outlined.outline) / scale),
                    oc, clip);
        }
    }
    addQuad(text.object(), fill->texture, place(*fill, 0), text.drawnColor(), clip);
}

namespace {

void makeAhead(const engine::World& world, TextPictures& pictures, const engine::Text& text) {
    TextLayout layout;
    if (!layoutText(text, canvasScale(text), world.device.screenSize, pictures, 0, layout)) return;
    if (layout.outlined.outline > 0) pictures.makeAhead(layout.outlined);
    pictures.makeAhead(layout.fill);
}

}  // namespace

std::optional<DrawnText> drawnText(const engine::Text& text, Vec2 screen, TextPictures& pictures) {
    TextLayout layout;
    const float scale = canvasScale(text);
    if (!layoutText(text, scale, screen, pictures, 0, layout)) return std::nullopt;
    // The outline is drawn too.
    const SDL_Point lines =
        pictures.measure(layout.outlined.outline > 0 ? layout.outlined : layout.fill);
    const Vec2 box = text.rect()->size();
    return DrawnText{{float(lines.x) / scale, float(lines.y) / scale}, box};
}

bool expectShownTexts(engine::World& world, TextPictures& pictures) {
    for (engine::Canvas* c : engine::EventSystem::canvases(world))
        c->layout(world.device.screenSize);
    bool shown = false;
    for (const engine::Graphic* g : engine::EventSystem::drawOrder(world))
        if (auto* text = dynamic_cast<const engine::Text*>(g)) {
            makeAhead(world, pictures, *text);
            shown = true;
        }
    return shown;
}

void expectHiddenTexts(engine::World& world, TextPictures& pictures,
                       const std::atomic<bool>& enough) {
    for (engine::Canvas* c : engine::EventSystem::canvases(world))
        for (const engine::Text* text : c->object().getAllInChildren<engine::Text>(true)) {
            if (enough) return;
            if (!text->isActiveAndEnabled()) makeAhead(world, pictures, *text);
        }
}

void expectDrawnSizes(engine::World& world) {
    for (engine::Canvas* c : engine::EventSystem::canvases(world))
        c->layout(world.device.screenSize);
    // The size each picture shows at (none when it shows at several), by its pixels' size.
    std::unordered_map<Picture*, std::pair<SDL_Point, std::optional<SDL_Point>>> shown;
    std::vector<Picture*> inOrder;
    for (const engine::Graphic* g : engine::EventSystem::drawOrder(world)) {
        std::shared_ptr<engine::Texture> t;
        LocalRect r = localRect(*g->rect());
        if (auto* image = dynamic_cast<const engine::Image*>(g)) {
            t = image->texture;
            if (image->preserveAspect && t) r = fitAspect(r, *t);
        } else if (auto* raw = dynamic_cast<const engine::RawImage*>(g)) {
            t = raw->texture;
        }
        if (!t || !t->native) continue;
        Vec2 drawn = drawnSize(g->object(), r, world.device.screenSize.y);
        SDL_Point size{int(drawn.x), int(drawn.y)};
        Picture* picture = Picture::of(*t);
        if (worthFitting(size, {t->width, t->height})) picture->expectDrawnSize(size.x, size.y);
        if (g->drawnColor().a <= 0) continue;
        auto [it, first] = shown.try_emplace(picture, SDL_Point{t->width, t->height}, size);
        if (first) inOrder.push_back(picture);
        std::optional<SDL_Point>& at = it->second.second;
        if (!first && at && (at->x != size.x || at->y != size.y)) at.reset();
    }
    // A picture shown bigger or of another shape is worth a copy at its size only when it shows at
    // that one size: the renderer keeps one copy a picture.
    for (auto& [picture, sizes] : shown) {
        auto& [pixels, size] = sizes;
        if (size && size->x > 0 && size->y > 0 && !worthFitting(*size, pixels) &&
            (size->x != pixels.x || size->y != pixels.y))
            picture->expectDrawnSize(size->x, size->y);
    }
    // Their sizes known, the pictures shown decode first, in the order drawn.
    for (Picture* picture : inOrder) picture->decodeSoon();
    // Then those a camera may show, with every pixel.
    auto wholeSoon = [](const std::shared_ptr<engine::Texture>& t) {
        if (!t || !t->native) return;
        Picture::of(*t)->expectWhole();
        Picture::of(*t)->decodeSoon();
    };
    for (const auto* sprite : world.findObjectsOfType<engine::SpriteRenderer>())
        wholeSoon(sprite->texture);
    for (const auto* mesh : world.findObjectsOfType<engine::MeshRenderer>())
        wholeSoon(mesh->texture);
}

}  // namespace platform
