#pragma once

#include <SDL.h>

#include <array>
#include <vector>

namespace platform {

// Triangles that share a texture and a clip rectangle, in SDL's y-down pixels.
//
// SDL's software renderer draws two triangles that make an upright rectangle as one picture
// copy, and it fills other textured triangles with fixed-point steps that overflow on big ones.
// So a quad is either handed over as an exact rectangle in the one corner order that copy gets
// right, or kept off that path and split until each triangle is small enough.
class DrawBatch {
  public:
    DrawBatch(SDL_Texture* texture, const SDL_Rect* clip, SDL_FRect view);

    // Corners in order around the quad; drawn as (0, 1, 2) and (0, 2, 3).
    void quad(std::array<SDL_Vertex, 4> q);
    void triangle(SDL_Vertex a, const SDL_Vertex& b, const SDL_Vertex& c);

    SDL_Texture* texture() const { return texture_; }
    const SDL_Rect* clip() const { return clipped_ ? &clip_ : nullptr; }
    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    // Whether some vertex is less than fully opaque.
    bool translucent() const { return translucent_; }

  private:
    bool uprightRectangle(std::array<SDL_Vertex, 4>& q) const;
    void split(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth);

    SDL_Texture* texture_;
    bool clipped_;
    SDL_Rect clip_{};
    SDL_FRect view_;
    int textureSize_ = 0;  // the texture's larger side
    bool translucent_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
