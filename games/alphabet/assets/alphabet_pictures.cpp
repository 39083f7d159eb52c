// The Alphabet activity's pictures: each letter as a track to trace, each stroke's white fill
// (tinted by the pencil's colour), the number markers, the hands, the pencils, the album's cards,
// stars and locks, the buttons and the two backgrounds.
#include <cmath>
#include <filesystem>
#include <string>

#include "art/canvas.h"
#include "art/motifs.h"
#include "games/alphabet/alphabet_art.h"
#include "recipe/recipe.h"

namespace {

namespace la = games::alphabet_art;
using namespace art;

constexpr double kPx = la::kPixelsPerUnit;

// The stroke's centre line as a cairo path, in letter units.
void strokePath(cairo_t* cr, const la::Stroke& s) {
    // A dot has no length to walk along, so it becomes a ring of radius 0.1; stroked at full width
    // it closes into a disc as wide as the other strokes.
    if (s.method == la::FillMethod::Point) {
        cairo_arc(cr, s.a.x, s.a.y, 0.1, 0, 2 * kPi);
        return;
    }
    constexpr int kSteps = 96;
    // The loop runs to 96 inclusive, giving 97 points, so the last one is exactly at 1 and the
    // stroke's end is not cut short.
    for (int i = 0; i <= kSteps; ++i) {
        const la::Point p = la::along(s, float(i) / kSteps);
        if (i == 0)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
    }
    // Closing gives the seam of a loop a round join like the other corners, instead of two caps
    // lying on each other.
    if (la::closed(s)) cairo_close_path(cr);
}

void strokeWith(cairo_t* cr, const la::Stroke& s, Color c, double width) {
    // The path is built afresh on each call because cairo_stroke clears it. The width is in the
    // units of the current frame, so under letterFrame it is in letter units and is scaled with
    // the letter.
    strokePath(cr, s);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set_color(cr, c);
    cairo_stroke(cr);
}

// Letter units (y up, centred) on a picture of `width` by `height` pixels.
void letterFrame(cairo_t* cr, double width, double height) {
    // The move comes before the scale, so it is counted in pixels. The negative y scale turns
    // cairo's downward axis up; text drawn in this frame would come out upside down.
    cairo_translate(cr, width / 2, height / 2);
    cairo_scale(cr, kPx, -kPx);
}

// The letter as a wide cream road with an ink edge and a dotted guide along each stroke.
void track(cairo_t* cr, const la::Letter& l) {
    const double side = la::kLetterBox * kPx;
    letterFrame(cr, side, side);
    const double t = la::kStrokeWidth;
    // All the ink goes down before any cream. Drawn stroke by stroke, the ink edge of a later
    // stroke would cut across the road where two strokes meet. The extra 3.2 units leave 1.6 of
    // ink showing on each side.
    for (int i = 0; i < l.strokeCount; ++i) strokeWith(cr, l.strokes[i], kInk, t + 3.2);
    for (int i = 0; i < l.strokeCount; ++i) strokeWith(cr, l.strokes[i], rgb(0xfff8e6), t);
    // strokeWith sets round caps, so dashes of 0.1 become dots about as wide as the 1.6 line.
    dashed(cr, 0.1, 4, [&] {
        for (int i = 0; i < l.strokeCount; ++i) strokeWith(cr, l.strokes[i], rgb(0xd9c9a8), 1.6);
    });
}

// One stroke in white, drawn in its fill picture's own frame: the path's box, turned as the
// path and its fill are, so the picture lies exactly on the track.
void strokeFill(cairo_t* cr, const la::Stroke& s, const la::PathBox& box) {
    letterFrame(cr, box.width * kPx, box.height * kPx);
    // Cairo applies the last call to the points first: the box's centre moves to the origin, then
    // the turn is undone, then letterFrame scales and flips. Swapping these two calls would turn
    // the stroke about the letter's origin and push it out of its picture. The angles are in
    // degrees, hence the division by 180.
    cairo_rotate(cr, -(box.rotation + box.fillRotation) / 180 * kPi);
    cairo_translate(cr, -box.centre.x, -box.centre.y);
    const double t = la::kStrokeWidth;
    // The grey is one unit narrower than the cream road, leaving half a unit of cream on each
    // side. The white core covers the middle 55 percent, so grey remains as a shaded rim, and a
    // tint keeps that shading.
    strokeWith(cr, s, rgb(0xd0d0d0), t - 1);
    strokeWith(cr, s, kWhite, t * 0.55);
}

void numberMarker(cairo_t* cr, int n) {
    set_ink_width(5);
    circle(cr, 50, 50, 42);
    fill_inked(cr, rgb(0xff7a3d));
    set_ink_width(4);
    text_centered(cr, std::to_string(n).c_str(), 50, 51, 44, kWhite);
}

// A pointing hand, the fingertip at the top where kHandTip says.
void hand(cairo_t* cr) {
    set_ink_width(5);
    const Color skin = rgb(0xffd3b0), shade = rgb(0xf5b48c);
    // kHandTip is a fraction of the 200-pixel picture with y measured upward, so y is turned over
    // here; a y of 0.95 would put the tip 10 pixels from the top. Every part below is placed from
    // x, so the hand moves with the constant.
    const double x = la::kHandTip.x * 200, tip = (1 - la::kHandTip.y) * 200;
    rounded_rect(cr, x - 20, 168, 104, 28, 10);  // the sleeve
    fill_inked(cr, rgb(0x3f8cff));
    rounded_rect(cr, x - 24, 86, 106, 90, 32);  // the fist
    fill_inked(cr, skin);
    // Each finger is 24 wide but only 22 further right, so neighbours overlap by 2 and leave no
    // gap. Their tops step down from 84 to 90 and 96.
    for (double k : {0.0, 1.0, 2.0}) {  // the curled fingers
        rounded_rect(cr, x + 14 + 22 * k, 84 + 6 * k, 24, 44, 12);
        fill_inked(cr, skin);
    }
    // The turn is needed only while the ellipse is built. The path survives cairo_restore, so the
    // thumb is filled and inked in the plain frame.
    cairo_save(cr);  // the thumb, folded across
    cairo_translate(cr, x - 8, 138);
    cairo_rotate(cr, -0.5);
    ellipse(cr, 0, 0, 30, 14);
    cairo_restore(cr);
    fill_inked(cr, skin);
    // Drawn after the fist and the curled fingers, so it covers the outlines where it joins them.
    rounded_rect(cr, x - 15, tip, 30, 112, 15);  // the finger that points
    fill_inked(cr, skin);
    rounded_rect(cr, x - 8, tip + 6, 16, 18, 7);
    fill_flat(cr, rgb(0xfff1e6));
    cairo_move_to(cr, x - 8, tip + 70);
    cairo_line_to(cr, x + 6, tip + 70);
    stroke_color(cr, shade, 4);
}

void glow(cairo_t* cr) {
    // The outer radius is half the 128-pixel picture and the last stop has no opacity, so the
    // light fades out at the edges and no square outline shows.
    cairo_pattern_t* g = cairo_pattern_create_radial(64, 64, 0, 64, 64, 64);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.85, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.6, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so giving up this one does not take the
    // source away from it.
    cairo_pattern_destroy(g);
}

// This paints the whole surface, so it has to come before anything else in a background.
void gradient(cairo_t* cr, int height, unsigned top, unsigned bottom) {
    const Color a = rgb(top), b = rgb(bottom);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// A pale sky full of soft letters.
void tracingBackground(cairo_t* cr, int width, int height) {
    gradient(cr, height, 0xa8dcff, 0xe8f6ff);
    const char* letters[] = {"a", "b", "c", "x", "y", "z", "m", "k"};
    const unsigned colours[] = {0xffffff, 0xfff3c4, 0xffe0ef, 0xe2f7d8};
    for (int i = 0; i < 26; ++i) {
        // Wrapped multiples scatter the letters without random numbers, so each run gives the same
        // picture. On a 1920 by 1080 surface, i = 5 gives x = 1985 - 1920 = 65 and y = 1285 - 1080
        // = 205, with the letter "z" at size 86.
        const double x = std::fmod(i * 397.0, width), y = std::fmod(i * 241.0 + 80, height);
        text_centered(cr, letters[i % 8], x, y, 50 + (i % 3) * 18, rgb(colours[i % 4], 0.55),
                      false);
    }
}

void albumBackground(cairo_t* cr, int width, int height) {
    gradient(cr, height, 0x7d5fff, 0xc9a8ff);
    for (int i = 0; i < 40; ++i) {
        const double x = std::fmod(i * 463.0, width), y = std::fmod(i * 277.0 + 40, height);
        // The inner radius stays half the outer one: i % 4 runs through 10 and 5, 16 and 8, 22 and
        // 11, 28 and 14. The last argument changes with i so that the stars are not all turned
        // alike.
        star(cr, x, y, 10 + (i % 4) * 6, 5 + (i % 4) * 3, 5, i * 0.4);
        fill_flat(cr, rgb(0xfff3a0, 0.35 + (i % 3) * 0.15));
    }
    // Two wavy bands, the nearer one drawn second over the first. At height 1080 their middle
    // lines are at about 929 and 983, and the wave adds at most 30 either way, so both stay inside
    // the picture.
    for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, 0, height);
        // The step of 20 divides 1920 evenly, so the wave's last point falls on the right edge
        // before the line drops to the corner.
        for (int x = 0; x <= width; x += 20)
            cairo_line_to(cr, x, height * (0.86 + 0.05 * k) + 30 * std::sin(x / 260.0 + k * 2));
        cairo_line_to(cr, width, height);
        cairo_close_path(cr);
        fill_flat(cr, rgb(k == 0 ? 0xb18cff : 0x9a70ff));
    }
}

void card(cairo_t* cr) {
    set_ink_width(8);
    // The 8-pixel margin in the 256-pixel picture leaves room for the outer half of the ink line.
    // cover() repeats this rectangle and must change with it to lie exactly over the card.
    rounded_rect(cr, 8, 8, 240, 240, 36);
    fill_inked(cr, rgb(0xd8f0ff));
    rounded_rect(cr, 22, 186, 212, 54, 20);
    fill_flat(cr, rgb(0xb8e0ff));
}

void cover(cairo_t* cr) {
    rounded_rect(cr, 8, 8, 240, 240, 36);
    fill_flat(cr, rgb(0x4a3a78, 0.55));
}

void lock(cairo_t* cr) {
    set_ink_width(7);
    // With y pointing down, the arc from pi to 2 pi passes over the top, from 58, 88 to 142, 88.
    // The left leg is a separate piece that meets the arc's start. Both legs end at y 110, behind
    // the body drawn next from y 100.
    cairo_arc(cr, 100, 88, 42, kPi, 2 * kPi);
    cairo_line_to(cr, 142, 110);
    cairo_move_to(cr, 58, 110);
    cairo_line_to(cr, 58, 88);
    tube_inked(cr, rgb(0xc9ccd6), 16);
    rounded_rect(cr, 34, 100, 132, 90, 20);
    fill_inked(cr, rgb(0xffc53d));
    circle(cr, 100, 136, 12);
    fill_flat(cr, kInk);
    rounded_rect(cr, 94, 138, 12, 28, 5);
    fill_flat(cr, kInk);
}

void starPicture(cairo_t* cr, bool on) {
    set_ink_width(7);
    // The star has the same place and size in both states, so exchanging the pictures does not
    // make it jump; only the colour and the highlight differ.
    star(cr, 64, 68, 56, 26);
    fill_inked(cr, on ? rgb(0xffd23f) : rgb(0xcfc8dc));
    if (on) {
        ellipse(cr, 48, 50, 9, 6);
        fill_flat(cr, rgb(0xffffff, 0.7));
    }
}

void dot(cairo_t* cr, bool on) {
    set_ink_width(5);
    // Both sizes share one centre and one picture size, so the dot grows in place when it is on.
    circle(cr, 32, 32, on ? 24 : 18);
    fill_inked(cr, on ? rgb(0xffd23f) : rgb(0xffffff, 0.9));
}

// A round button with a symbol drawn in a 100-unit box.
template <class Symbol>
void roundButton(cairo_t* cr, unsigned colour, Symbol&& symbol) {
    set_ink_width(8);
    circle(cr, 100, 100, 88);
    fill_inked(cr, rgb(colour));
    // The box is as wide as the disc, 2 x 88 = 176, so one symbol unit is 1.76 pixels. Symbols are
    // drawn around 0, 0 and after the disc, which would otherwise hide them.
    in_box(cr, 100, 100, 176, symbol);
}

void arrow(cairo_t* cr, bool right) {
    roundButton(cr, 0x3cc45a, [&] {
        cairo_save(cr);
        // Mirroring the path turns the tip from x = 28 to x = -28. The scale is taken off before
        // the inking, and the finished path keeps its mirrored points.
        if (!right) cairo_scale(cr, -1, 1);
        polygon(cr, {{-24, -4}, {0, -4}, {0, -22}, {28, 4}, {0, 30}, {0, 12}, {-24, 12}});
        cairo_restore(cr);
        fill_inked(cr, kWhite);
    });
}

void speaker(cairo_t* cr) {
    roundButton(cr, 0x3f8cff, [&] {
        polygon(cr, {{-26, -10}, {-12, -10}, {6, -26}, {6, 26}, {-12, 10}, {-26, 10}});
        fill_inked(cr, kWhite);
        for (double r : {16.0, 28.0}) {
            // Without a new sub-path, cairo would join the end of the first wave to the start of
            // the second with a straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, 8, 0, r, -0.8, 0.8);
        }
        tube_inked(cr, kWhite, 5);
    });
}

void resetIcon(cairo_t* cr) {
    roundButton(cr, 0xff9f1c, [&] {
        // The arc covers 1.7 pi, about 306 degrees, and leaves a gap of 54 degrees at the top. It
        // starts near 11, -19, where the arrowhead below covers its end.
        cairo_arc(cr, 0, 2, 24, -kPi * 0.35, kPi * 1.35);
        tube_inked(cr, kWhite, 8);
        polygon(cr, {{8, -34}, {28, -22}, {8, -8}});
        fill_inked(cr, kWhite);
    });
}

void albumIcon(cairo_t* cr) {
    roundButton(cr, 0xb05cff, [&] {
        // The remainder gives the column and the quotient the row, so i = 1 is top right and i = 2
        // bottom left. Squares of 24 at steps of 28 leave gaps of 4.
        for (int i = 0; i < 4; ++i) {
            rounded_rect(cr, -26 + (i % 2) * 28, -26 + (i / 2) * 28, 24, 24, 5);
            fill_inked(cr, i == 0 ? rgb(0xffd23f) : kWhite);
        }
    });
}

void yes(cairo_t* cr) {
    roundButton(cr, 0x3cc45a, [&] {
        polyline(cr, {{-24, 2}, {-6, 20}, {26, -18}});
        tube_inked(cr, kWhite, 12);
    });
}

void no(cairo_t* cr) {
    roundButton(cr, 0xff4d4d, [&] {
        cairo_move_to(cr, -20, -20);
        cairo_line_to(cr, 20, 20);
        cairo_move_to(cr, 20, -20);
        cairo_line_to(cr, -20, 20);
        tube_inked(cr, kWhite, 12);
    });
}

void clockPanel(cairo_t* cr) {
    set_ink_width(6);
    rounded_rect(cr, 6, 6, 288, 140, 50);
    fill_inked(cr, rgb(0xffffff));
    circle(cr, 76, 76, 48);
    fill_inked(cr, rgb(0xff9f1c));
    circle(cr, 76, 76, 36);
    fill_flat(cr, kWhite);
    cairo_move_to(cr, 76, 76);
    cairo_line_to(cr, 76, 50);
    cairo_move_to(cr, 76, 76);
    cairo_line_to(cr, 96, 84);
    stroke_inked(cr, 1.2);
}

void barBack(cairo_t* cr) {
    set_ink_width(6);
    rounded_rect(cr, 6, 6, 488, 140, 40);
    fill_inked(cr, rgb(0xffffff, 0.9));
    // This groove is 432 by 44, the exact size of the picture that bar() fills, so the bar fits
    // when laid at 34, 90.
    rounded_rect(cr, 34, 90, 432, 44, 22);
    fill_inked(cr, rgb(0xe4ddf0));
}

void bar(cairo_t* cr) {
    rounded_rect(cr, 2, 2, 428, 40, 20);
    fill_flat(cr, kWhite);
    rounded_rect(cr, 14, 8, 400, 10, 5);
    fill_flat(cr, rgb(0xffffff, 0.6));
}

void panel(cairo_t* cr) {
    set_ink_width(10);
    rounded_rect(cr, 10, 10, 492, 364, 56);
    fill_inked(cr, rgb(0xfffdf6));
    rounded_rect(cr, 34, 34, 444, 316, 40);
    fill_flat(cr, rgb(0xfff1cc));
}

void pencilBadge(cairo_t* cr, unsigned colour) {
    set_ink_width(6);
    circle(cr, 80, 80, 72);
    fill_inked(cr, kWhite);
    // The crayon is turned by 45 degrees, and only its colour differs from badge to badge.
    in_box(
        cr, 80, 80, 150, [&] { crayon(cr, rgb(colour)); }, -kPi / 4);
}

bool make_pictures(const recipe::Context& c) {
    // The &= operator does not stop early as && would, so one failed picture still lets the others
    // be drawn, while the result stays false.
    bool ok = true;
    const int side = int(la::kLetterBox * kPx);
    for (const la::Letter& l : la::kAlphabet) {
        ok &= render(side, side, recipe::png(c, la::trackPicture(l)),
                     [&](cairo_t* cr) { track(cr, l); });
        for (int i = 0; i < l.strokeCount; ++i) {
            const la::Stroke& s = l.strokes[std::size_t(i)];
            const la::PathBox box = la::pathBox(s);
            // The size is rounded up so that a box 40.3 pixels wide gets 41 and its edge is not
            // cut off. The box is computed once and shared with strokeFill, which keeps the
            // picture's size and its drawing in step.
            ok &= render(int(std::ceil(box.width * kPx)), int(std::ceil(box.height * kPx)),
                         recipe::png(c, la::fillPicture(l, s)),
                         [&](cairo_t* cr) { strokeFill(cr, s, box); });
        }
    }
    for (int n = 1; n <= la::kMaxNumber; ++n)
        ok &= render(100, 100, recipe::png(c, la::numberPicture(n)),
                     [&](cairo_t* cr) { numberMarker(cr, n); });
    for (std::size_t i = 0; i < la::kPencils.size(); ++i)
        ok &= render(160, 160, recipe::png(c, la::pencilPicture(int(i))),
                     [&](cairo_t* cr) { pencilBadge(cr, la::kPencils[i].rgb); });

    // The size is given twice, to the surface and to the drawing, which spreads its shapes over
    // the numbers it is told; the two must agree.
    ok &= render(1920, 1080, recipe::png(c, la::kBackground),
                 [](cairo_t* cr) { tracingBackground(cr, 1920, 1080); });
    ok &= render(1920, 1080, recipe::png(c, la::kAlbumBackground),
                 [](cairo_t* cr) { albumBackground(cr, 1920, 1080); });
    ok &= render(200, 200, recipe::png(c, la::kHand), hand);
    ok &= render(128, 128, recipe::png(c, la::kGlow), glow);
    ok &= render(256, 256, recipe::png(c, la::kCard), card);
    ok &= render(256, 256, recipe::png(c, la::kCover), cover);
    ok &= render(200, 200, recipe::png(c, la::kLock), lock);
    ok &= render(128, 128, recipe::png(c, la::kStarOn), [](cairo_t* cr) { starPicture(cr, true); });
    ok &=
        render(128, 128, recipe::png(c, la::kStarOff), [](cairo_t* cr) { starPicture(cr, false); });
    ok &= render(64, 64, recipe::png(c, la::kDotOn), [](cairo_t* cr) { dot(cr, true); });
    ok &= render(64, 64, recipe::png(c, la::kDotOff), [](cairo_t* cr) { dot(cr, false); });
    ok &= render(200, 200, recipe::png(c, la::kArrowLeft), [](cairo_t* cr) { arrow(cr, false); });
    ok &= render(200, 200, recipe::png(c, la::kArrowRight), [](cairo_t* cr) { arrow(cr, true); });
    ok &= render(200, 200, recipe::png(c, la::kSpeaker), speaker);
    ok &= render(200, 200, recipe::png(c, la::kReset), resetIcon);
    ok &= render(200, 200, recipe::png(c, la::kAlbum), albumIcon);
    ok &= render(200, 200, recipe::png(c, la::kYes), yes);
    ok &= render(200, 200, recipe::png(c, la::kNo), no);
    ok &= render(300, 152, recipe::png(c, la::kClock), clockPanel);
    ok &= render(500, 152, recipe::png(c, la::kBarBack), barBack);
    ok &= render(432, 44, recipe::png(c, la::kBar), bar);
    ok &= render(512, 384, recipe::png(c, la::kPanel), panel);
    return ok;
}

const recipe::Recipe kPictures("alphabet pictures", make_pictures);

}  // namespace
