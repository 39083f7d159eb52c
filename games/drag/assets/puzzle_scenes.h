#pragma once

#include <cairo.h>

#include <array>

#include "art/canvas.h"
#include "games/drag/puzzle_art.h"

// The jigsaw pictures, each a full-bleed scene on a kSize x kSize canvas.
namespace scenes {

inline constexpr double kSize = games::puzzle_art::kPicturePixels;

// Shared scenery.
void sky(cairo_t* cr, art::Color top, art::Color bottom);
// Wavy ground from `base` (its mean height) down to the bottom edge, outlined.
void ground(cairo_t* cr, double base, double amplitude, double phase, double waves,
            art::Color colour);
// Small deterministic scatter for stars, snowflakes and bubbles.
class Scatter {
  public:
    explicit Scatter(unsigned seed) : state_(seed) {}
    double next(double lo, double hi);

  private:
    unsigned state_;
};

void farm(cairo_t* cr);
void sailing(cairo_t* cr);
void space(cairo_t* cr);
void castle(cairo_t* cr);
void train(cairo_t* cr);
void rainbow(cairo_t* cr);
void garden(cairo_t* cr);
void home(cairo_t* cr);
void underwater(cairo_t* cr);
void road(cairo_t* cr);
void lion(cairo_t* cr);
void balloons(cairo_t* cr);
void snowman(cairo_t* cr);
void dinosaur(cairo_t* cr);
void aeroplane(cairo_t* cr);
void owl(cairo_t* cr);
void beach(cairo_t* cr);

using Scene = void (*)(cairo_t*);
// Picture N is kAll[N - 1].
inline constexpr auto kAll =
    std::to_array<Scene>({farm, sailing, space, castle, train, rainbow, garden, home, underwater,
                          road, lion, balloons, snowman, dinosaur, aeroplane, owl, beach});
static_assert(kAll.size() == games::puzzle_art::kPictures, "one scene per jigsaw picture");

}  // namespace scenes
