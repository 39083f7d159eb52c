/*
 * Builds the board, its row of stars and the shared sounds that the drag games' scenes are made
 * of. A scene asks tall() which shape suits its canvas, passes the answer to add(), and places its
 * content on the board in design units, because BoardFit then scales the whole element on each
 * layout. The stars are built dark and are won later by enabling the returned animators.
 */
#include "games/drag/drag_board.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/canvas_layout.h"
#include "app/ui_build.h"
#include "engine/animator.h"
#include "engine/world.h"
#include "games/drag/drag_and_return.h"

namespace games::drag_board {

namespace {

using engine::Object;
using engine::Vec2;

constexpr float kStarGap = 10;
constexpr engine::Color kStarPlace{0.25f, 0.2f, 0.35f, 0.3f};

// The largest scale at which the whole design still fits: the tighter axis decides. A 1280 x 720
// design on a 1920 x 1200 canvas gives min(1.5, 1.67) = 1.5.
float fit(Vec2 design, Vec2 canvas) {
    return std::min(canvas.x / design.x, canvas.y / design.y);
}

// Keeps the board centred and whole on its canvas.
class BoardFit : public app::CanvasLayout {
  public:
    Vec2 design;

  protected:
    void layout(Vec2 canvas) override {
        const float s = fit(design, canvas);
        object().rect()->anchoredPosition = {};
        object().localScale = {s, s, 1};
    }
};

// The star grows past its size with a half turn and settles.
engine::AnimationState starPop() {
    constexpr float kLength = 0.6f;
    return {kLength, false, [](Object& o, float t) {
                const float u = std::clamp(t / kLength, 0.f, 1.f);
                // Two straight ramps that meet at 1.3: up from 0 during the first 60% (0.36 s),
                // then down to 1 at the end. Both must give 1.3 at u = 0.6, or the star would
                // jump.
                const float s = u < 0.6f ? 1.3f * u / 0.6f : 1.3f - 0.3f * (u - 0.6f) / 0.4f;
                o.localScale = {s, s, 1};
                o.localRotation = engine::Quat::euler(0, 0, 180 * (1 - u));
            }};
}

}  // namespace

// A tie goes to the wide board, as on a square canvas, where both shapes scale alike.
bool tall(Vec2 canvas) {
    return fit(drag_art::kTallBoard, canvas) > fit(drag_art::kWideBoard, canvas);
}

Vec2 size(bool tall) {
    return tall ? drag_art::kTallBoard : drag_art::kWideBoard;
}

Object& add(Object& canvas, bool tall) {
    Object& board = app::ui::element(canvas, "Tablero", {}, size(tall));
    board.add<BoardFit>().design = size(tall);
    return board;
}

std::array<engine::Animator*, drag_art::kStars> addStars(Object& board, Vec2 at) {
    std::array<engine::Animator*, drag_art::kStars> stars{};
    constexpr float kStep = drag_art::kStarSize + kStarGap;
    for (int i = 0; i < drag_art::kStars; ++i) {
        // Offsets are counted from the middle of the row: with a step of 86 the stars stand at
        // -129, -43, 43 and 129 from `at`.
        const Vec2 place = at + Vec2{(i - (drag_art::kStars - 1) / 2.f) * kStep, 0};
        const Vec2 side{drag_art::kStarSize, drag_art::kStarSize};
        Object& slot = app::ui::element(board, "Estrella" + std::to_string(i + 1), place, side);
        app::ui::rawImage(slot, drag_art::kStar, kStarPlace).raycastTarget = false;
        Object& lit = app::ui::fill(slot, "Brillo");
        app::ui::rawImage(lit, drag_art::kStar).raycastTarget = false;
        lit.localScale = {0, 0, 1};  // unseen until the star is won
        auto& animator = lit.add<engine::Animator>();
        animator.addState("Estrella", starPop());
        animator.defaultState = "Estrella";
        // The pop is the default state, so it must be held back here until the game enables the
        // animator.
        animator.setEnabled(false);
        stars[i] = &animator;
    }
    return stars;
}

void loadSounds(DragAndReturn& game) {
    engine::Resources& r = game.world().resources;
    game.soundEstrella = r.sound(drag_art::kSoundStar);
    game.soundAcierto = r.sound(drag_art::kSoundRight);
    game.soundFallo = r.sound(drag_art::kSoundWrong);
    game.soundWinIni = r.sound(drag_art::kSoundSetDone);
}

}  // namespace games::drag_board
