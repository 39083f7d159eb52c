/*
 * Turns built-in shapes into shaded screen triangles, sorted for drawing without a depth buffer.
 * The shape builders make loose triangles, which indexed() joins into shared points and shape()
 * keeps for the rest of the run. For each mesh, project() places and projects those points, then
 * culls, shades and collects the faces. boundsOf() measures what was kept, group() joins meshes
 * whose bounds overlap, and a final sort orders triangles by group and depth. Object axes come
 * from a cache that newFrame() empties, so it has to run before project() once objects have moved.
 */
#include "platform/mesh_projection.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/object.h"
#include "engine/render.h"
#include "platform/renderer.h"

namespace platform {

using engine::kPi;
using engine::Vec2;
using engine::Vec3;

namespace {

// Triangles of a shape, by their corners.
struct Triangle {
    Vec3 p[3];
    Vec2 uv[3];
};

// A shape's points, each once, and its faces by the points' indices.
struct Shape {
    struct Face {
        int p[3];
        // Kept by face, not by point: a cube's corner belongs to three sides and has a different
        // place in the picture on each.
        Vec2 uv[3];
    };
    std::vector<Vec3> points;
    std::vector<Face> faces;
};

// Corners at the very same place become one point.
Shape indexed(const std::vector<Triangle>& triangles) {
    Shape s;
    for (const Triangle& t : triangles) {
        Shape::Face f{};
        for (int i = 0; i < 3; ++i) {
            // A linear search is enough, as shape() indexes each shape once. The box's 36 corners
            // come down to 8 points, the plane's 384 to 81.
            auto at = std::find(s.points.begin(), s.points.end(), t.p[i]);
            // insert() may move the storage, so its returned iterator replaces the old one before
            // the index is taken.
            if (at == s.points.end()) at = s.points.insert(s.points.end(), t.p[i]);
            f.p[i] = int(at - s.points.begin());
            f.uv[i] = t.uv[i];
        }
        s.faces.push_back(f);
    }
    return s;
}

// Towards the light: from above, a little from the left and the front.
const Vec3 kLight = [] {
    Vec3 l{-0.35f, 0.8f, -0.5f};
    return l * (1 / l.length());
}();

// Corners go round the quad, with a and b on the picture's v = 1 edge; the diagonal a-c is shared
// by both triangles.
void addQuad(std::vector<Triangle>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    out.push_back({{a, b, c}, {{0, 1}, {1, 1}, {1, 0}}});
    out.push_back({{a, c, d}, {{0, 1}, {1, 0}, {0, 0}}});
}

// A 1 x 1 x 1 cube about the origin.
std::vector<Triangle> box() {
    std::vector<Triangle> t;
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {-0.5f, 0.5f}) {
            // u and v run along the two axes after the fixed one, wrapping round: with axis 1 and
            // side 0.5, at(-0.5, 0.5) is (0.5, 0.5, -0.5).
            auto at = [&](float u, float v) {
                float c[3];
                c[axis] = side;
                c[(axis + 1) % 3] = u;
                c[(axis + 2) % 3] = v;
                return Vec3{c[0], c[1], c[2]};
            };
            // Opposite sides get the same winding, so one of the two normals points inwards;
            // project() turns it round.
            addQuad(t, at(-0.5f, -0.5f), at(0.5f, -0.5f), at(0.5f, 0.5f), at(-0.5f, 0.5f));
        }
    return t;
}

// 10 x 10 on the x-z plane, facing +y; split into cells so the back-to-front sort stays sound.
std::vector<Triangle> plane() {
    constexpr int kCells = 8;
    std::vector<Triangle> t;
    for (int i = 0; i < kCells; ++i)
        for (int j = 0; j < kCells; ++j) {
            auto at = [](int x, int z) {
                return Vec3{-5 + 10.f * x / kCells, 0, -5 + 10.f * z / kCells};
            };
            Vec3 a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            auto uv = [](Vec3 p) { return Vec2{(p.x + 5) / 10, 1 - (p.z + 5) / 10}; };
            t.push_back({{a, b, c}, {uv(a), uv(b), uv(c)}});
            t.push_back({{a, c, d}, {uv(a), uv(c), uv(d)}});
        }
    return t;
}

// 1 x 1 on the x-z plane, facing +y, split into cells as the plane is.
std::vector<Triangle> face() {
    std::vector<Triangle> t = plane();
    // Only the places shrink, from 10 across to 1; the picture coordinates were worked out before
    // and still span 0 to 1.
    for (Triangle& k : t)
        for (Vec3& p : k.p) p = p * 0.1f;
    return t;
}

// Diameter 1, about the origin.
std::vector<Triangle> sphere() {
    constexpr int kRings = 12, kSegments = 24;
    auto at = [](int ring, int seg) {
        float theta = kPi * ring / kRings, phi = 2 * kPi * seg / kSegments;
        return Vec3{0.5f * std::cos(phi) * std::sin(theta), 0.5f * std::cos(theta),
                    0.5f * std::sin(phi) * std::sin(theta)};
    };
    // Segment 24 lies where segment 0 does but has u = 1 instead of 0, so the last column doesn't
    // run the picture backwards.
    auto uv = [](int ring, int seg) { return Vec2{float(seg) / kSegments, float(ring) / kRings}; };
    std::vector<Triangle> t;
    for (int r = 0; r < kRings; ++r)
        for (int s = 0; s < kSegments; ++s) {
            // At each pole a cell's edge shrinks to a point, so one of its two triangles has no
            // area and is left out: 12 x 24 x 2 - 48 = 528 remain.
            if (r > 0)
                t.push_back({{at(r, s), at(r, s + 1), at(r + 1, s + 1)},
                             {uv(r, s), uv(r, s + 1), uv(r + 1, s + 1)}});
            if (r + 1 < kRings)
                t.push_back({{at(r, s), at(r + 1, s + 1), at(r + 1, s)},
                             {uv(r, s), uv(r + 1, s + 1), uv(r + 1, s)}});
        }
    return t;
}

const Shape& shape(engine::MeshRenderer::Shape s) {
    // Built on the first call and shared afterwards. The enum's value is the index, so the order
    // here matters; a value out of range takes the nearest end.
    static const Shape shapes[] = {indexed(box()), indexed(plane()), indexed(sphere()),
                                   indexed(face())};
    return shapes[std::clamp(int(s), 0, 3)];
}

engine::Color shaded(engine::Color c, float light) {
    return {c.r * light, c.g * light, c.b * light, c.a};
}

// A mesh with no triangles has an empty rectangle at the origin, and the width checks keep it from
// joining a group. Rectangles that only touch do not overlap.
bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.w > 0 && b.w > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}

}  // namespace

// The result refers to a member buffer and holds until the next call. Each triangle's mesh is an
// index into the list passed in.
const std::vector<MeshProjection::Triangle>& MeshProjection::project(
    const std::vector<const engine::MeshRenderer*>& meshes, const engine::Camera& camera,
    Vec2 screen) {
    triangles_.clear();
    bounds_.clear();
    // As Camera::worldToScreenPoint, with the camera's place found once.
    const engine::Quat inverse = camera.object().rotation().inverse();
    const Vec3 eye = camera.object().position();
    const Vec3 forward = camera.object().rotation().rotate({0, 0, 1});
    const engine::Camera::Projection projection = camera.projection(screen);
    for (std::size_t m = 0; m < meshes.size(); ++m) {
        const engine::MeshRenderer& mesh = *meshes[m];
        const engine::WorldAxes& at = axes_.of(mesh.object());
        const Vec3 centre = at.origin;
        const Shape& s = shape(mesh.shape);
        // Scratch space for one mesh: the next one overwrites it, so its faces must be finished
        // within this pass.
        world_.resize(s.points.size());
        onScreen_.resize(s.points.size());
        for (std::size_t i = 0; i < s.points.size(); ++i) {
            world_[i] = at.apply(s.points[i]);
            onScreen_[i] = projection.toScreen(inverse.rotate(world_[i] - eye));
        }
        const bool twoSided = mesh.shape == engine::MeshRenderer::Shape::Plane;
        const bool flat = mesh.shape == engine::MeshRenderer::Shape::Face;
        const std::size_t first = triangles_.size();
        for (const Shape::Face& f : s.faces) {
            const Vec3 w[3] = {world_[f.p[0]], world_[f.p[1]], world_[f.p[2]]};
            Vec3 n = cross(w[1] - w[0], w[2] - w[0]);
            const float length = n.length();
            // A scale of zero can flatten a triangle to a line or a point; it has no normal, and
            // dividing by its length would fail.
            if (length <= 0) continue;
            n = n * (1 / length);
            const Vec3 mid = (w[0] + w[1] + w[2]) * (1.f / 3);
            // Outwards: from the middle of a solid, a face's own +y.
            const Vec3 out = flat ? at.y : mid - centre;
            if (!twoSided && dot(n, out) < 0) n = n * -1;
            // Parallel rays share one direction, while in perspective the direction to the eye
            // differs from triangle to triangle.
            const float facing = dot(n, camera.orthographic ? forward * -1 : eye - mid);
            if (facing < 0) {
                if (!twoSided) continue;
                // The plane shows both sides; its normal is turned to the viewer so the light
                // below falls on the side seen.
                n = n * -1;
            }
            Triangle t{0, int(m), {}};
            // Ranges from 0.55 facing away from the light to 1 facing it; a dot product of 0.5
            // gives 0.775. One normal serves all three corners, so the shading is flat.
            const float light = mesh.lit ? 0.55f + 0.45f * std::max(0.f, dot(n, kLight)) : 1.f;
            const SDL_Color c = toSdl(shaded(mesh.color, light));
            bool visible = true;
            for (int i = 0; i < 3; ++i) {
                const Vec3& p = onScreen_[f.p[i]];
                // One corner outside the clip range drops the whole triangle, as nothing is cut
                // here. A depth that is not a number fails these tests too and never reaches the
                // sort.
                visible = visible && p.z >= camera.nearClip && p.z <= camera.farClip;
                t.depth += p.z / 3;
                // World screen points have y going up: on a screen 600 high, 150 becomes 450.
                t.v[i] = {{p.x, screen.y - p.y}, c, {f.uv[i].x, f.uv[i].y}};
            }
            if (visible) triangles_.push_back(t);
        }
        // Added even when no triangle was kept, so that bounds_ and groups_ stay in step with the
        // mesh indices.
        bounds_.push_back(boundsOf(first));
    }
    group();
    order_.clear();
    for (std::size_t i = 0; i < triangles_.size(); ++i)
        order_.push_back({groups_[triangles_[i].mesh], triangles_[i].depth, std::uint32_t(i)});
    std::sort(order_.begin(), order_.end(), [](const Key& a, const Key& b) {
        if (a.group != b.group) return a.group < b.group;
        if (a.depth != b.depth) return a.depth > b.depth;
        // std::sort does not keep equal items in order; the index settles ties the same way each
        // frame, which avoids flicker.
        return a.index < b.index;
    });
    sorted_.clear();
    for (const Key& k : order_) sorted_.push_back(triangles_[k.index]);
    return sorted_;
}

SDL_Rect MeshProjection::boundsOf(std::size_t first) const {
    if (first == triangles_.size()) return {};
    SDL_FPoint lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (std::size_t i = first; i < triangles_.size(); ++i)
        for (const SDL_Vertex& v : triangles_[i].v) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        }
    // With a margin for SDL's rounding.
    constexpr int kMargin = 2;
    const int x = int(std::floor(lo.x)) - kMargin, y = int(std::floor(lo.y)) - kMargin;
    // Sizes are measured from the widened corner: x from 10.4 to 20.2 gives x = 8 and a width of
    // 21 + 2 - 8 = 15.
    return {x, y, int(std::ceil(hi.x)) + kMargin - x, int(std::ceil(hi.y)) + kMargin - y};
}

void MeshProjection::group() {
    // Each group is named by its first mesh. The scenes have a few meshes each: every pair is
    // looked at.
    const std::size_t meshCount = bounds_.size();
    groups_.resize(meshCount);
    std::iota(groups_.begin(), groups_.end(), 0);
    auto root = [&](int m) {
        while (groups_[m] != m) m = groups_[m] = groups_[groups_[m]];
        return m;
    };
    for (std::size_t a = 0; a < meshCount; ++a)
        for (std::size_t b = a + 1; b < meshCount; ++b)
            if (overlap(bounds_[a], bounds_[b])) {
                const int ra = root(int(a)), rb = root(int(b));
                // The lower index becomes the parent. If 0 and 1 each overlap 2 but not each
                // other, 2 joins 0, then 1 joins 0 through 2.
                groups_[std::max(ra, rb)] = std::min(ra, rb);
            }
    // Replaces remaining links with the group's name, since project() reads groups_ directly.
    for (std::size_t m = 0; m < meshCount; ++m) groups_[m] = root(int(m));
}

}  // namespace platform
