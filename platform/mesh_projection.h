#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/math.h"
#include "engine/world_axes.h"

namespace engine {
class Camera;
class MeshRenderer;
}  // namespace engine

namespace platform {

// The triangles of the meshes a camera sees, on screen (SDL's y-down pixels) in the order they
// are drawn: back to front where they overlap. Each point of a mesh is placed and projected once
// a frame, through its object's axes made once from its parent's; the buffers are kept from
// frame to frame.
class MeshProjection {
  public:
    struct Triangle {
        float depth;
        int mesh;  // its index in the meshes projected
        SDL_Vertex v[3];
    };

    const std::vector<Triangle>& project(const std::vector<const engine::MeshRenderer*>& meshes,
                                         const engine::Camera& camera, engine::Vec2 screen);
    // Objects may have moved since the last frame.
    void newFrame() { axes_.clear(); }

  private:
    // Meshes that overlap on screen, directly or through others, form a group, drawn back to
    // front as one; groups do not overlap, so each is drawn whole, in as few batches as its
    // pictures allow.
    void group();
    // The screen pixels of the triangles from first on, the last mesh's.
    SDL_Rect boundsOf(std::size_t first) const;

    engine::WorldAxesCache axes_;
    std::vector<engine::Vec3> world_, onScreen_;
    std::vector<Triangle> triangles_, sorted_;
    std::vector<SDL_Rect> bounds_;  // of each mesh
    std::vector<int> groups_;       // of each mesh
    struct Key {
        int group;
        float depth;
        std::uint32_t index;
    };
    std::vector<Key> order_;
};

}  // namespace platform
