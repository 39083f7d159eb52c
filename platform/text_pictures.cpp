#include "platform/text_pictures.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/fonts.h"
#include "platform/sdl_libraries.h"
#include "platform/text_lines.h"

namespace platform {

namespace {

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
            // Lines may overlap (a tall glyph under a low one): the more covered pixel wins.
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

// The glyphs' picture grown by width pixels on every side for their outline: each pixel as covered
// as the most covered glyph pixel within width of it.
SDL_Surface* grown(SDL_Surface* glyphs, int width) {
    const int w = glyphs->w + 2 * width, h = glyphs->h + 2 * width;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    // near[k]: the coverage of each pixel's row, the most within k pixels to either side.
    std::vector<std::vector<Uint8>> near(std::size_t(width) + 1,
                                         std::vector<Uint8>(std::size_t(w) * std::size_t(h)));
    for (int y = 0; y < glyphs->h; ++y) {
        auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) +
                                                     std::ptrdiff_t(y) * glyphs->pitch);
        Uint8* to = &near[0][std::size_t(y + width) * std::size_t(w) + std::size_t(width)];
        for (int x = 0; x < glyphs->w; ++x) to[x] = Uint8(from[x] >> 24);
    }
    for (int k = 1; k <= width; ++k)
        for (int y = 0; y < h; ++y) {
            const Uint8* a = &near[std::size_t(k) - 1][std::size_t(y) * std::size_t(w)];
            Uint8* b = &near[std::size_t(k)][std::size_t(y) * std::size_t(w)];
            for (int x = 0; x < w; ++x)
                b[x] =
                    std::max({a[x], x > 0 ? a[x - 1] : Uint8(0), x + 1 < w ? a[x + 1] : Uint8(0)});
        }
    // Within width of a pixel, the row dy away reaches this far to either side.
    std::vector<int> reach(2 * std::size_t(width) + 1);
    for (int dy = -width; dy <= width; ++dy)
        reach[std::size_t(dy + width)] =
            int(std::floor(std::sqrt(float(width * width - dy * dy)) + 0.5f));
    for (int y = 0; y < h; ++y) {
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) +
                                             std::ptrdiff_t(y) * out->pitch);
        for (int x = 0; x < w; ++x) {
            Uint8 most = 0;
            for (int dy = std::max(-width, -y); dy <= std::min(width, h - 1 - y); ++dy)
                most = std::max(most, near[std::size_t(reach[std::size_t(dy + width)])]
                                          [std::size_t(y + dy) * std::size_t(w) + std::size_t(x)]);
            to[x] = Uint32(most) << 24 | 0x00ffffff;
        }
    }
    return out;
}

// The lines the key's text is drawn in with this font (SDL_ttf open).
std::vector<std::string_view> linesOf(const TextKey& key, TTF_Font* font) {
    const libraries::Ttf* ttf = libraries::ttf();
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
    return breakLines(key.text, breaking, measure);
}

}  // namespace

TextPictures::~TextPictures() {
    for (auto& [key, s] : ahead_) SDL_FreeSurface(s);
}

SDL_Surface* TextPictures::make(const TextKey& key) {
    if (auto it = ahead_.find(key); it != ahead_.end()) {
        SDL_Surface* s = it->second;
        ahead_.erase(it);
        return s;
    }
    // An outlined copy is the plain text grown, so that it stays in register with it.
    TTF_Font* font = fonts_.font(key.pixelSize, key.bold);
    if (!font) return nullptr;
    SDL_Surface* glyphs = renderLines(font, linesOf(key, font), std::clamp(key.align, 0, 2));
    if (!glyphs || key.outline <= 0) return glyphs;
    SDL_Surface* outline = grown(glyphs, key.outline);
    SDL_FreeSurface(glyphs);
    return outline;
}

SDL_Point TextPictures::measure(const TextKey& key) {
    TTF_Font* font = fonts_.font(key.pixelSize, key.bold);
    if (!font) return {0, 0};
    const libraries::Ttf* ttf = libraries::ttf();
    int width = 0, lineHeight = 0;
    const std::vector<std::string_view> lines = linesOf(key, font);
    std::string piece;
    for (std::string_view line : lines) {
        piece.assign(line);
        int w = 0, h = 0;
        if (piece.empty() || ttf->SizeUTF8(font, piece.c_str(), &w, &h) != 0) continue;
        width = std::max(width, w);
        lineHeight = std::max(lineHeight, h);
    }
    if (width <= 0) return {0, 0};
    const int outline = 2 * std::max(0, key.outline);
    return {width + outline,
            int(lines.size() - 1) * ttf->FontLineSkip(font) + lineHeight + outline};
}

void TextPictures::makeAhead(const TextKey& key) {
    if (ahead_.contains(key)) return;
    if (SDL_Surface* s = make(key)) ahead_[key] = s;
}

int TextPictures::fittedSize(const TextKey& key, int width, int height, std::uint64_t frame) {
    FitKey fit{key, width, height};
    if (auto it = fits_.find(fit); it != fits_.end()) {
        it->second.lastUsed = frame;
        return it->second.pixelSize;
    }
    // The smallest size a font opens at.
    constexpr int kSmallest = 4;
    // The part of the line the screen could show, as make() draws it.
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
    fits_[fit] = {size, frame};
    return size;
}

void TextPictures::evict(std::uint64_t frame) {
    for (auto& [key, s] : ahead_) SDL_FreeSurface(s);
    ahead_.clear();
    if (fits_.size() > kTextCacheSize)
        std::erase_if(fits_, [frame](auto& entry) {
            return entry.second.lastUsed + kTextUnusedFrames < frame;
        });
}

}  // namespace platform
