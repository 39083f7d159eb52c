// The goose board's pictures: the board, the tokens, the players' status boxes, the die, the
// pictures that pop up on special squares, and the panels.
#include <array>
#include <cmath>
#include <filesystem>
#include <string>

#include "art/canvas.h"
#include "art/motifs.h"
#include "games/goose/assets/goose_motifs.h"
#include "games/goose/goose_art.h"
#include "recipe/recipe.h"

namespace {

namespace goose_art = games::goose_art;
using goose_art::Kind;
using namespace art;

// Turns a player's 0 to 255 channels into cairo's 0 to 1 range. The index isn't checked, so i must
// stay below the number of player colours.
Color player(int i) {
    const goose_art::Rgb c = goose_art::kPlayerColours[i];
    return {c.r / 255.0, c.g / 255.0, c.b / 255.0};
}

// Blends in a straight line from a (t = 0) to b (t = 1), and the result is opaque whatever the
// alpha of the two. A channel of 0.2 mixed with white at 0.75 gives 0.2 + 0.8 * 0.75 = 0.8.
Color mix(Color a, Color b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// --- The board ---------------------------------------------------------------------------------

constexpr std::array<Color, 4> kTiles = {rgb(0xffd6e0), rgb(0xc8f0ff), rgb(0xfff1b8),
                                         rgb(0xd4f5c9)};

Color tileColour(int k, Kind kind) {
    switch (kind) {
        case Kind::Ficha:
            // Ordinary squares take the four pastels in turn by number: square 5 gives 5 % 4 = 1,
            // the second colour.
            return kTiles[k % kTiles.size()];
        case Kind::Oca:
        case Kind::UltimaOca:
            return rgb(0xfff7e0);
        case Kind::Fin:
            return rgb(0xffc83d);
        default:
            return kWhite;
    }
}

void board(cairo_t* cr) {
    constexpr double W = goose_art::kBoardPixelsX, H = goose_art::kBoardPixelsY;
    constexpr double S = goose_art::kSquarePixels, F = goose_art::kFramePixels;
    set_ink_width(6);
    // A wooden frame round a meadow.
    rounded_rect(cr, 3, 3, W - 6, H - 6, 40);
    fill_inked(cr, rgb(0xc98a4b));
    rounded_rect(cr, F - 10, F - 10, W - 2 * F + 20, H - 2 * F + 20, 24);
    fill_inked(cr, rgb(0x9be07a));
    for (int i = 0; i < 40; ++i) {  // tufts of grass between the squares' rings
        // Multiplying and wrapping scatters the tufts over the meadow without random numbers, so
        // each run draws the same board. Tufts that fall under the road or a square are painted
        // over later.
        double x = F + std::fmod(i * 379.0, W - 2 * F), y = F + std::fmod(i * 241.0, H - 2 * F);
        polyline(cr, {{x - 8, y + 6}, {x, y - 8}, {x + 8, y + 6}});
        stroke_color(cr, rgb(0x6cc04a), 4);
    }

    // The road through the squares in their order, so the spiral reads at a glance.
    for (int k = 0; k < goose_art::kSquares; ++k) {
        goose_art::Point p = goose_art::squarePixel(k);
        if (k == 0)
            cairo_move_to(cr, p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    tube_inked(cr, rgb(0xf2d7a6), S * 0.62);

    for (int k = 0; k < goose_art::kSquares; ++k) {
        const Kind kind = goose_art::kSquareKinds[k];
        const goose_art::Point p = goose_art::squarePixel(k);
        // The tiles are 0.84 of a square and the road only 0.62, so the road shows just between
        // tiles. They are drawn in a second loop so that the road doesn't cross them.
        const double side = S * 0.84;
        rounded_rect(cr, p.x - side / 2, p.y - side / 2, side, side, 26);
        fill_inked(cr, tileColour(k, kind));
        char number[8];
        std::snprintf(number, sizeof number, "%d", k);
        if (k == 0) {
            in_box(cr, p.x, p.y, side * 0.82, [&] { goose_motifs::start_flag(cr); });
        } else if (kind == Kind::Ficha) {
            text_centered(cr, number, p.x, p.y, S * 0.3, kWhite);
        } else {
            // The picture sits a little right of and below the centre to make room for the
            // number's badge. The badge comes after it to stay on top; its centre is 30 in from
            // the tile's corner and its radius 26, so it stays 4 inside both edges.
            in_box(cr, p.x + 6, p.y + 10, side * 0.72, [&] { goose_motifs::square(cr, kind); });
            circle(cr, p.x - side / 2 + 30, p.y - side / 2 + 30, 26);
            fill_inked(cr, kWhite);
            text_centered(cr, number, p.x - side / 2 + 30, p.y - side / 2 + 30, 22, kInk, false);
        }
    }
}

// --- Tokens, status boxes and the die ----------------------------------------------------------

void token(cairo_t* cr, int i) {
    constexpr double c = goose_art::kTokenPixels / 2.0;
    set_ink_width(8);
    // The shadow's centre is 6 lower than the disc's and its radius 2 larger, so it reaches 8
    // pixels further down and still ends 6 short of the picture's edge.
    circle(cr, c, c + 6, c - 12);
    fill_flat(cr, rgb(0x000000, 0.25));
    circle(cr, c, c, c - 14);
    fill_inked(cr, player(i));
    circle(cr, c, c, c - 46);
    fill_inked(cr, mix(player(i), kWhite, 0.75));
    set_ink_width(5);
    in_box(cr, c, c + 4, c * 1.1, [&] { goose(cr); });
}

constexpr int kStatusPixels = 192;

void status(cairo_t* cr, goose_art::Status s, int i) {
    constexpr double c = kStatusPixels / 2.0;
    set_ink_width(6);
    rounded_rect(cr, 6, 6, kStatusPixels - 12, kStatusPixels - 12, 30);
    // Only the goose box has the player's own pale tint; the others share one grey, so for them
    // the dot below is what tells the players apart.
    fill_inked(cr, s == goose_art::Status::Oca ? mix(player(i), kWhite, 0.7) : rgb(0xf1eef6));
    set_ink_width(5);
    in_box(cr, c, c, kStatusPixels * 0.78, [&] {
        switch (s) {
            case goose_art::Status::Oca:
                goose(cr);
                break;
            case goose_art::Status::Posada:
                goose_motifs::inn(cr);
                break;
            case goose_art::Status::Pozo:
                goose_motifs::well(cr);
                break;
            case goose_art::Status::Carcel:
                goose_motifs::prison(cr);
                break;
        }
    });
    if (s != goose_art::Status::Oca) {  // whose turns are lost: a dot in the player's colour
        circle(cr, kStatusPixels - 34, 34, 22);
        fill_inked(cr, player(i));
    }
}

constexpr int kDiePixels = 192;

void dieFace(cairo_t* cr, int value) {
    set_ink_width(7);
    // At 1.2 times the picture, the frame spills over its edges: 50 / 1.2 is about 41.7, so
    // whatever the die draws further than that from the centre, across or down, is cut off.
    in_box(cr, kDiePixels / 2.0, kDiePixels / 2.0, kDiePixels * 1.2, [&] { die(cr, value); });
}

// A face of the thrown die, edge to edge: the same face as the picture, on white.
void cubeFace(cairo_t* cr, int value) {
    // The ground is filled first so the face has no see-through parts where the die's shape
    // doesn't reach.
    cairo_rectangle(cr, 0, 0, kDiePixels, kDiePixels);
    fill_flat(cr, rgb(0xf4f1ea));
    set_ink_width(6);
    in_box(cr, kDiePixels / 2.0, kDiePixels / 2.0, kDiePixels * 1.26, [&] { die(cr, value); });
}

// The frame the hovering die is seen in: a rounded ring, white so the scene can tint it.
void dieFrame(cairo_t* cr) {
    constexpr double s = goose_art::kDieFramePixels / 150.0;  // in the die spot's 150 units
    cairo_scale(cr, s, s);
    set_ink_width(6 / s);
    // Both rectangles form one path, and the even-odd rule makes the inner one a hole. The ring is
    // 20 - 3 = 17 units wide.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    rounded_rect(cr, 3, 3, 144, 144, 30);
    rounded_rect(cr, 20, 20, 110, 110, 16);
    fill_inked(cr, kWhite);
}

// The die board's cloth: green felt with a few stars.
void cloth(cairo_t* cr) {
    // Has to match the 512 given to render() in make_pictures(). Eight bands of 64, each half
    // light and half dark, fill it exactly.
    constexpr int n = 512;
    cairo_rectangle(cr, 0, 0, n, n);
    fill_flat(cr, rgb(0x3fae5a));
    for (int k = 0; k < 8; ++k) {
        cairo_rectangle(cr, 0, k * 64.0, n, 32);
        fill_flat(cr, rgb(0x46b862));
    }
    set_ink_width(5);
    constexpr double kStars[][2] = {{90, 100}, {400, 80}, {250, 260}, {110, 420}, {420, 400}};
    for (const auto& p : kStars) {
        star(cr, p[0], p[1], 26, 12);
        fill_inked(cr, rgb(0xffd84a));
    }
}

// --- Pop-up pictures and panels ----------------------------------------------------------------

struct ShowLook {
    goose_art::Show show;
    Color ground;
};
// make_pictures() draws one picture per row, so a new pop-up needs a row here as well as a case in
// showMotif().
constexpr ShowLook kShows[] = {
    {goose_art::Show::Oca, rgb(0xffd166)},    {goose_art::Show::Dados, rgb(0xff8fab)},
    {goose_art::Show::Puente, rgb(0x8ecae6)}, {goose_art::Show::Pozo, rgb(0x90e0ef)},
    {goose_art::Show::Carcel, rgb(0xbdb2ff)}, {goose_art::Show::Laberinto, rgb(0xb9fbc0)},
    {goose_art::Show::Posada, rgb(0xffc6a5)}, {goose_art::Show::Muerte, rgb(0xcdb4db)},
    {goose_art::Show::Ganar, rgb(0xfff3b0)},
};

void showMotif(cairo_t* cr, goose_art::Show s) {
    switch (s) {
        case goose_art::Show::Oca:
            goose(cr);
            break;
        case goose_art::Show::Dados:
            goose_motifs::two_dice(cr);
            break;
        case goose_art::Show::Puente:
            goose_motifs::bridge(cr);
            break;
        case goose_art::Show::Pozo:
            goose_motifs::well(cr);
            break;
        case goose_art::Show::Carcel:
            goose_motifs::prison(cr);
            break;
        case goose_art::Show::Laberinto:
            goose_motifs::maze(cr);
            break;
        case goose_art::Show::Posada:
            goose_motifs::inn(cr);
            break;
        case goose_art::Show::Muerte:
            goose_motifs::skull(cr);
            break;
        case goose_art::Show::Ganar:
            goose_motifs::trophy(cr);
            break;
    }
}

// The square's picture big on a burst of rays.
void show(cairo_t* cr, const ShowLook& look) {
    constexpr double c = goose_art::kShowPixels / 2.0;
    set_ink_width(10);
    // The rays' inner radius, 0.72 c, is larger than the white disc's 0.66 c, so a ring of the
    // ground colour stays visible around the disc.
    star(cr, c, c, c - 8, c * 0.72, 16);
    fill_inked(cr, look.ground);
    circle(cr, c, c, c * 0.66);
    fill_inked(cr, kWhite);
    set_ink_width(8);
    in_box(cr, c, c, c * 1.15, [&] { showMotif(cr, look.show); });
}

// The shadow is drawn first and 6 lower than the panel. For h = 100 the panel spans y 4 to 90 and
// the shadow 10 to 96, so 6 pixels show below it.
void roundedPanel(cairo_t* cr, int w, int h, double corner) {
    set_ink_width(6);
    rounded_rect(cr, 6, 10, w - 12, h - 14, corner);
    fill_flat(cr, rgb(0x000000, 0.22));
    rounded_rect(cr, 4, 4, w - 8, h - 14, corner);
    fill_inked(cr, kWhite);
    rounded_rect(cr, 14, 12, w - 28, (h - 14) * 0.32, corner * 0.6);
    fill_flat(cr, rgb(0xffffff, 0.35));
}

// The board, and the overview's copy of it scaled down from the same pixels.
bool boards(const recipe::Context& c) {
    Canvas full(goose_art::kBoardPixelsX, goose_art::kBoardPixelsY);
    board(full.cr());
    cairo_surface_flush(full.surface());
    Canvas overview(goose_art::kOverviewPixelsX, goose_art::kOverviewPixelsY);
    cairo_t* cr = overview.cr();
    // The scale must come before the source is set, since cairo fixes the source to the
    // coordinates in force at that moment. Each axis has its own factor, so the whole board fills
    // the overview even if the proportions differ.
    cairo_scale(cr, double(goose_art::kOverviewPixelsX) / goose_art::kBoardPixelsX,
                double(goose_art::kOverviewPixelsY) / goose_art::kBoardPixelsY);
    cairo_set_source_surface(cr, full.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    bool ok = full.save(recipe::png(c, goose_art::kBoard));
    // save() stands before && ok, so the overview is written even if saving the board failed; the
    // result is true only if both succeeded.
    return overview.save(recipe::png(c, goose_art::kBoardOverview)) && ok;
}

// The &= evaluates each render() even after a failure, so one bad picture doesn't stop the rest,
// and the result still reports it.
bool make_pictures(const recipe::Context& c) {
    bool ok = boards(c);
    for (int i = 0; i < goose_art::kPlayers; ++i) {
        ok &= render(goose_art::kTokenPixels, goose_art::kTokenPixels,
                     recipe::png(c, goose_art::token(i)), [&](cairo_t* cr) { token(cr, i); });
        // The loop counts names and casts the count to Status, so kStatusNames needs one entry for
        // each Status value, numbered from 0 without gaps.
        for (int s = 0; s < int(goose_art::kStatusNames.size()); ++s)
            ok &= render(kStatusPixels, kStatusPixels,
                         recipe::png(c, goose_art::status(goose_art::Status(s), i)),
                         [&](cairo_t* cr) { status(cr, goose_art::Status(s), i); });
    }
    for (int v = 1; v <= 6; ++v)
        ok &= render(kDiePixels, kDiePixels, recipe::png(c, goose_art::dieFace(v)),
                     [&](cairo_t* cr) { dieFace(cr, v); });
    for (int v = 1; v <= 6; ++v)
        ok &= render(kDiePixels, kDiePixels, recipe::png(c, goose_art::cubeFace(v)),
                     [&](cairo_t* cr) { cubeFace(cr, v); });
    ok &= render(goose_art::kDieFramePixels, goose_art::kDieFramePixels,
                 recipe::png(c, goose_art::kDieFrame), dieFrame);
    ok &= render(512, 512, recipe::png(c, goose_art::kCloth), cloth);
    for (const ShowLook& look : kShows)
        ok &= render(goose_art::kShowPixels, goose_art::kShowPixels,
                     recipe::png(c, goose_art::show(look.show)),
                     [&](cairo_t* cr) { show(cr, look); });
    ok &= render(
        goose_art::kPanelWidth, goose_art::kPanelHeight, recipe::png(c, goose_art::kPanel),
        [](cairo_t* cr) { roundedPanel(cr, goose_art::kPanelWidth, goose_art::kPanelHeight, 26); });
    ok &= render(
        goose_art::kBoxWidth, goose_art::kBoxHeight, recipe::png(c, goose_art::kBox),
        [](cairo_t* cr) { roundedPanel(cr, goose_art::kBoxWidth, goose_art::kBoxHeight, 40); });
    return ok;
}

// Nothing else here calls make_pictures(); this object hands it over when the program's globals
// are constructed.
const recipe::Recipe kPictures("goose pictures", make_pictures);

}  // namespace
