#include "platform/text_pictures.h"

#include <algorithm>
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
    // Measured without the outline, so that an outlined copy stays in register with the plain text;
    // each outline is a font of its own, which keeps its glyphs.
    TTF_Font* font = fonts_.font(key.pixelSize, key.bold, 0);
    TTF_Font* drawn = key.outline ? fonts_.font(key.pixelSize, key.bold, key.outline) : font;
    if (!font || !drawn) return nullptr;
    // A font exists only once SDL_ttf is open.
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
    std::vector<std::string_view> lines = breakLines(key.text, breaking, measure);
    return renderLines(drawn, lines, std::clamp(key.align, 0, 2));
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
        TTF_Font* font = fonts_.font(pixelSize, key.bold, 0);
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
