// The menu button of activity 13: planets on their orbits round the sun.
#include <array>
#include <cmath>

#include "app/assets/menu_button.h"
#include "art/motifs.h"
#include "games/solar/solar_art.h"

namespace {

using namespace art;

void solar(cairo_t* cr) {
    constexpr double sx = 40, sy = 150;
    for (double r : {78.0, 130.0, 184.0}) {
        // Only the right half of each orbit is drawn, from straight up to straight down, since the
        // sun sits near the left edge.
        cairo_arc(cr, sx, sy, r, -kPi / 2, kPi / 2);
        stroke_color(cr, rgb(0xffffff, 0.45), 3);
    }
    circle(cr, sx, sy, 46);
    fill_inked(cr, rgb(0xffd23f));
    struct Planet {
        double orbit, angle, radius;
        unsigned colour;
    };
    constexpr std::array<Planet, 3> kPlanets = {
        {{78, -0.55, 13, 0x3fa7f5}, {130, 0.2, 11, 0xef3e4a}, {184, -0.42, 18, 0xff9f1c}}};
    for (const Planet& p : kPlanets) {
        // Angles are in radians and y grows downwards, so a negative angle lies above the sun: the
        // first planet lands near (106, 109).
        double x = sx + p.orbit * std::cos(p.angle), y = sy + p.orbit * std::sin(p.angle);
        if (p.radius > 15) {
            // Only the planet of radius 18 passes the test; its ring goes down first so the ball
            // covers the middle.
            ellipse(cr, x, y, p.radius * 1.9, p.radius * 0.55);
            stroke_color(cr, rgb(0xffe9a8), 5);
        }
        circle(cr, x, y, p.radius);
        fill_inked(cr, rgb(p.colour));
    }
}

const app::MenuButtonArt kButton(games::solar_art::kMenuSlot, 0x1f2a5a, solar);

}  // namespace
