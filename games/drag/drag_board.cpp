/*
 * Builds the board, its stars and its cards, and refits them to the canvas. add attaches a
 * BoardLayout, whose layout picks the best arrangement, sizes and scales the board, then calls the
 * game's rearrange, which runs the arrange callback. That callback uses the place functions, so
 * their coordinates are in the design units of the chosen arrangement.
 */
#include "games/drag/drag_board.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/canvas_layout.h"
#include "app/ui_build.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/world.h"
#include "games/drag/drag_and_return.h"

namespace games::drag_board {

namespace {

using engine::Object;
using engine::Vec2;

constexpr float kStarGap = 10;
constexpr engine::Color kStarPlace{0.25f, 0.2f, 0.35f, 0.3f};

// The largest uniform scale that keeps the whole design visible: 1280 x 720 on a 1920 x 1200
// canvas gives min(1.5, 1.67) = 1.5.
float fit(Vec2 design, Vec2 canvas) {
    return std::min(canvas.x / design.x, canvas.y / design.y);
}

// Lays the board out in the arrangement that shows it biggest on its canvas, centred and whole.
// Where two fit alike, the first of them is kept.
class BoardLayout : public app::CanvasLayout {
  public:
    DragAndReturn* game = nullptr;
    std::vector<Vec2> boards;
    std::function<void(int)> arrange;

  protected:
    void layout(Vec2 canvas) override {
        // boards[0] is read below, so an empty list has to leave here.
        if (boards.empty()) return;
        int best = 0;
        // On a 720 x 1280 canvas, a 1280 x 720 board fits at 0.5625 and a 720 x 1280 one at 1, so
        // the second wins.
        for (int n = 1; n < int(boards.size()); ++n)
            if (fit(boards[n], canvas) > fit(boards[best], canvas)) best = n;
        const float s = fit(boards[best], canvas);
        engine::Rect& r = *object().rect();
        r.sizeDelta = boards[best];
        r.anchoredPosition = {};
        object().localScale = {s, s, 1};
        // Runs last because rearrange puts a held piece at a world position; scaling the board
        // afterwards would drag it away from the finger.
        if (game) game->rearrange([this, best] { arrange(best); });
    }
};

// The star grows past its size with a half turn and settles.
engine::AnimationState starPop() {
    constexpr float kLength = 0.6f;
    return {kLength, false, [](Object& o, float t) {
                const float u = std::clamp(t / kLength, 0.f, 1.f);
                // Rises from 0 to 1.3 in the first 60% of the time, then falls to 1: at t = 0.48
                // s, u is 0.8 and the scale 1.15.
                const float s = u < 0.6f ? 1.3f * u / 0.6f : 1.3f - 0.3f * (u - 0.6f) / 0.4f;
                o.localScale = {s, s, 1};
                o.localRotation = engine::Quat::euler(0, 0, 180 * (1 - u));
            }};
}

}  // namespace

// The layout keeps a bare pointer to the game, so the game has to stay alive as long as the board
// can be laid out.
Object& add(Object& canvas, DragAndReturn& game, std::vector<Vec2> boards,
            std::function<void(int)> arrange) {
    Object& board = app::ui::element(canvas, "Tablero", {}, {});  // sized by its layout
    auto& layout = board.add<BoardLayout>();
    layout.game = &game;
    layout.boards = std::move(boards);
    layout.arrange = std::move(arrange);
    return board;
}

std::array<engine::Animator*, drag_art::kStars> addStars(Object& board) {
    std::array<engine::Animator*, drag_art::kStars> stars{};
    for (int i = 0; i < drag_art::kStars; ++i) {
        const Vec2 side{drag_art::kStarSize, drag_art::kStarSize};
        Object& slot = app::ui::element(board, "Estrella" + std::to_string(i + 1), {}, side);
        app::ui::rawImage(slot, drag_art::kStar, kStarPlace).raycastTarget = false;
        Object& lit = app::ui::fill(slot, "Brillo");
        app::ui::rawImage(lit, drag_art::kStar).raycastTarget = false;
        lit.localScale = {0, 0, 1};  // unseen until the star is won
        auto& animator = lit.add<engine::Animator>();
        animator.addState("Estrella", starPop());
        animator.defaultState = "Estrella";
        // Stays off until the game enables it; the array index is the number of the round that
        // wins this star.
        animator.setEnabled(false);
        stars[i] = &animator;
    }
    return stars;
}

void placeStars(const std::array<engine::Animator*, drag_art::kStars>& stars, StarsAt where) {
    constexpr float kStep = drag_art::kStarSize + kStarGap;
    for (int i = 0; i < drag_art::kStars; ++i) {
        if (!stars[i]) continue;
        // The step is 76 + 10 = 86, so the four stars stand at -129, -43, 43 and 129 around the
        // centre. A column negates this to put star 0 on top.
        const float along = (i - (drag_art::kStars - 1) / 2.f) * kStep;
        // The animator sits on the lit child, so its parent slot is moved and carries both
        // pictures along.
        place(stars[i]->object().parent(),
              where.at + (where.column ? Vec2{0, -along} : Vec2{along, 0}));
    }
}

void place(Object* part, Vec2 at) {
    if (part && part->rect()) part->rect()->anchoredPosition = at;
}

void place(Object* part, Vec2 at, Vec2 size) {
    if (!part || !part->rect()) return;
    part->rect()->anchoredPosition = at;
    part->rect()->sizeDelta = size;
    // The collider follows the new size so that the touch area keeps matching what is drawn.
    if (auto* collider = part->get<engine::BoxCollider2D>()) collider->size = size;
}

void placeCard(Object* card, const Card& where) {
    // place accepts null, but the picture lookup below dereferences card.
    if (!card) return;
    place(card, where.at, where.size);
    if (auto* picture = card->get<engine::RawImage>())
        picture->texture = card->world().resources.texture(where.picture);
}

void loadSounds(DragAndReturn& game) {
    engine::Resources& r = game.world().resources;
    game.soundEstrella = r.sound(drag_art::kSoundStar);
    game.soundAcierto = r.sound(drag_art::kSoundRight);
    game.soundFallo = r.sound(drag_art::kSoundWrong);
    game.soundWinIni = r.sound(drag_art::kSoundSetDone);
}

}  // namespace games::drag_board
