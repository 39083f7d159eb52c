/*
 * Works out with rectangles alone which pixels of a frame can be skipped or painted without
 * blending. opaqueCore finds a picture's solid middle, findOverdraw weighs shapes against the
 * covers drawn after them, and splitFill divides a translucent fill into parts to blend and parts
 * whose colour blendOnto can give beforehand. No state is kept between calls.
 */
#include "platform/overdraw.h"

#include <algorithm>

namespace platform {

namespace {

// Later covers looked at for each shape: enough for a dialog over a page.
constexpr std::size_t kMostCovers = 8;

bool empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

bool inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

SDL_Rect opaqueCore(const SDL_Surface& s) {
    if (s.format->BytesPerPixel != 4 || !s.format->Amask || s.w <= 0 || s.h <= 0) return {};
    auto opaque = [&](int x, int y) {
        // pitch is in bytes and a pixel takes 4 of them, so a quarter of it is one row down.
        Uint32 p = static_cast<const Uint32*>(s.pixels)[std::size_t(y) * (s.pitch / 4) + x];
        return (p & s.format->Amask) == s.format->Amask;
    };
    int cx = s.w / 2, cy = s.h / 2;
    if (!opaque(cx, cy)) return {};
    int x0 = cx, x1 = cx + 1, y0 = cy, y1 = cy + 1;  // [x0, x1) x [y0, y1)
    while (x0 > 0 && opaque(x0 - 1, cy)) --x0;
    while (x1 < s.w && opaque(x1, cy)) ++x1;
    while (y0 > 0 && opaque(cx, y0 - 1)) --y0;
    while (y1 < s.h && opaque(cx, y1)) ++y1;
    auto row = [&](int y) {
        for (int x = x0; x < x1; ++x)
            if (!opaque(x, y)) return false;
        return true;
    };
    auto column = [&](int x) {
        for (int y = y0; y < y1; ++y)
            if (!opaque(x, y)) return false;
        return true;
    };
    // Growing looked only along the two centre lines, so the edges may still show through.
    // Dropping one edge shortens its neighbours, which may then pass, so the passes repeat until
    // all four hold. A 10 by 10 picture with only its top left pixel clear loses its top row and
    // gives {0, 1, 10, 9}.
    for (bool clean = false; !clean && x0 < x1 && y0 < y1;) {
        clean = true;
        if (!row(y0)) ++y0, clean = false;
        if (y0 < y1 && !row(y1 - 1)) --y1, clean = false;
        if (y0 < y1 && !column(x0)) ++x0, clean = false;
        if (x0 < x1 && y0 < y1 && !column(x1 - 1)) --x1, clean = false;
    }
    if (x0 >= x1 || y0 >= y1) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

Overdraw findOverdraw(const std::vector<SDL_Rect>& bounds, const std::vector<SDL_Rect>& covers,
                      const std::vector<bool>& fills) {
    const std::size_t n = bounds.size();
    Overdraw o{std::vector<bool>(n, false), std::vector<SDL_Rect>(n, SDL_Rect{})};
    std::vector<SDL_Rect> later;  // the covers after the shape looked at, last drawn first
    for (std::size_t i = n; i-- > 0;) {
        const SDL_Rect& b = bounds[i];
        long long most = 0;
        for (const SDL_Rect& c : later) {
            if (inside(b, c)) {
                o.hidden[i] = true;
                break;
            }
            SDL_Rect part;
            // Only the largest overlap is kept, as the cut is a single rectangle: covers over 30
            // by 100 and 50 by 100 of a fill cut just the second.
            if (fills[i] && SDL_IntersectRect(&b, &c, &part) && (long long)part.w * part.h > most) {
                most = (long long)part.w * part.h;
                o.cut[i] = part;
            }
        }
        // A partial overlap may have been noted before the cover that hides the whole shape was
        // reached.
        if (o.hidden[i]) o.cut[i] = {};
        // A hidden shape's own cover lies under one already listed, so it would only use up a
        // place.
        if (!o.hidden[i] && !empty(covers[i]) && later.size() < kMostCovers)
            later.push_back(covers[i]);
    }
    return o;
}

FillParts splitFill(const SDL_Rect& fill, const std::vector<SDL_Rect>& drawnOver,
                    const SDL_Rect& leaveOut) {
    // A grid on every edge inside the fill; each cell is left out, blended or plain.
    std::vector<int> xs{fill.x, fill.x + fill.w}, ys{fill.y, fill.y + fill.h};
    std::vector<SDL_Rect> over;
    for (const SDL_Rect& r : drawnOver)
        if (SDL_Rect part; SDL_IntersectRect(&r, &fill, &part)) over.push_back(part);
    SDL_Rect out{};
    bool leaving = SDL_IntersectRect(&leaveOut, &fill, &out);
    for (const SDL_Rect& r : over) {
        xs.insert(xs.end(), {r.x, r.x + r.w});
        ys.insert(ys.end(), {r.y, r.y + r.h});
    }
    if (leaving) {
        xs.insert(xs.end(), {out.x, out.x + out.w});
        ys.insert(ys.end(), {out.y, out.y + out.h});
    }
    for (auto* v : {&xs, &ys}) {
        std::sort(v->begin(), v->end());
        v->erase(std::unique(v->begin(), v->end()), v->end());
    }
    // Every rectangle's edges are grid lines, so a cell is wholly inside it or wholly outside, and
    // testing the cell's top left corner is enough.
    auto covers = [](const SDL_Rect& r, int x, int y) {
        return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
    };
    FillParts parts;
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
        // Runs of cells of one kind along the row, each one rectangle.
        int runStart = xs[0], runKind = -1;
        // For a fill from 0 to 10 with something drawn at 4 to 6, xs is 0, 4, 6, 10: plain 0 to 4,
        // blended 4 to 6, plain 6 to 10, the last closed by the extra turn at 10.
        for (std::size_t i = 0; i < xs.size(); ++i) {
            int kind = -1;  // past the row's end: closes the last run
            if (i + 1 < xs.size()) {
                kind = 2;  // plain
                if (leaving && covers(out, xs[i], ys[j])) {
                    kind = 0;
                } else {
                    for (const SDL_Rect& r : over)
                        if (covers(r, xs[i], ys[j])) kind = 1;
                }
            }
            if (kind == runKind) continue;
            // Skips both the start of the row (-1) and the part left out (0), which wins over
            // blending where the two overlap.
            if (runKind > 0) {
                SDL_Rect cell{runStart, ys[j], xs[i] - runStart, ys[j + 1] - ys[j]};
                (runKind == 1 ? parts.blended : parts.plain).push_back(cell);
            }
            runStart = xs[i];
            runKind = kind;
        }
    }
    return parts;
}

SDL_Color blendOnto(SDL_Color over, SDL_Color under) {
    // Each product is cut down to a whole number before adding. 200 at alpha 128 over 100 gives 49
    // + 100 = 149, where dividing the sum once would give 150 and the plain parts could differ
    // from the blended ones.
    auto mul = [](int a, int b) { return a * b / 255; };
    auto channel = [&](Uint8 o, Uint8 u) { return Uint8(mul(255 - over.a, u) + mul(o, over.a)); };
    return {channel(over.r, under.r), channel(over.g, under.g), channel(over.b, under.b), 255};
}

}  // namespace platform
