// The space shooter's pictures: the ship and its flame, the friendly hazards, the shots, the
// bursts, the two starfield layers and the life bar. Things that fly are drawn seen from above,
// their front at the top of the picture.
#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>

#include "art/canvas.h"
#include "games/space/space_art.h"
#include "recipe/recipe.h"

namespace {

namespace space_art = games::space_art;
using namespace art;

// A small deterministic generator, so the pictures are the same at every build.
struct Dice {
    // The seed, then the last value made. Each call to next() moves it on, so adding, dropping or
    // reordering one call changes all later numbers of the same Dice.
    unsigned state;
    double next() {
        state = state * 1664525u + 1013904223u;
        // Dropping the low 8 bits, the least random ones in such a generator, leaves 24 for a
        // 32-bit unsigned. Dividing by 2 to the 24th then gives 0 up to, but not including, 1.
        return (state >> 8) / double(1u << 24);
    }
    double between(double a, double b) { return a + (b - a) * next(); }
};

// Two eyes and a smile, in the 100-unit frame around (cx, cy).
void face(cairo_t* cr, double cx, double cy, double s, bool bigEyes = false) {
    const double eye = (bigEyes ? 0.22 : 0.14) * s;
    for (double side : {-1.0, 1.0}) {
        circle(cr, cx + side * 0.28 * s, cy - 0.1 * s, eye);
        fill_inked(cr, kWhite);
        // The pupils sit at 0.26 against 0.28 for the whites, so both eyes look slightly inwards
        // and down. The glint below is moved left by the same amount in both eyes, as if lit from
        // one side.
        circle(cr, cx + side * 0.26 * s, cy - 0.06 * s, eye * 0.55);
        fill_flat(cr, kInk);
        circle(cr, cx + side * 0.24 * s - eye * 0.2, cy - 0.1 * s - eye * 0.25, eye * 0.2);
        fill_flat(cr, kWhite);
    }
    // cairo_arc joins its start to any current point with a straight line, so the path is emptied
    // first.
    cairo_new_path(cr);
    // With y growing downwards, angles from 0.15 to 0.85 of kPi run through the bottom of the
    // circle, which makes a smile and not a frown.
    cairo_arc(cr, cx, cy + 0.12 * s, 0.22 * s, 0.15 * kPi, 0.85 * kPi);
    stroke_inked(cr, 1.0);
    for (double side : {-1.0, 1.0}) {
        circle(cr, cx + side * 0.46 * s, cy + 0.12 * s, 0.09 * s);
        fill_flat(cr, rgb(0xff7a9a, 0.6));
    }
}

// The child's ship: a rounded rocket seen from above with wings and a bubble where its pilot
// smiles.
void ship(cairo_t* cr) {
    const Color red = rgb(0xef3e4a), white = rgb(0xf4f6fb);
    // The wings come first so that the hull, drawn next, hides their inner edges.
    mirrored(cr, [&] {
        cairo_move_to(cr, -12, -2);
        cairo_curve_to(cr, -30, 4, -44, 18, -46, 34);
        cairo_line_to(cr, -14, 30);
        cairo_close_path(cr);
        fill_inked(cr, red);
        circle(cr, -42, 30, 5);
        fill_inked(cr, rgb(0xffe066));
    });
    cairo_move_to(cr, 0, -48);
    cairo_curve_to(cr, 20, -34, 20, 10, 15, 40);
    cairo_line_to(cr, -15, 40);
    cairo_curve_to(cr, -20, 10, -20, -34, 0, -48);
    cairo_close_path(cr);
    fill_inked(cr, white);
    // The nose cap starts from the same tip as the hull. At y = -28 the hull is about 13 wide on
    // each side and the cap 14, so the cap has to be changed together with the hull's curve.
    cairo_move_to(cr, 0, -48);
    cairo_curve_to(cr, 8, -42, 12, -36, 14, -28);
    cairo_line_to(cr, -14, -28);
    cairo_curve_to(cr, -12, -36, -8, -42, 0, -48);
    cairo_close_path(cr);
    fill_inked(cr, red);
    rounded_rect(cr, -15, 26, 30, 10, 4);
    fill_inked(cr, rgb(0x5ec8ff));
    circle(cr, 0, -4, 14);
    fill_inked(cr, rgb(0x9fe2ff));
    // In a frame of 20 the cheeks reach 0.55 * 20 = 11 from the middle, inside the window's radius
    // of 14.
    face(cr, 0, -3, 20);
    circle(cr, -6, -12, 3.5);
    fill_flat(cr, rgb(0xffffff, 0.8));
}

// A saucer with a green friend under its dome and lights round the rim.
void saucer(cairo_t* cr) {
    circle(cr, 0, 0, 46);
    fill_inked(cr, rgb(0x9b6bff));
    circle(cr, 0, 0, 34);
    fill_inked(cr, rgb(0xc3a6ff));
    for (int i = 0; i < 10; ++i) {
        // Ten lights stand 36 degrees apart at radius 40, midway between the circles of 34 and 46.
        // An even number keeps the two colours alternating all the way round.
        const double a = 2 * kPi * i / 10;
        circle(cr, 40 * std::cos(a), 40 * std::sin(a), 4.5);
        fill_inked(cr, i % 2 ? rgb(0xffe066) : rgb(0x7dffb0));
    }
    circle(cr, 0, 0, 24);
    fill_inked(cr, rgb(0x7ee06a));
    mirrored(cr, [&] {
        cairo_move_to(cr, -8, -20);
        cairo_line_to(cr, -14, -32);
        stroke_inked(cr, 1.0);
        circle(cr, -14, -33, 3.5);
        fill_inked(cr, rgb(0xff6b9a));
    });
    face(cr, 0, 0, 30, true);
}

// A round bug-like flyer with little wings that beat side to side.
void zigzag(cairo_t* cr) {
    // The wings reach in to x = -10, and the body drawn over them hides that part.
    mirrored(cr, [&] {
        ellipse(cr, -30, -8, 20, 13);
        fill_inked(cr, rgb(0xbff3ff));
    });
    circle(cr, 0, 4, 34);
    fill_inked(cr, rgb(0xff9f1c));
    cairo_move_to(cr, 0, -30);
    cairo_line_to(cr, 0, 38);
    stroke_inked(cr, 1.0);
    for (auto [x, y] : {std::pair{-16.0, 18.0}, {16.0, 20.0}, {-20.0, -2.0}, {20.0, 0.0}}) {
        circle(cr, x, y, 5);
        fill_flat(cr, rgb(0xd35400));
    }
    circle(cr, 0, 28, 17);
    fill_inked(cr, rgb(0xffd166));
    face(cr, 0, 28, 24, true);
}

// A lumpy rock with craters and a sleepy smile.
void rock(cairo_t* cr, Color body, Color crater, unsigned seed) {
    // The seed alone decides the outline, so each asteroid keeps its shape for as long as its seed
    // stays the same.
    Dice dice{seed};
    constexpr int kLumps = 11;
    struct P {
        double x, y;
    } p[kLumps];
    for (int i = 0; i < kLumps; ++i) {
        // The curve stays within the polygon of these corners, so no lump goes beyond 47 of the 50
        // units from centre to frame.
        const double a = 2 * kPi * i / kLumps, r = dice.between(38, 47);
        p[i] = {r * std::cos(a), r * std::sin(a)};
    }
    // Smooth lumps: from the middle of one side to the next, bending towards each corner.
    auto mid = [&](int i) {
        // The remainders wrap the index: mid(11) uses corners 0 and 1 just as mid(0) does, so the
        // last curve ends exactly where the first began.
        const P a = p[i % kLumps], b = p[(i + 1) % kLumps];
        return P{(a.x + b.x) / 2, (a.y + b.y) / 2};
    };
    cairo_new_path(cr);
    cairo_move_to(cr, mid(0).x, mid(0).y);
    for (int i = 1; i <= kLumps; ++i) {
        const P from = mid(i - 1), corner = p[i % kLumps], to = mid(i);
        // Cairo has only cubic curves. Control points two thirds of the way from each end to the
        // corner give the quadratic curve with that corner as its control point, and neighbouring
        // curves meet without a kink.
        cairo_curve_to(cr, from.x + (corner.x - from.x) * 2 / 3,
                       from.y + (corner.y - from.y) * 2 / 3, to.x + (corner.x - to.x) * 2 / 3,
                       to.y + (corner.y - to.y) * 2 / 3, to.x, to.y);
    }
    cairo_close_path(cr);
    fill_inked(cr, body);
    for (auto [x, y, s] : {std::tuple{-22.0, -20.0, 9.0},
                           {24.0, -14.0, 6.0},
                           {18.0, 24.0, 8.0},
                           {-26.0, 18.0, 5.0}}) {
        circle(cr, x, y, s);
        fill_inked(cr, crater);
    }
    for (double side : {-1.0, 1.0}) {
        // Without a fresh path for each eye, a line could join the two arcs.
        cairo_new_path(cr);
        cairo_arc(cr, side * 11, -2, 5, 0.1 * kPi, 0.9 * kPi);
        stroke_inked(cr, 1.0);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 0, 8, 8, 0.2 * kPi, 0.8 * kPi);
    stroke_inked(cr, 1.0);
    for (double side : {-1.0, 1.0}) {
        circle(cr, side * 20, 8, 5);
        fill_flat(cr, rgb(0xff7a9a, 0.5));
    }
}

// A glow of rings fading out from the centre.
void glow(cairo_t* cr, double cx, double cy, double r, Color c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.8);
    // The colour reaches zero opacity at the same radius where the circle ends, so the glow has no
    // visible rim.
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    circle(cr, cx, cy, r);
    cairo_fill(cr);
    // The context holds its own reference to the pattern after cairo_set_source, so this gives up
    // only the one created here.
    cairo_pattern_destroy(p);
}

void shot(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    // The glow is drawn as a circle of width w and stretched by h / w, which moves its centre from
    // w / 2 to h / 2 and fills the picture. The cast avoids integer division, and the stretch is
    // undone before the outlined body is drawn.
    cairo_scale(cr, 1, double(h) / w);
    glow(cr, w / 2.0, w / 2.0, w / 2.0, rgb(0x5ef0ff));
    cairo_restore(cr);
    set_ink_width(4);
    // A corner radius of half the width, 0.2 against 0.4, makes the ends fully round.
    rounded_rect(cr, w * 0.3, h * 0.12, w * 0.4, h * 0.76, w * 0.2);
    fill_inked(cr, rgb(0xb8fbff));
    rounded_rect(cr, w * 0.42, h * 0.2, w * 0.16, h * 0.6, w * 0.08);
    fill_flat(cr, kWhite);
}

void enemyShot(cairo_t* cr, int side) {
    const double c = side / 2.0;
    glow(cr, c, c, c, rgb(0xff5ec8));
    set_ink_width(4);
    circle(cr, c, c, side * 0.24);
    fill_inked(cr, rgb(0xff9be0));
    star(cr, c, c, side * 0.16, side * 0.07, 4);
    fill_flat(cr, kWhite);
}

// A star burst: points of fire round a bright middle.
void burst(cairo_t* cr, Color outer, Color inner, int points) {
    star(cr, 0, 0, 48, 28, points);
    fill_inked(cr, outer);
    // Half the step between points, 18 degrees for 10 points, turns the inner star's points
    // towards the outer star's notches.
    star(cr, 0, 0, 32, 18, points, kPi / points);
    fill_inked(cr, inner);
    circle(cr, 0, 0, 12);
    fill_flat(cr, kWhite);
}

void flame(cairo_t* cr, int w, int h) {
    set_ink_width(4);
    cairo_move_to(cr, w * 0.1, h * 0.05);
    cairo_curve_to(cr, w * 0.1, h * 0.5, w * 0.4, h * 0.7, w * 0.5, h * 0.97);
    cairo_curve_to(cr, w * 0.6, h * 0.7, w * 0.9, h * 0.5, w * 0.9, h * 0.05);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0xff8c1a));
    cairo_move_to(cr, w * 0.3, h * 0.05);
    cairo_curve_to(cr, w * 0.3, h * 0.4, w * 0.45, h * 0.55, w * 0.5, h * 0.72);
    cairo_curve_to(cr, w * 0.55, h * 0.55, w * 0.7, h * 0.4, w * 0.7, h * 0.05);
    cairo_close_path(cr);
    fill_flat(cr, rgb(0xffe066));
}

// Draws `draw` at (x, y) and again a tile away each way, so the picture repeats across and
// along without a seam.
template <class Draw>
void wrapped(double x, double y, double size, Draw&& draw) {
    // In a tile of 1000, a disc of radius 20 at x = 5 loses 15 units past the left edge, and its
    // copy at 1005 supplies them on the right. The diagonal copies do the same for corners. `draw`
    // runs nine times, so random values must be taken before the call or the copies would differ.
    for (double dx : {-size, 0.0, size})
        for (double dy : {-size, 0.0, size}) draw(x + dx, y + dy);
}

void farStars(cairo_t* cr, int side) {
    // The scene clears to the same colour, so a seam between tiles never shows.
    set_color(cr, rgb(space_art::kSky));
    cairo_paint(cr);
    Dice dice{7};
    const Color nebulae[] = {rgb(0x6b3fd6), rgb(0x2b7bd6), rgb(0xd63f9b)};
    for (int i = 0; i < 7; ++i) {
        // Declarators in one declaration are initialised from left to right, so x always takes the
        // earlier number. As arguments of a single call their order would not be fixed.
        const double x = dice.between(0, side), y = dice.between(0, side);
        const double r = dice.between(120, 260);
        const Color c = nebulae[i % 3];
        wrapped(x, y, side, [&](double xx, double yy) {
            cairo_pattern_t* p = cairo_pattern_create_radial(xx, yy, 0, xx, yy, r);
            cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.35);
            cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
            cairo_set_source(cr, p);
            circle(cr, xx, yy, r);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        });
    }
    for (int i = 0; i < 420; ++i) {
        const double x = dice.between(0, side), y = dice.between(0, side);
        const double r = dice.between(0.8, 2.4), a = dice.between(0.4, 0.9);
        wrapped(x, y, side, [&](double xx, double yy) {
            circle(cr, xx, yy, r);
            fill_flat(cr, rgb(0xffffff, a));
        });
    }
}

// Bright twinkling stars over the far sky.
void brightStars(cairo_t* cr, int side) {
    // A generator of its own keeps these stars in place when the number of far stars or nebulae
    // changes.
    Dice dice{11};
    set_ink_width(4);
    const Color colours[] = {rgb(0xffe066), rgb(0xffffff), rgb(0x9fe2ff), rgb(0xffb3d9)};
    for (int i = 0; i < 34; ++i) {
        const double x = dice.between(0, side), y = dice.between(0, side);
        const double r = dice.between(7, 15);
        const Color c = colours[i % 4];
        wrapped(x, y, side, [&](double xx, double yy) {
            glow(cr, xx, yy, r * 2.2, c);
            star(cr, xx, yy, r, r * 0.4, 4);
            fill_flat(cr, c);
        });
    }
}

void starfield(cairo_t* cr, int side) {
    // This must come first, because it paints the whole tile and would cover the bright stars.
    farStars(cr, side);
    brightStars(cr, side);
}

// A ringed planet and a little moon, seen from above.
void planet(cairo_t* cr) {
    set_ink_width(5);
    circle(cr, 0, 0, 30);
    fill_inked(cr, rgb(0xffa94d));
    for (double dy : {-10.0, 8.0}) {
        ellipse(cr, -4, dy, 18, 3.5);
        fill_flat(cr, rgb(0xe8742a, 0.8));
    }
    // Cairo fixes path points as they are added and keeps the path through a restore, so the ring
    // stays tilted by about 20 degrees, right end up, when it is stroked afterwards.
    cairo_save(cr);
    cairo_rotate(cr, -0.35);
    ellipse(cr, 0, 0, 48, 11);
    cairo_restore(cr);
    stroke_color(cr, rgb(0xffe8b0), 10);
}

void moon(cairo_t* cr) {
    set_ink_width(5);
    circle(cr, 0, 0, 44);
    fill_inked(cr, rgb(0x8fd3ff));
    circle(cr, -14, -10, 11);
    fill_flat(cr, rgb(0x5ea8e0));
    circle(cr, 16, 14, 8);
    fill_flat(cr, rgb(0x5ea8e0));
    circle(cr, 10, -20, 5);
    fill_flat(cr, rgb(0x5ea8e0));
}

void heart(cairo_t* cr) {
    cairo_move_to(cr, 0, 40);
    // The control points lie as far out as 60, but the curve itself reaches only about 38 to each
    // side, within the frame's 50.
    cairo_curve_to(cr, -60, 0, -40, -50, 0, -22);
    cairo_curve_to(cr, 40, -50, 60, 0, 0, 40);
    cairo_close_path(cr);
    fill_inked(cr, rgb(0xff4d6d));
    ellipse(cr, -20, -14, 8, 5);
    fill_flat(cr, rgb(0xffffff, 0.7));
}

bool make_pictures(const recipe::Context& c) {
    namespace a = space_art;
    constexpr int T = a::kThingPixels;
    auto thing = [&](const char* path, auto draw) {
        return render(T, T, recipe::png(c, path), [&](cairo_t* cr) {
            // The ink width is set without a context, so cairo_save and cairo_restore do not cover
            // it. Each picture therefore sets its own before drawing, and planet and moon replace
            // this 6 with 5.
            set_ink_width(6);
            // The 100-unit frame fills 96 percent of the picture, which leaves a margin of 2
            // percent on each side for outlines.
            in_box(cr, T / 2.0, T / 2.0, T * 0.96, [&] { draw(cr); });
        });
    };
    // `&=` does not short-circuit, so after one failure the remaining pictures are still attempted
    // and the result stays false.
    bool ok = true;
    ok &= thing(a::kShip, ship);
    ok &= thing(a::kEnemy, saucer);
    ok &= thing(a::kZigZag, zigzag);
    ok &= thing(a::kAsteroids[0], [](cairo_t* cr) { rock(cr, rgb(0xb9a38f), rgb(0x8f7a66), 3); });
    ok &= thing(a::kAsteroids[1], [](cairo_t* cr) { rock(cr, rgb(0xd9886a), rgb(0xb0644a), 8); });
    ok &= thing(a::kExplosion, [](cairo_t* cr) { burst(cr, rgb(0xff8c1a), rgb(0xffe066), 10); });
    ok &= thing(a::kHit, [](cairo_t* cr) { burst(cr, rgb(0xff4d6d), rgb(0xffc2d1), 7); });
    ok &= render(64, 64, recipe::png(c, a::kSpark), [](cairo_t* cr) {
        set_ink_width(4);
        star(cr, 32, 32, 28, 12, 5);
        fill_inked(cr, rgb(0xffe066));
    });
    ok &= render(a::kShotPixels[0], a::kShotPixels[1], recipe::png(c, a::kShot), [](cairo_t* cr) {
        shot(cr, space_art::kShotPixels[0], space_art::kShotPixels[1]);
    });
    ok &= render(a::kEnemyShotPixels, a::kEnemyShotPixels, recipe::png(c, a::kEnemyShot),
                 [](cairo_t* cr) { enemyShot(cr, space_art::kEnemyShotPixels); });
    ok &= render(
        a::kFlamePixels[0], a::kFlamePixels[1], recipe::png(c, a::kFlame),
        [](cairo_t* cr) { flame(cr, space_art::kFlamePixels[0], space_art::kFlamePixels[1]); });
    constexpr int S = a::kStarPixels;
    ok &= render(S, S, recipe::png(c, a::kStars), [](cairo_t* cr) { starfield(cr, S); });
    ok &= thing(a::kPlanet, planet);
    ok &= thing(a::kMoon, moon);
    ok &= render(128, 128, recipe::png(c, a::kHeart), [](cairo_t* cr) {
        set_ink_width(7);
        in_box(cr, 64, 64, 120, [&] { heart(cr); });
    });
    // Both life bar pictures have twice the bar's width and height in pixels, and the same size as
    // each other, so frame and fill line up when laid on one another.
    constexpr int W = int(2 * a::kLifeBarWidth), H = int(2 * a::kLifeBarHeight);
    ok &= render(W, H, recipe::png(c, a::kLifeFrame), [](cairo_t* cr) {
        set_ink_width(7);
        // The radius is half of the height H - 8, giving round ends, and the inset of 4 leaves
        // room for the outline.
        rounded_rect(cr, 4, 4, W - 8, H - 8, H / 2.0 - 4);
        fill_inked(cr, rgb(0x2a2140, 0.85));
    });
    ok &= render(W, H, recipe::png(c, a::kLifeFill), [](cairo_t* cr) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, W, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.36, 0.45);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 1.0, 0.82, 0.3);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.45, 0.9, 0.4);
        // An inset of 12 against the frame's 4 leaves a border of 8 pixels around the fill. The
        // colours run over the full width W, from red at the left through yellow to green.
        rounded_rect(cr, 12, 12, W - 24, H - 24, H / 2.0 - 12);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        rounded_rect(cr, 24, 16, W - 48, 12, 6);
        fill_flat(cr, rgb(0xffffff, 0.45));
    });
    return ok;
}

const recipe::Recipe kPictures("space pictures", make_pictures);

}  // namespace
