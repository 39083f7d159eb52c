/*
 * Gathers shapes that share a texture and a clip, and plays them back through SDL. Quads and
 * triangles outside the view are dropped; the rest are appended as vertices and indices, while the
 * extent, the translucent flag and a list of runs are kept in step with them. A run marks a
 * stretch of indices as upright rectangles, drawn by fills or copies, or as triangles, drawn as
 * geometry. Drawing follows the runs in the order of adding, so later shapes land over earlier
 * ones. The same fixed layout lets two batches be compared shape by shape to find which parts of
 * the screen changed.
 */
#include "platform/renderer_batch.h"

#include <algorithm>
#include <cmath>

#include "platform/damage.h"
#include "platform/overdraw.h"
#include "platform/scaled_copies.h"

namespace platform {

namespace {

// SDL's software fill of a textured triangle overflows once twice its area in pixels times the
// texture's larger side passes about 2^29; stay well below.
constexpr double kLargestTexturedTriangle = double(1 << 28);
// Each split halves the area, so 14 levels bring a triangle down to 1/16384 of it. A piece still
// too large at that depth is left out rather than handed to SDL.
constexpr int kMostSplits = 14;
// Less than SDL's pixel rounding: enough that two triangles never form an exact rectangle.
constexpr float kNudge = 1.f / 1024;

// Position, colour and texture point are all averaged, so the two halves of a split triangle show
// what the whole would have shown. Colour channels round up: 254 and 255 give 255, so an edge
// between two opaque corners stays opaque.
SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mid = [](Uint8 x, Uint8 y) { return Uint8((int(x) + int(y) + 1) / 2); };
    return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
            {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b),
             mid(a.color.a, b.color.a)},
            {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

// The cross product of two sides, without its sign, so either winding gives the same result. The
// products are taken in double because big triangles are what this has to measure.
double twiceArea(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c) {
    return std::abs(double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y));
}

// Squared length is enough to tell which side is longest, and needs no square root.
float distance2(const SDL_FPoint& a, const SDL_FPoint& b) {
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

DrawBatch::DrawBatch(SDL_Texture* texture, const SDL_Rect* clip, SDL_FRect view) {
    reset(texture, clip, view);
}

// Counts capacity rather than size: reset clears the vectors but they hold on to their memory.
std::size_t DrawBatch::room() const {
    return vertices_.capacity() * sizeof(SDL_Vertex) +
           (indices_.capacity() + within_.capacity()) * sizeof(int) +
           runs_.capacity() * sizeof(Run);
}

// Every field that describes the content starts over here, and the constructor goes through it
// too. The clip is copied, so the caller's rectangle need not outlive the call.
void DrawBatch::reset(SDL_Texture* texture, const SDL_Rect* clip, SDL_FRect view) {
    texture_ = texture;
    clipped_ = clip != nullptr;
    clip_ = clip ? *clip : SDL_Rect{};
    view_ = view;
    // Zeroed first, so without a texture, or when the query fails, the size stays 0 and the size
    // test in split can't ask for a split.
    textureSize_ = textureWidth_ = textureHeight_ = 0;
    if (texture &&
        SDL_QueryTexture(texture, nullptr, nullptr, &textureWidth_, &textureHeight_) == 0)
        textureSize_ = std::max(textureWidth_, textureHeight_);
    translucent_ = false;
    // An inside-out extent: the first vertex passed to extend replaces both ends.
    lo_ = {FLT_MAX, FLT_MAX};
    hi_ = {-FLT_MAX, -FLT_MAX};
    vertices_.clear();
    indices_.clear();
    runs_.clear();
}

// True (with q reordered top left, top right, bottom right, bottom left) when q is an upright
// rectangle in one colour showing its picture the right way round.
bool DrawBatch::uprightRectangle(std::array<SDL_Vertex, 4>& q) const {
    float x0 = q[0].position.x, x1 = x0, y0 = q[0].position.y, y1 = y0;
    for (const auto& v : q) {
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    // With no width or height a vertex would be on two opposite sides at once and could not be
    // given one corner.
    if (x0 == x1 || y0 == y1) return false;
    std::array<const SDL_Vertex*, 4> corner{};  // TL, TR, BR, BL
    // Each vertex must lie exactly on two sides of the extent; a slightly turned quad fails and is
    // drawn as triangles. Its slot follows from those sides, for example bottom and left gives 3.
    for (const auto& v : q) {
        bool left = v.position.x == x0, right = v.position.x == x1;
        bool top = v.position.y == y0, bottom = v.position.y == y1;
        if (!(left || right) || !(top || bottom) || !sameColour(v.color, q[0].color)) return false;
        corner[top ? (left ? 0 : 1) : (right ? 2 : 3)] = &v;
    }
    // Two vertices on the same corner pass the loop above but leave another slot empty.
    if (std::find(corner.begin(), corner.end(), nullptr) != corner.end()) return false;
    const SDL_FPoint &tl = corner[0]->tex_coord, &tr = corner[1]->tex_coord,
                     &br = corner[2]->tex_coord, &bl = corner[3]->tex_coord;
    // Texture points must grow rightwards and downwards and line up with the sides, since
    // drawRectangle copies from a plain source rectangle. A mirrored or turned picture therefore
    // goes the triangle way.
    if (texture_ && !(tl.x < tr.x && tl.y < bl.y && tl.x == bl.x && tr.x == br.x && tl.y == tr.y &&
                      bl.y == br.y))
        return false;
    // The braces build a complete new array before the assignment, which matters because the
    // corner pointers point into q itself.
    q = {*corner[0], *corner[1], *corner[2], *corner[3]};
    return true;
}

void DrawBatch::quad(std::array<SDL_Vertex, 4> q) {
    if (!uprightRectangle(q)) {
        // Moved before both calls, so the two triangles share the same edge from corner 0 to
        // corner 2 and no gap opens between them.
        q[0].position.x += kNudge;
        split(q[0], q[1], q[2], 0);
        split(q[0], q[2], q[3], 0);
        return;
    }
    // The corners are in order by now, so 0 and 2 are the extremes. The comparisons are strict: a
    // rectangle that just touches the edge of the view is kept.
    if (q[2].position.x < view_.x || q[0].position.x > view_.x + view_.w ||
        q[2].position.y < view_.y || q[0].position.y > view_.y + view_.h)
        return;
    int first = int(vertices_.size());
    translucent_ = translucent_ || q[0].color.a < 255;
    extend(q[0]);
    extend(q[2]);
    vertices_.insert(vertices_.end(), q.begin(), q.end());
    // Opposite corners sit at places 0 and 2 of the six indices; draw and firstRectangle read them
    // from there.
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    addRun(true, 6);
}

void DrawBatch::triangle(SDL_Vertex a, const SDL_Vertex& b, const SDL_Vertex& c) {
    a.position.x += kNudge;
    split(a, b, c, 0);
}

// Adds the triangle, or halves it and tries again with the pieces. Pieces outside the view are
// dropped at each level, so a huge triangle mostly off screen costs little more than its visible
// part. Both halves keep the winding and use the same midpoint, so they meet exactly.
void DrawBatch::split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
    auto beyond = [](float p, float q, float r, float lo, float hi) {
        return (p < lo && q < lo && r < lo) || (p > hi && q > hi && r > hi);
    };
    if (beyond(a.position.x, b.position.x, c.position.x, view_.x, view_.x + view_.w) ||
        beyond(a.position.y, b.position.y, c.position.y, view_.y, view_.y + view_.h))
        return;
    // For a texture 1024 pixels on its larger side the limit on twice the area is 262144: a right
    // triangle with legs of 512 is just within it, while legs of 1024 take two levels and give
    // four pieces. Plain fills are not limited.
    if (texture_ &&
        twiceArea(a.position, b.position, c.position) * textureSize_ > kLargestTexturedTriangle) {
        if (depth >= kMostSplits) return;
        // Halve the longest side.
        float ab = distance2(a.position, b.position), bc = distance2(b.position, c.position),
              ca = distance2(c.position, a.position);
        if (ab >= bc && ab >= ca) {
            SDL_Vertex m = midpoint(a, b);
            split(a, m, c, depth + 1);
            split(m, b, c, depth + 1);
        } else if (bc >= ca) {
            SDL_Vertex m = midpoint(b, c);
            split(a, b, m, depth + 1);
            split(a, m, c, depth + 1);
        } else {
            SDL_Vertex m = midpoint(c, a);
            split(a, b, m, depth + 1);
            split(m, b, c, depth + 1);
        }
        return;
    }
    int first = int(vertices_.size());
    translucent_ = translucent_ || a.color.a < 255 || b.color.a < 255 || c.color.a < 255;
    for (const SDL_Vertex* v : {&a, &b, &c}) extend(*v);
    vertices_.insert(vertices_.end(), {a, b, c});
    indices_.insert(indices_.end(), {first, first + 1, first + 2});
    addRun(false, 3);
}

// Call it after the indices are appended, as a new run's start is counted back from their end. A
// rectangle followed by two triangles gives the runs (0, 6) and (6, 6).
void DrawBatch::addRun(bool rectangles, int count) {
    if (!runs_.empty() && runs_.back().rectangles == rectangles)
        runs_.back().count += count;
    else
        runs_.push_back({rectangles, int(indices_.size()) - count, count});
}

void DrawBatch::extend(const SDL_Vertex& v) {
    lo_ = {std::min(lo_.x, v.position.x), std::min(lo_.y, v.position.y)};
    hi_ = {std::max(hi_.x, v.position.x), std::max(hi_.y, v.position.y)};
}

namespace {

// A pixel more each way than the extent: SDL rounds edges either way.
SDL_Rect touched(SDL_FPoint lo, SDL_FPoint hi, const SDL_Rect* clip) {
    // An extent from 10.5 to 20.2 starts at 9 and is 13 wide, so it takes in pixels 9 to 21.
    int x0 = int(std::floor(lo.x)) - 1, y0 = int(std::floor(lo.y)) - 1;
    SDL_Rect r{x0, y0, int(std::ceil(hi.x)) + 1 - x0, int(std::ceil(hi.y)) + 1 - y0};
    if (clip && !SDL_IntersectRect(&r, clip, &r)) return {};
    return r;
}

bool sameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y &&
           sameColour(a.color, b.color) && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y;
}

}  // namespace

SDL_Rect DrawBatch::bounds() const {
    // With no vertices the extent is still inside out, and its FLT_MAX values do not fit an int.
    if (vertices_.empty()) return {};
    return touched(lo_, hi_, clip());
}

SDL_Rect DrawBatch::shapeBounds(int first, int count) const {
    SDL_FPoint lo{FLT_MAX, FLT_MAX}, hi{-FLT_MAX, -FLT_MAX};
    for (int i = first; i < first + count; ++i) {
        const SDL_FPoint& p = vertices_[std::size_t(indices_[std::size_t(i)])].position;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return touched(lo, hi, clip());
}

// The layout is compared in full before any damage is added, so a false result leaves damage
// untouched. Textures are compared by pointer: new pixels in the same texture do not show up here.
bool DrawBatch::addChangesSince(const DrawBatch& before, Damage& damage) const {
    const DrawBatch& b = before;
    bool sameClip = clipped_ == b.clipped_ && (!clipped_ || SDL_RectEquals(&clip_, &b.clip_));
    if (texture_ != b.texture_ || !sameClip || translucent_ != b.translucent_ ||
        vertices_.size() != b.vertices_.size() || indices_ != b.indices_ ||
        runs_.size() != b.runs_.size())
        return false;
    // Starts need no comparison: a run begins where the one before it ends, so equal counts mean
    // equal starts.
    for (std::size_t r = 0; r < runs_.size(); ++r)
        if (runs_[r].rectangles != b.runs_[r].rectangles || runs_[r].count != b.runs_[r].count)
            return false;
    for (const Run& run : runs_) {
        const int step = run.rectangles ? 6 : 3;
        for (int i = run.first; i < run.first + run.count; i += step) {
            bool same = true;
            for (int k = i; k < i + step && same; ++k) {
                std::size_t v = std::size_t(indices_[std::size_t(k)]);
                same = sameVertex(vertices_[v], b.vertices_[v]);
            }
            if (same) continue;
            // The old place has to be repainted with what lies under it, and the new place with
            // the shape; a change of colour alone adds the same area twice.
            damage.add(b.shapeBounds(i, step));
            damage.add(shapeBounds(i, step));
        }
    }
    return true;
}

bool DrawBatch::wholePixelFill() const {
    SDL_FPoint lo, hi;
    auto whole = [](SDL_FPoint p) { return p.x == std::floor(p.x) && p.y == std::floor(p.y); };
    // The order of the tests matters: lo and hi hold values only once singleRectangle has returned
    // true.
    return !texture_ && !clipped_ && singleRectangle(lo, hi) && whole(lo) && whole(hi);
}

bool DrawBatch::firstRectangle(SDL_FPoint& topLeft, SDL_FPoint& bottomRight,
                               SDL_Color& colour) const {
    if (runs_.empty() || !runs_[0].rectangles) return false;
    topLeft = vertices_[std::size_t(indices_[0])].position;
    bottomRight = vertices_[std::size_t(indices_[2])].position;
    colour = vertices_[std::size_t(indices_[0])].color;
    return true;
}

bool DrawBatch::singleRectangle(SDL_FPoint& topLeft, SDL_FPoint& bottomRight) const {
    // Neighbouring rectangles merge into one run, so the count of 6 is what tells one rectangle
    // from several.
    if (runs_.size() != 1 || !runs_[0].rectangles || runs_[0].count != 6) return false;
    topLeft = vertices_[0].position;
    bottomRight = vertices_[2].position;
    return true;
}

void DrawBatch::drawRectangle(SDL_Renderer* sdl, const SDL_Vertex& tl, const SDL_Vertex& br,
                              ScaledCopies* scaled) const {
    SDL_FRect to{tl.position.x, tl.position.y, br.position.x - tl.position.x,
                 br.position.y - tl.position.y};
    const SDL_Color& c = tl.color;
    if (!texture_) {
        // Opaque, a fill is a plain store: no blending pass over every pixel.
        SDL_SetRenderDrawBlendMode(sdl, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(sdl, &to);
        return;
    }
    // The texture points as SDL turns a rectangle of two triangles into a copy.
    SDL_Rect from;
    from.x = int(tl.tex_coord.x * float(textureWidth_));
    from.y = int(tl.tex_coord.y * float(textureHeight_));
    // The width is measured from the truncated start, so the right edge stays put. On a texture
    // 100 pixels wide, 0.125 to 0.5 gives x = 12 and w = 38, ending at 50.
    from.w = int(br.tex_coord.x * float(textureWidth_) - float(from.x));
    from.h = int(br.tex_coord.y * float(textureHeight_) - float(from.y));
    SDL_SetTextureColorMod(texture_, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture_, c.a);
    if (!scaled || !scaled->copy(texture_, from, to)) SDL_RenderCopyF(sdl, texture_, &from, &to);
}

// Takes its colour from the first vertex, so the batch must be a single rectangle, which draw
// checks through wholePixelFill. It sets the blend mode back itself because draw returns straight
// after it.
void DrawBatch::drawFillAround(SDL_Renderer* sdl, const SDL_Rect& r, const SDL_Rect& part) const {
    const SDL_Color& c = vertices_[0].color;
    SDL_SetRenderDrawBlendMode(sdl, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, c.r, c.g, c.b, c.a);
    std::vector<SDL_Rect> around = splitFill(r, {}, part).plain;
    SDL_RenderFillRects(sdl, around.data(), int(around.size()));
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
}

void DrawBatch::draw(SDL_Renderer* sdl, const SDL_Rect* leaveOut, ScaledCopies* scaled,
                     const SDL_Rect* area) const {
    SDL_FPoint lo, hi;
    // The second test is there to fetch the corners. A part that misses the fill falls through to
    // the ordinary drawing below.
    if (leaveOut && wholePixelFill() && singleRectangle(lo, hi)) {
        SDL_Rect r{int(lo.x), int(lo.y), int(hi.x - lo.x), int(hi.y - lo.y)}, part;
        if (SDL_IntersectRect(leaveOut, &r, &part)) return drawFillAround(sdl, r, part);
    }
    auto touches = [&](int first, int count) {
        SDL_Rect r = shapeBounds(first, count);
        return !area || SDL_HasIntersection(&r, area);
    };
    for (const Run& run : runs_) {
        if (!run.rectangles) {
            const int* indices = indices_.data() + run.first;
            int count = run.count;
            // SDL's software renderer sets up every triangle it is given, even one clipped
            // away (a picture for each blended one).
            if (area) {
                // A buffer kept between calls to avoid allocating for each run. It is shared by
                // all draws of this batch, const or not, so they must not overlap.
                within_.clear();
                for (int i = run.first; i < run.first + run.count; i += 3)
                    if (touches(i, 3))
                        within_.insert(within_.end(), indices_.begin() + i,
                                       indices_.begin() + i + 3);
                indices = within_.data();
                count = int(within_.size());
            }
            if (count > 0)
                SDL_RenderGeometry(sdl, texture_, vertices_.data(), int(vertices_.size()), indices,
                                   count);
            continue;
        }
        for (int i = run.first; i < run.first + run.count; i += 6)
            if (touches(i, 6))
                drawRectangle(sdl, vertices_[std::size_t(indices_[std::size_t(i)])],
                              vertices_[std::size_t(indices_[std::size_t(i) + 2])], scaled);
    }
    // Triangles blend by their colour's alpha; a copy leaves the texture as it found it.
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    if (texture_) {
        SDL_SetTextureColorMod(texture_, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture_, 255);
    }
}

}  // namespace platform
