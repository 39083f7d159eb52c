#pragma once

#include <SDL.h>

#include <array>
#include <cfloat>
#include <vector>

namespace platform {

class Damage;
class ScaledCopies;

// Triangles that share a texture and a clip rectangle, in SDL's y-down pixels.
//
// An upright rectangle in one colour is drawn through SDL's own rectangle paths (a fill, or a
// picture copy), far quicker than triangles in software. Other textured triangles SDL fills with
// fixed-point steps that overflow on big ones, so they are split until each is small enough, and
// nudged so that SDL never takes two of them for a rectangle in a corner order it copies wrong.
class DrawBatch {
  public:
    DrawBatch(SDL_Texture* texture, const SDL_Rect* clip, SDL_FRect view);
    // Empties the batch for another texture and clip, keeping its room.
    void reset(SDL_Texture* texture, const SDL_Rect* clip, SDL_FRect view);

    // Corners in order around the quad; drawn as (0, 1, 2) and (0, 2, 3).
    void quad(std::array<SDL_Vertex, 4> q);
    void triangle(SDL_Vertex a, const SDL_Vertex& b, const SDL_Vertex& c);

    SDL_Texture* texture() const { return texture_; }
    const SDL_Rect* clip() const { return clipped_ ? &clip_ : nullptr; }
    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    // The room the batch holds, in bytes.
    std::size_t room() const;
    // Whether some vertex is less than fully opaque.
    bool translucent() const { return translucent_; }
    // Whether the batch is a single rectangle with these corners (top left, bottom right).
    bool singleRectangle(SDL_FPoint& topLeft, SDL_FPoint& bottomRight) const;
    // Whether the batch starts with a rectangle with these corners, in one colour.
    bool firstRectangle(SDL_FPoint& topLeft, SDL_FPoint& bottomRight, SDL_Color& colour) const;
    // The screen pixels the batch may touch, within its clip.
    SDL_Rect bounds() const;
    // Whether the batch is one plain fill of whole pixels, which can leave a part out.
    bool wholePixelFill() const;
    // When this batch is before with some shapes moved or changed (the same texture, clip and
    // shapes in the same order), adds where those shapes were and are; false when it is not.
    bool addChangesSince(const DrawBatch& before, Damage& damage) const;

    // Draws the batch; the caller has set its clip and the texture's blend mode. A whole pixel
    // fill leaves out the part given, which something opaque drawn later covers. In software,
    // pictures copied at another size go through scaled. Within area only, when given: shapes
    // wholly outside it are left out.
    void draw(SDL_Renderer* sdl, const SDL_Rect* leaveOut = nullptr, ScaledCopies* scaled = nullptr,
              const SDL_Rect* area = nullptr) const;

  private:
    bool uprightRectangle(std::array<SDL_Vertex, 4>& q) const;
    void split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth);
    // Indices in a row that are all rectangles (six each: TL TR BR, TL BR BL) or all triangles.
    struct Run {
        bool rectangles;
        int first, count;
    };
    void addRun(bool rectangles, int count);
    void extend(const SDL_Vertex& v);
    // A plain fill of r without part (which lies in r).
    void drawFillAround(SDL_Renderer* sdl, const SDL_Rect& r, const SDL_Rect& part) const;
    void drawRectangle(SDL_Renderer* sdl, const SDL_Vertex& topLeft, const SDL_Vertex& bottomRight,
                       ScaledCopies* scaled) const;
    // The screen pixels that the vertices of indices [first, first + count) may touch.
    SDL_Rect shapeBounds(int first, int count) const;

    SDL_Texture* texture_ = nullptr;
    bool clipped_ = false;
    SDL_Rect clip_{};
    SDL_FRect view_{};
    int textureSize_ = 0;  // the texture's larger side
    bool translucent_ = false;
    // The vertices' extent.
    SDL_FPoint lo_{FLT_MAX, FLT_MAX}, hi_{-FLT_MAX, -FLT_MAX};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Run> runs_;
    mutable std::vector<int> within_;  // the indices of the triangles drawn within an area
    int textureWidth_ = 0, textureHeight_ = 0;
};

}  // namespace platform
