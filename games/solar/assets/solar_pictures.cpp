// The solar system's pictures: a map for each body's ball, Saturn's ring, the starry sky, the
// mode buttons, the slider, the real-scale control and its picture.
#include <array>
#include <cmath>
#include <filesystem>
#include <random>

#include "art/canvas.h"
#include "games/solar/solar_art.h"
#include "recipe/recipe.h"

namespace {

using namespace art;
namespace solar_art = games::solar_art;

// Horizontal bands across the map, wavy so they read as clouds and not as stripes.
void bands(cairo_t* cr, double w, double h, std::initializer_list<std::pair<double, Color>> list,
           double wave) {
    // Each band is filled from its wavy top right down to the bottom of the map, and the next one
    // paints over its lower part. The list must therefore run from top to bottom, and whatever
    // lies above the first band keeps the base colour.
    for (auto [top, colour] : list) {
        const double y = top * h;
        cairo_move_to(cr, 0, y);
        for (int i = 0; i <= 32; ++i) {
            const double x = w * i / 32;
            // Three whole waves fit the width, so the edge has the same height at x = 0 and x = w
            // and the bands join up at the seam.
            cairo_line_to(cr, x, y + wave * std::sin(2 * kPi * 3 * i / 32.0));
        }
        cairo_line_to(cr, w, h);
        cairo_line_to(cr, 0, h);
        cairo_close_path(cr);
        fill_flat(cr, colour);
    }
}

// A blob of land or a patch, drawn twice when it crosses the map's seam so the ball has none.
void blob(cairo_t* cr, double w, double cx, double cy, double rx, double ry, Color c) {
    // A blob centred at 0.98 w and reaching 0.06 w each way runs 0.04 w past the right edge; the
    // copy shifted by -w shows that same strip at the left edge.
    for (double shift : {-w, 0.0, w}) {
        cairo_save(cr);
        cairo_translate(cr, cx + shift, cy);
        cairo_scale(cr, rx, ry);
        cairo_move_to(cr, 1, 0);
        for (int i = 1; i <= 12; ++i) {
            // The outline's radius swings between 0.6 and 1, with cx as the phase so that blobs in
            // different places differ in shape. It uses the unshifted cx, which gives all three
            // copies one outline; with the shift in it they wouldn't meet at the seam.
            const double a = 2 * kPi * i / 12, r = 0.8 + 0.2 * std::sin(i * 2.3 + cx);
            cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_restore(cr);
        fill_flat(cr, c);
    }
}

void fill_all(cairo_t* cr, double w, double h, Color c) {
    cairo_rectangle(cr, 0, 0, w, h);
    fill_flat(cr, c);
}

// Each body's surface as a map (longitude across, latitude down), on a w x h rectangle.
void paint_body(cairo_t* cr, int body, double w, double h) {
    // Seeding from the body's number gives each body its own pattern and repeats it on every run.
    // The draws come from one stream, so an extra one shifts all that follow for that body.
    std::mt19937 random(unsigned(body) * 7919u + 17u);
    auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    switch (body) {
        case 0:  // the Sun: glowing yellow with orange flecks
            fill_all(cr, w, h, rgb(0xffc93c));
            bands(cr, w, h, {{0.0, rgb(0xffb627)}, {0.2, rgb(0xffd54f)}, {0.8, rgb(0xffb627)}},
                  h * 0.02);
            for (int i = 0; i < 40; ++i)
                blob(cr, w, uniform(0, w), uniform(h * 0.15, h * 0.85), w * 0.02, h * 0.03,
                     rgb(i % 2 ? 0xff9f1c : 0xfff176));
            break;
        case 1:  // Mercury: grey with craters
            fill_all(cr, w, h, rgb(0xa8a29e));
            for (int i = 0; i < 26; ++i) {
                const double x = uniform(0, w), y = uniform(h * 0.15, h * 0.85),
                             r = uniform(0.015, 0.045) * w;
                // The darker blob goes first and the lighter one, smaller and moved up and left,
                // over it, which leaves a dark rim at the lower right.
                blob(cr, w, x, y, r, r * 1.6, rgb(0x8a837e));
                blob(cr, w, x - r * 0.2, y - r * 0.3, r * 0.6, r, rgb(0xc4bfba));
            }
            break;
        case 2:  // Venus: creamy yellow clouds
            fill_all(cr, w, h, rgb(0xf3d9a4));
            bands(cr, w, h,
                  {{0.22, rgb(0xe9c382)},
                   {0.4, rgb(0xf7e3b8)},
                   {0.58, rgb(0xe6bb74)},
                   {0.78, rgb(0xf3d9a4)}},
                  h * 0.05);
            break;
        case 3:  // the Earth: blue sea, green land, white caps and clouds
            fill_all(cr, w, h, rgb(0x2f7fe0));
            // Each row holds a centre and two radii as fractions of the map: x and x-radius of its
            // width, y and y-radius of its height.
            for (auto [x, y, rx, ry] :
                 std::array<std::array<double, 4>, 6>{{{0.18, 0.35, 0.1, 0.18},
                                                       {0.25, 0.68, 0.06, 0.16},
                                                       {0.52, 0.35, 0.08, 0.14},
                                                       {0.55, 0.62, 0.07, 0.17},
                                                       {0.75, 0.33, 0.14, 0.14},
                                                       {0.85, 0.7, 0.06, 0.08}}})
                blob(cr, w, x * w, y * h, rx * w, ry * h, rgb(0x4cb84a));
            blob(cr, w, 0.76 * w, 0.3 * h, 0.05 * w, 0.06 * h, rgb(0xc9a25a));
            for (int i = 0; i < 8; ++i)
                blob(cr, w, uniform(0, w), uniform(h * 0.2, h * 0.8), w * 0.06, h * 0.025,
                     rgb(0xffffff, 0.85));
            // The caps come last so that they cover any land or cloud reaching into the top or
            // bottom tenth. They span the whole width because the map's top and bottom edges each
            // close up into a pole.
            cairo_rectangle(cr, 0, 0, w, h * 0.1);
            cairo_rectangle(cr, 0, h * 0.9, w, h * 0.1);
            fill_flat(cr, kWhite);
            break;
        case 4:  // Mars: red with dark patches and white caps
            fill_all(cr, w, h, rgb(0xd9643a));
            for (int i = 0; i < 10; ++i)
                blob(cr, w, uniform(0, w), uniform(h * 0.3, h * 0.7), w * uniform(0.03, 0.08),
                     h * uniform(0.04, 0.09), rgb(0xa8442a));
            cairo_rectangle(cr, 0, 0, w, h * 0.07);
            cairo_rectangle(cr, 0, h * 0.93, w, h * 0.07);
            fill_flat(cr, rgb(0xfff4ee));
            break;
        case 5:  // Jupiter: cream and brown bands and the big red spot
            fill_all(cr, w, h, rgb(0xe8d2b0));
            bands(cr, w, h,
                  {{0.18, rgb(0xc49a6c)},
                   {0.3, rgb(0xf2e2c6)},
                   {0.4, rgb(0xb7784a)},
                   {0.5, rgb(0xf0dcbc)},
                   {0.6, rgb(0xc98b58)},
                   {0.72, rgb(0xeed8b6)},
                   {0.84, rgb(0xbf976e)}},
                  h * 0.012);
            // The spot has to follow the bands, which would otherwise paint over it.
            blob(cr, w, 0.62 * w, 0.64 * h, 0.06 * w, 0.05 * h, rgb(0xd0533a));
            break;
        case 6:  // Saturn: pale gold bands
            fill_all(cr, w, h, rgb(0xf1d98f));
            bands(cr, w, h,
                  {{0.25, rgb(0xe2c274)},
                   {0.38, rgb(0xf6e4a8)},
                   {0.55, rgb(0xdcb867)},
                   {0.7, rgb(0xf3dd98)}},
                  h * 0.008);
            break;
        case 7:  // Uranus: pale cyan
            fill_all(cr, w, h, rgb(0x9fe3e6));
            bands(cr, w, h, {{0.35, rgb(0x8fd8dc)}, {0.65, rgb(0xace9eb)}}, h * 0.006);
            break;
        // Takes index 8 and also any number without a case of its own.
        default:  // Neptune: deep blue with a dark spot and white streaks
            fill_all(cr, w, h, rgb(0x3d64e0));
            bands(cr, w, h, {{0.3, rgb(0x4a73ea)}, {0.6, rgb(0x3558cf)}}, h * 0.01);
            blob(cr, w, 0.4 * w, 0.62 * h, 0.05 * w, 0.045 * h, rgb(0x223c99));
            blob(cr, w, 0.45 * w, 0.54 * h, 0.05 * w, 0.012 * h, rgb(0xdfe8ff));
            blob(cr, w, 0.75 * w, 0.4 * h, 0.06 * w, 0.012 * h, rgb(0xdfe8ff));
            break;
    }
}

bool body_map(const std::filesystem::path& file, int body) {
    const int w = solar_art::kBodyTextureWidth, h = solar_art::kBodyTextureHeight;
    return render(w, h, file, [&](cairo_t* cr) { paint_body(cr, body, w, h); });
}

// Saturn's ring seen from above, on a square as wide as the ring: bands with gaps, see-through
// inside and out.
bool ring(const std::filesystem::path& file) {
    constexpr int kSize = 256;
    return render(kSize, kSize, file, [](cairo_t* cr) {
        // The ball's radius at the picture's scale: the ring's outer edge is 126 pixels from the
        // centre, and dividing by kRingDiameter leaves one planet radius. The bands below are
        // measured in that unit.
        const double c = kSize / 2.0, outer = c - 2, planet = outer / solar_art::kRingDiameter;
        struct Band {
            double from, to;
            Color colour;
        };
        const Band kBands[] = {
            {1.22, 1.5, rgb(0xc8b48a, 0.7)},
            {1.52, 1.86, rgb(0xe9d3a0, 0.95)},
            {1.9, 2.05, rgb(0xd6bd86, 0.9)},
            {2.07, 2.2, rgb(0xbfa676, 0.8)},
        };
        for (const Band& b : kBands) {
            // cairo_arc draws a line from the current point if there is one, so each band starts
            // from an empty path.
            cairo_new_path(cr);
            cairo_arc(cr, c, c, std::min(b.to * planet, outer), 0, 2 * kPi);
            // Running the inner arc the opposite way makes the two circles cancel out under
            // cairo's default winding rule, so the middle stays a hole. Drawn in the same
            // direction, it would be filled as well.
            cairo_arc_negative(cr, c, c, b.from * planet, 2 * kPi, 0);
            fill_flat(cr, b.colour);
        }
    });
}

// Deep space: a dark blue glow with stars, a few of them twinkling; drawn at width x height from
// the same plan.
bool sky(const std::filesystem::path& file, int width, int height) {
    constexpr int kW = solar_art::kSkyWidth, kH = solar_art::kSkyHeight;
    return render_opaque(width, height, file, [&](cairo_t* cr) {
        // Everything below is placed in kW x kH units, so both sizes of the sky come from the same
        // numbers.
        cairo_scale(cr, double(width) / kW, double(height) / kH);
        cairo_pattern_t* glow =
            cairo_pattern_create_radial(kW * 0.5, kH * 0.45, 50, kW * 0.5, kH * 0.45, kW * 0.75);
        cairo_pattern_add_color_stop_rgb(glow, 0, 0.12, 0.11, 0.32);
        cairo_pattern_add_color_stop_rgb(glow, 1, 0.03, 0.03, 0.12);
        cairo_set_source(cr, glow);
        cairo_paint(cr);
        // The context keeps its own reference to the pattern it was given, so only this function's
        // reference is dropped here.
        cairo_pattern_destroy(glow);
        // Two soft nebulae.
        for (auto [x, y, r, colour] : {std::tuple{0.18, 0.25, 380.0, rgb(0x8a4fff, 0.16)},
                                       std::tuple{0.82, 0.75, 420.0, rgb(0x2fb5ff, 0.12)}}) {
            cairo_pattern_t* p = cairo_pattern_create_radial(kW * x, kH * y, 0, kW * x, kH * y, r);
            cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, colour.a);
            // Past radius r a cairo gradient goes on with its last stop, here alpha 0, so painting
            // the whole picture adds nothing outside the glow. Repeating the same colour in this
            // stop keeps the fade from shifting in hue.
            cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
            cairo_set_source(cr, p);
            cairo_paint(cr);
            cairo_pattern_destroy(p);
        }
        // With a fixed seed and positions drawn in plan units, the large and the small sky get the
        // same stars in the same places.
        std::mt19937 random(2024);
        auto uniform = [&](double lo, double hi) {
            return std::uniform_real_distribution<double>(lo, hi)(random);
        };
        for (int i = 0; i < 420; ++i) {
            circle(cr, uniform(0, kW), uniform(0, kH), uniform(0.8, 2.4));
            // The remainder is 0 for every seventh star, so 60 of the 420 are pale yellow and the
            // rest white.
            fill_flat(cr, rgb(i % 7 ? 0xffffff : 0xfff2b0, uniform(0.45, 1)));
        }
        for (int i = 0; i < 14; ++i) {
            // The margin of 40 keeps these larger stars, of size 15 at most, from being cut off at
            // the picture's edge.
            star(cr, uniform(40, kW - 40), uniform(40, kH - 40), uniform(9, 15), 2.5, 4);
            fill_flat(cr, rgb(0xfffbe0, 0.95));
        }
    });
}

constexpr int kButton = 160;

constexpr RoundButton kRound{kButton, 14, 4, 100};

// The view from above: round orbits about a Sun, "2D" across them.
void from_above(cairo_t* cr) {
    for (double r : {40.0, 28.0}) {
        circle(cr, 0, 0, r);
        stroke_color(cr, rgb(0xc9d6ff), 3);
    }
    circle(cr, 0, 0, 11);
    fill_inked(cr, rgb(0xffc93c));
    // At 28 from the centre, the planet sits right on the inner orbit.
    circle(cr, 28, 0, 6);
    fill_inked(cr, rgb(0x4cb84a));
    text_centered(cr, "2D", 0, 26, 22, kWhite);
}

// The view at a slant: flattened orbits about a Sun, "3D" below.
void at_a_slant(cairo_t* cr) {
    for (double r : {40.0, 28.0}) {
        // Flattening to 0.4 makes the outer orbit 16 high each way, so about its centre at -4 it
        // spans -20 to 12 and leaves room for the label below.
        ellipse(cr, 0, -4, r, r * 0.4);
        stroke_color(cr, rgb(0xc9d6ff), 3);
    }
    circle(cr, 0, -4, 11);
    fill_inked(cr, rgb(0xffc93c));
    circle(cr, -26, 2, 6);
    fill_inked(cr, rgb(0xd9643a));
    text_centered(cr, "3D", 0, 28, 22, kWhite);
}

// The ring round the chosen view's button.
bool chosen(const std::filesystem::path& file) {
    return render(kButton, kButton, file, [](cairo_t* cr) {
        circle(cr, kButton / 2.0, kButton / 2.0, kButton / 2.0 - 6);
        stroke_color(cr, rgb(0xffd23f), 10);
    });
}

bool slider_track(const std::filesystem::path& file) {
    return render(512, 48, file, [](cairo_t* cr) {
        set_ink_width(5);
        rounded_rect(cr, 4, 4, 504, 40, 20);
        fill_inked(cr, rgb(0x2b2d5c));
    });
}

// The part of the track up to the speed: warm, like going faster.
bool slider_fill(const std::filesystem::path& file) {
    return render(512, 48, file, [](cairo_t* cr) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 512, 0);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.33, 0.75, 1.0);
        cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.55, 0.25);
        // The picture is as large as the track's, but the shape is inset by 9 instead of 4, so 5
        // pixels of track show all round when the two are laid over each other.
        rounded_rect(cr, 9, 9, 494, 30, 15);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    });
}

// The handle: a bright little comet to pull.
bool slider_handle(const std::filesystem::path& file) {
    return render(128, 128, file, [](cairo_t* cr) {
        set_ink_width(6);
        // Turning the star by -kPi / 2 points its first tip straight up, as y grows downwards.
        star(cr, 64, 66, 58, 26, 5, -kPi / 2);
        fill_inked(cr, rgb(0xffd23f));
        circle(cr, 52, 62, 5);
        circle(cr, 76, 62, 5);
        fill_flat(cr, kInk);
        // Angles between 0 and kPi lie below the centre here, so this arc curves down as a smile.
        cairo_arc(cr, 64, 72, 10, 0.15 * kPi, 0.85 * kPi);
        stroke_inked(cr, 0.7);
    });
}

// The real-scale control: a big ball beside a tiny one, in a box that gets a tick when on.
bool scale_toggle(const std::filesystem::path& file) {
    return render(kButton, kButton, file, [](cairo_t* cr) {
        set_ink_width(7);
        rounded_rect(cr, 12, 12, kButton - 24, kButton - 24, 28);
        fill_inked(cr, rgb(0x5b6bd6));
        set_ink_width(4);
        circle(cr, 66, 86, 38);
        fill_inked(cr, rgb(0xe8d2b0));
        cairo_rectangle(cr, 28, 72, 76, 8);
        fill_flat(cr, rgb(0xc49a6c));
        circle(cr, 122, 50, 9);
        fill_inked(cr, rgb(0x2f7fe0));
    });
}

bool scale_toggle_on(const std::filesystem::path& file) {
    return render(kButton, kButton, file, [](cairo_t* cr) {
        set_ink_width(6);
        circle(cr, 122, 122, 30);
        fill_inked(cr, rgb(0x2ec27e));
        // The middle point has the largest y and is therefore the foot of the tick.
        polyline(cr, {{108, 122}, {119, 133}, {138, 110}});
        stroke_color(cr, kWhite, 9);
    });
}

// The bodies at one scale on a dark card, where realScalePlace puts them.
bool real_scale(const recipe::Context& c, bool tall) {
    const solar_art::RealScaleLayout& l =
        tall ? solar_art::kRealScaleTall : solar_art::kRealScaleWide;
    const int w = l.width, h = l.height;
    return render(w, h, recipe::png(c, l.texture), [&](cairo_t* cr) {
        set_ink_width(8);
        rounded_rect(cr, 6, 6, w - 12, h - 12, 40);
        // Filling uses the path up, so a copy is kept and appended again to serve as the clip. The
        // clip holds everything drawn after it inside the card's rounded corners until the last
        // restore.
        cairo_path_t* frame = cairo_copy_path(cr);
        fill_inked(cr, rgb(0x141a46));
        cairo_append_path(cr, frame);
        cairo_path_destroy(frame);
        cairo_save(cr);
        cairo_clip(cr);
        set_ink_width(4);
        auto ring = [&](double x, double y, double r, double from, double to) {
            cairo_save(cr);
            cairo_translate(cr, x, y);
            // A unit circle scaled this way becomes an ellipse. For a ball of radius 100 it
            // reaches 55 up and down, less than the ball itself, so the ring crosses the ball's
            // face.
            cairo_scale(cr, r * solar_art::kRingDiameter, r * 0.55);
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, 1, from, to);
            // The path survives the restore, but the scaling must be gone before the stroke, or
            // the line would be scaled too and come out uneven. Its width is 18 for a radius of
            // 100 and never falls below 3.
            cairo_restore(cr);
            stroke_color(cr, rgb(0xe9d3a0), std::max(3.0, r * 0.18));
        };
        for (int i = 0; i < int(solar_art::kBodies.size()); ++i) {
            const solar_art::RealScalePlace p = solar_art::realScalePlace(tall, i);
            const double r = solar_art::realScaleRadius(i);
            // With y growing downwards, kPi to 2 * kPi is the upper half of the ring. It is drawn
            // before the ball, which hides part of it, and the lower half follows after the ball.
            if (i == solar_art::kSaturn) ring(p.x, p.y, r, kPi, 2 * kPi);  // behind the ball
            if (i == 0) {  // the Sun's edge glows, hotter towards its middle
                // Inside 0.8 r the first stop's colour fills a flat disc; only the outer fifth of
                // the radius shades to the second.
                cairo_pattern_t* glow = cairo_pattern_create_radial(p.x, p.y, r * 0.8, p.x, p.y, r);
                cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 0.72, 0.15);
                cairo_pattern_add_color_stop_rgb(glow, 1, 1.0, 0.86, 0.35);
                circle(cr, p.x, p.y, r);
                cairo_set_source(cr, glow);
                cairo_fill(cr);
                cairo_pattern_destroy(glow);
            } else {
                cairo_save(cr);
                circle(cr, p.x, p.y, r);
                cairo_clip(cr);
                // The map is drawn twice as wide as the ball and centred on it. For a radius of 50
                // it measures 200 x 100 and starts 100 left of the centre, so the clip shows its
                // middle half in width and its full height.
                cairo_translate(cr, p.x - r * 2, p.y - r);
                paint_body(cr, i, r * 4, r * 2);
                // Lifts the ball's clip, which would otherwise cut away the outer half of the
                // outline and the front of the ring.
                cairo_restore(cr);
            }
            // The clip or the fill above has used up the circle, so it is traced again. Balls
            // under 8 in radius get a thinner line, as a full one would hide much of their colour.
            circle(cr, p.x, p.y, r);
            stroke_inked(cr, r < 8 ? 0.4 : 1.0);
            if (i == solar_art::kSaturn) ring(p.x, p.y, r, 0, kPi);  // in front of it
        }
        cairo_restore(cr);
    });
}

bool make_pictures(const recipe::Context& c) {
    // The single & evaluates both sides, so one picture that fails doesn't keep the others from
    // being drawn; && would stop at the first failure. The result is true only if all of them
    // succeed.
    bool ok = ring(recipe::png(c, solar_art::kRing)) &
              sky(recipe::png(c, solar_art::kSky), solar_art::kSkyWidth, solar_art::kSkyHeight) &
              sky(recipe::png(c, solar_art::kSmallSky), solar_art::kSmallSkyWidth,
                  solar_art::kSmallSkyHeight) &
              round_button(recipe::png(c, solar_art::kMode2D), kRound, rgb(0x3d4a8a), from_above) &
              round_button(recipe::png(c, solar_art::kMode3D), kRound, rgb(0x9b5de5), at_a_slant) &
              chosen(recipe::png(c, solar_art::kModeChosen)) &
              slider_track(recipe::png(c, solar_art::kSliderTrack)) &
              slider_fill(recipe::png(c, solar_art::kSliderFill)) &
              slider_handle(recipe::png(c, solar_art::kSliderHandle)) &
              scale_toggle(recipe::png(c, solar_art::kScaleToggle)) &
              scale_toggle_on(recipe::png(c, solar_art::kScaleToggleOn)) & real_scale(c, false) &
              real_scale(c, true);
    // The index chooses both the file name and the case in paint_body, so kBodies has to keep the
    // order of those cases, starting with the Sun at 0.
    for (int i = 0; i < int(solar_art::kBodies.size()); ++i)
        ok &= body_map(recipe::png(c, solar_art::bodyTexture(i)), i);
    return ok;
}

const recipe::Recipe kPictures("solar system pictures", make_pictures);

}  // namespace
