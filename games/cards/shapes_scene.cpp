/*
 * Builds the shapes game's scene and puts it on the menu. buildShapesScene makes a board with the
 * silhouette, six stars and five card buttons, and gives Game5_Shapes the pictures, animators and
 * sounds it works with. It also hands the rectangles to ShapesLayout, which compares three fixed
 * arrangements in layout units, picks the one that can be shown biggest and scales it to the
 * canvas. The star and silhouette animators are set up with a default state but left disabled.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "app/canvas_layout.h"
#include "app/exit.h"
#include "app/menu_entry.h"
#include "app/play_area.h"
#include "app/scenes.h"
#include "app/ui_build.h"
#include "app/win_layer.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/math.h"
#include "engine/world.h"
#include "games/cards/game5_shapes.h"
#include "games/cards/shapes_art.h"

namespace games {

namespace {

using engine::AnimationState;
using engine::Object;
using engine::Vec2;

constexpr int kCards = shapes_art::kCards;
constexpr int kStars = shapes_art::kStars;

// Sizes in layout units; the layout scales them all alike to fit the play area.
constexpr float kBoardSide = 300, kStarSide = 64, kStarGap = 12, kCardSide = 170, kCardGap = 24;
constexpr float kSectionGap = 28;
// Keeps a large canvas from blowing the scene up: the board's side ends at 300 * 1.4 = 420 at
// most.
constexpr float kMaxScale = 1.4f;
constexpr float kPictureInset = 0.1f;  // of a card's side, around its shape

// The silhouette fills in with the shape's colours and hops twice.
AnimationState reveal() {
    constexpr float kLength = 0.8f, kFill = 0.35f;
    return {kLength, false, [](Object& o, float t) {
                // The colour tints the picture, so c = 0 is a black silhouette and c = 1 the true
                // colours. The fill is done at 0.35 of 0.8, after which smoothStep has to hold at
                // 1.
                const float c = engine::smoothStep(t / kFill);
                if (auto* image = o.get<engine::RawImage>()) image->color = {c, c, c, 1};
                const float hop =
                    std::abs(engine::sine(2 * std::numbers::pi_v<float> * t / kLength));
                // The two hops peak at about 1.105 at t = 0.2 and 1.075 at t = 0.6, then end on
                // scale 1.
                const float s = 1 + 0.12f * hop * (1 - 0.5f * t / kLength);
                o.localScale = {s, s, 1};
            }};
}

// A lit star pops up past its size and settles.
AnimationState pop() {
    constexpr float kGrow = 0.25f, kSettle = 0.15f, kOvershoot = 1.3f;
    return {kGrow + kSettle, false, [](Object& o, float t) {
                // Both branches give 1.3 at t = 0.25, so there is no jump between growing and
                // settling. Halfway through the settling, at t = 0.325, the scale is 1.15, and it
                // ends on 1.
                const float s =
                    t < kGrow
                        ? kOvershoot * engine::smoothStep(t / kGrow)
                        : kOvershoot - (kOvershoot - 1) * engine::smoothStep((t - kGrow) / kSettle);
                o.localScale = {s, s, 1};
            }};
}

// A square given by its centre and side, with y growing upwards.
struct Placement {
    Vec2 centre;
    float side;
};

// Where the silhouette, the stars and the cards go, in layout units.
struct Arrangement {
    Placement board;
    std::array<Placement, kStars> stars;
    std::array<Placement, kCards> cards;

    app::Box content() const {
        // The box starts as a point inside the board, not at the origin, so it ends up holding the
        // items and nothing more. For stacked() it comes to 946 x 590.
        app::Box box{board.centre, board.centre};
        auto grow = [&](Placement p) {
            const float h = p.side / 2;
            box.min = {std::min(box.min.x, p.centre.x - h), std::min(box.min.y, p.centre.y - h)};
            box.max = {std::max(box.max.x, p.centre.x + h), std::max(box.max.y, p.centre.y + h)};
        };
        grow(board);
        for (Placement p : stars) grow(p);
        for (Placement p : cards) grow(p);
        return box;
    }
};

// Item i of a centred row of n.
float inRow(int i, int n, float side, float gap) {
    // The row is centred on 0: five cards of side 170 and gap 24 stand at -388, -194, 0, 194 and
    // 388.
    return (i - (n - 1) / 2.f) * (side + gap);
}

void starRow(Arrangement& a, float y) {
    for (int i = 0; i < kStars; ++i)
        a.stars[i] = {{inRow(i, kStars, kStarSide, kStarGap), y}, kStarSide};
}

// Three cards over two, centred on the origin.
void cardBlock(Arrangement& a) {
    constexpr float half = (kCardSide + kCardGap) / 2;
    for (int k = 0; k < kCards; ++k) {
        const bool top = k < 3;
        // Cards 3 and 4 start the lower row again at place 0, which puts them at x = -97 and 97,
        // below the gaps of the upper row.
        a.cards[k] = {
            {inRow(top ? k : k - 3, top ? 3 : 2, kCardSide, kCardGap), top ? half : -half},
            kCardSide};
    }
}

// Height of the stars' centre above the origin of cardBlock: the cards' top edge is at 170 + 12 =
// 182, and the section gap and half a star bring it to 242.
constexpr float kStarsOverCards = kCardSide + kCardGap / 2 + kSectionGap + kStarSide / 2;
// From the stars' centre up to the board's: 32 + 28 + 150 = 210.
constexpr float kBoardOverStars = kStarSide / 2 + kSectionGap + kBoardSide / 2;

// Silhouette, stars and one row of five cards, top to bottom.
Arrangement stacked() {
    Arrangement a;
    for (int k = 0; k < kCards; ++k)
        a.cards[k] = {{inRow(k, kCards, kCardSide, kCardGap), 0}, kCardSide};
    const float stars = kCardSide / 2 + kSectionGap + kStarSide / 2;
    starRow(a, stars);
    a.board = {{0, stars + kBoardOverStars}, kBoardSide};
    return a;
}

// Silhouette, stars and the cards three over two, top to bottom.
Arrangement tall() {
    Arrangement a;
    cardBlock(a);
    starRow(a, kStarsOverCards);
    a.board = {{0, kStarsOverCards + kBoardOverStars}, kBoardSide};
    return a;
}

// The silhouette at the left of the stars and the cards three over two.
Arrangement beside() {
    Arrangement a;
    cardBlock(a);
    starRow(a, kStarsOverCards);
    const float blockTop = kStarsOverCards + kStarSide / 2, blockBottom = -kCardSide - kCardGap / 2;
    // The card block reaches 279 left of the origin, so the board's centre is at x = -457. Its y
    // is the middle of cards and stars together, from -182 to 274, which is 46.
    a.board = {{-(1.5f * kCardSide + kCardGap) - kSectionGap - kBoardSide / 2,
                (blockTop + blockBottom) / 2},
               kBoardSide};
    return a;
}

// Lays the scene out in whichever arrangement and room show it biggest.
class ShapesLayout : public app::CanvasLayout {
  public:
    engine::Rect* board = nullptr;
    std::array<engine::Rect*, kStars> stars{};
    std::array<engine::Rect*, kCards> cards{};

  protected:
    void layout(Vec2 canvas) override {
        Arrangement best{};
        app::Box area{};
        // Starts below zero so that the first arrangement is taken even at scale 0. Ties keep the
        // earlier one, so where several reach kMaxScale, stacked() comes before tall() and
        // beside().
        float scale = -1;
        for (const Arrangement& a : {stacked(), tall(), beside()}) {
            const Vec2 size = a.content().size();
            // The room is asked for anew each time because it depends on the arrangement's size.
            // If it were 1000 x 700 for all three, the scales would be 1.06, 0.89 and 1.13, and
            // beside() would win.
            const app::Box room = app::roomFor(canvas, size);
            const float s = std::min({room.size().x / size.x, room.size().y / size.y, kMaxScale});
            if (s > scale) {
                best = a;
                area = room;
                scale = s;
            }
        }
        // The arrangements are not centred on their origin, so their own centre is taken off
        // before scaling.
        const Vec2 centre = best.content().centre();
        auto place = [&](engine::Rect* r, Placement p) {
            // Rectangles not yet handed over by the scene builder are skipped.
            if (!r) return;
            r->sizeDelta = Vec2{p.side, p.side} * scale;
            const Vec2 at = area.centre() + (p.centre - centre) * scale;
            r->anchoredPosition = {std::round(at.x), std::round(at.y)};
        };
        place(board, best.board);
        for (int i = 0; i < kStars; ++i) place(stars[i], best.stars[i]);
        for (int k = 0; k < kCards; ++k) place(cards[k], best.cards[k]);
    }
};

// A picture inset in its parent card, taking no taps.
engine::RawImage& shapeOn(Object& card) {
    Object& o = app::ui::fill(card, "Forma");
    // Anchors are fractions of the parent, so the inset follows the card when the layout resizes
    // it.
    o.rect()->anchorMin = {kPictureInset, kPictureInset};
    o.rect()->anchorMax = {1 - kPictureInset, 1 - kPictureInset};
    auto& picture = app::ui::rawImage(o, {});
    picture.raycastTarget = false;
    return picture;
}

void buildShapesScene(engine::World& world) {
    Object& canvas = app::ui::canvas(world, "Canvas");
    app::ui::background(canvas, "Background", "Textures/Menu/background");

    Object& root = world.createRoot("Game5_Shapes");
    root.add<engine::AudioSource>();
    auto& game = root.add<Game5_Shapes>();
    game.soundEstrella = world.resources.sound(shapes_art::kSoundStar);
    game.soundAcierto = world.resources.sound(shapes_art::kSoundRight);
    game.soundFallo = world.resources.sound(shapes_art::kSoundWrong);

    auto& layout = canvas.add<ShapesLayout>();

    Object& board = app::ui::element(canvas, "Silueta", {}, {kBoardSide, kBoardSide});
    app::ui::image(board, shapes_art::kCard).raycastTarget = false;
    engine::RawImage& silhouette = shapeOn(board);
    auto& reveals = silhouette.object().add<engine::Animator>();
    reveals.addState("Acierto", reveal());
    reveals.defaultState = "Acierto";
    reveals.setEnabled(false);
    game.cartaSeleccionada = &silhouette;
    game.animatorCartaSelected = &reveals;
    layout.board = board.rect();

    Object& stars = app::ui::fill(canvas, "Estrellas");
    // Each star is an unlit picture with a lit one as its child on top. Index i is the same star
    // in animatorStars and in the layout, counted from the left.
    for (int i = 0; i < kStars; ++i) {
        Object& slot = app::ui::element(stars, "Estrella" + std::to_string(i + 1), {}, {});
        app::ui::rawImage(slot, shapes_art::kStarOff).raycastTarget = false;
        Object& lit = app::ui::fill(slot, "On");
        app::ui::rawImage(lit, shapes_art::kStar).raycastTarget = false;
        lit.localScale = {0, 0, 1};  // shown once its answer is right
        auto& shines = lit.add<engine::Animator>();
        shines.addState("Brilla", pop());
        shines.defaultState = "Brilla";
        shines.setEnabled(false);
        game.animatorStars.push_back(&shines);
        layout.stars[i] = slot.rect();
    }

    Object& cards = app::ui::fill(canvas, "Cartas");
    // Cards count from 0 here, unlike those of the memory game: k is the button's name, the number
    // given to clickCarta and the index into cartes.
    for (int k = 0; k < kCards; ++k) {
        engine::Button& button =
            app::ui::button(cards, "Carta" + std::to_string(k), {}, {}, shapes_art::kCard,
                            [&game, k] { game.clickCarta(k); });
        game.cartes[k] = &shapeOn(button.object());
        layout.cards[k] = button.object().rect();
    }

    app::addExitButton(canvas);
    // The win layer's content is the board and the cards, without the stars. The cards must all
    // exist by now, as they are read from the parent's children.
    std::vector<const Object*> play{&board};
    for (const auto& card : cards.children()) play.push_back(card.get());
    game.WinLayer = &app::addWinLayer(world, {.content = play});
}

const app::SceneSetup kScene("Game5_Shapes", buildShapesScene);
// The name must match the one given to kScene.
const app::MenuEntry kMenuEntry(shapes_art::kMenuSlot, "Game5_Shapes");

}  // namespace

}  // namespace games
