#include "platform/damage.h"

#include <limits>

namespace platform {

namespace {

// More rectangles than this cost more in drawing everything under each than they save.
constexpr std::size_t kMostRects = 8;

long long areaOf(const SDL_Rect& r) {
    return (long long)r.w * r.h;
}

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// What joining two rectangles draws beyond them.
long long waste(const SDL_Rect& a, const SDL_Rect& b) {
    return areaOf(joined(a, b)) - areaOf(a) - areaOf(b);
}

}  // namespace

void Damage::add(const SDL_Rect& r) {
    if (r.w <= 0 || r.h <= 0) return;
    rects_.push_back(r);
    // Joined while that draws no more than it saves, and again with what the join reaches.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i + 1 < rects_.size() && !merged; ++i)
            if (waste(rects_[i], rects_.back()) <= 0) {
                mergeInto(i, rects_.size() - 1);
                std::swap(rects_[i], rects_.back());
                merged = true;
            }
    }
    if (rects_.size() <= kMostRects) return;
    std::size_t a = 0, b = 1;
    long long least = std::numeric_limits<long long>::max();
    for (std::size_t i = 0; i < rects_.size(); ++i)
        for (std::size_t j = i + 1; j < rects_.size(); ++j)
            if (long long w = waste(rects_[i], rects_[j]); w < least) least = w, a = i, b = j;
    mergeInto(a, b);
}

void Damage::mergeInto(std::size_t into, std::size_t from) {
    rects_[into] = joined(rects_[into], rects_[from]);
    rects_.erase(rects_.begin() + std::ptrdiff_t(from));
}

long long Damage::area() const {
    long long sum = 0;
    for (const SDL_Rect& r : rects_) sum += areaOf(r);
    return sum;
}

}  // namespace platform
