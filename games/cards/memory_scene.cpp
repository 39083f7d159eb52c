/*
 * Builds the memory game's scene and puts it on the menu. buildMemoryScene makes twelve cards,
 * each a clear tap area with a face and a cover as children, and hands their pictures and buttons
 * to Game2_Memory. Turning a card takes two half turns, one on the cover and one on the face,
 * timed so that one ends as the other begins. CardTable sizes and places the cards themselves,
 * while the animations move just their children, so neither overwrites the other.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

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
#include "games/cards/game2_memory.h"
#include "games/cards/memory_art.h"

namespace games {

namespace {

using engine::AnimationState;
using engine::Object;
using engine::Vec2;

constexpr float kHalfTurn = 0.25f;
constexpr float kCardAspect = float(memory_art::kCardWidth) / memory_art::kCardHeight;
constexpr float kGap = 0.1f;  // between cards, in card heights

// Half of a card turn: the x-scale goes from `from` to `to` after `delay`;
// edge-on (x-scale 0) the picture is not drawn at all.
AnimationState halfTurn(float from, float to, float delay) {
    // The delay counts in the state's length, so a delayed half lasts 0.5 in all. From 0 to 1 with
    // delay 0.25, t = 0.375 is halfway and gives x = 0.5. Before the delay is over smoothStep gets
    // a negative input and has to hold at 0.
    return {delay + kHalfTurn, false, [=](Object& o, float t) {
                float x = from + (to - from) * engine::smoothStep((t - delay) / kHalfTurn);
                o.localScale.x = x;
                if (auto* image = o.get<engine::RawImage>()) image->setEnabled(x > 0);
            }};
}

// Two happy hops, the second a little smaller.
AnimationState bounce() {
    constexpr float kLength = 0.6f;
    return {kLength, false, [](Object& o, float t) {
                // The absolute value makes two humps of one sine period, peaking near 1.14 at t =
                // 0.15 and 1.10 at t = 0.45. The sine ends on 0, so the face is back at scale 1.
                float hop = std::abs(engine::sine(2 * std::numbers::pi_v<float> * t / kLength));
                float s = 1 + 0.16f * hop * (1 - 0.5f * t / kLength);
                o.localScale = {s, s, 1};
            }};
}

// A quick left-right shake that dies out.
AnimationState shake() {
    constexpr float kLength = 0.45f;
    return {kLength, false, [](Object& o, float t) {
                float swing = engine::sine(2 * std::numbers::pi_v<float> * 4 * t / kLength);
                // Four swings, their reach shrinking from 16 to 0, so the face ends at x = 0. The
                // position is overwritten, not added to, so this suits a child that fills its
                // card, not the card that CardTable places.
                o.rect()->anchoredPosition.x = 16 * swing * (1 - t / kLength);
            }};
}

struct NamedState {
    const char* name;
    AnimationState state;
};

void addStates(Object& o, const std::vector<NamedState>& states) {
    auto& animator = o.add<engine::Animator>();
    for (const auto& s : states) animator.addState(s.name, s.state);
}

// Places the twelve cards in whichever grid gives the biggest cards in the play area.
class CardTable : public app::CanvasLayout {
  public:
    std::vector<engine::Rect*> cards;

  protected:
    void layout(Vec2 canvas) override {
        const app::Box area = app::playArea(canvas);
        // A later grid must be strictly bigger to win, so ties keep the earlier one. In an area of
        // 1600 x 900, 4 x 3 gives height 281 and 6 x 2 gives 302, so six columns are used.
        Grid best = kGrids[0];
        float height = 0;
        for (Grid g : kGrids) {
            if (float h = fit(g, area.size()); h > height) {
                best = g;
                height = h;
            }
        }

        Vec2 card{height * kCardAspect, height};
        float gap = height * kGap;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            // Cards fill the grid row by row from the top: with six columns, index 7 lands in
            // column 1 of row 1.
            int column = int(i) % best.columns, row = int(i) / best.columns;
            cards[i]->sizeDelta = card;
            cards[i]->anchoredPosition =
                area.centre() + Vec2{(column - (best.columns - 1) / 2.f) * (card.x + gap),
                                     ((best.rows - 1) / 2.f - row) * (card.y + gap)};
        }
    }

  private:
    struct Grid {
        int columns, rows;
    };
    // Columns times rows must equal kCards in each grid.
    static constexpr Grid kGrids[] = {{4, 3}, {6, 2}, {3, 4}, {2, 6}};

    // Card height that fits `grid` into `area`.
    static float fit(Grid grid, Vec2 area) {
        // A line of n cards has n - 1 gaps, so 4 x 3 cards stand 3.2 card heights tall and 3.5
        // wide.
        float byHeight = area.y / (grid.rows + (grid.rows - 1) * kGap);
        float byWidth = area.x / (grid.columns * kCardAspect + (grid.columns - 1) * kGap);
        return std::max(0.f, std::min(byHeight, byWidth));
    }
};

void buildMemoryScene(engine::World& world) {
    Object& canvas = app::ui::canvas(world, "Canvas");
    app::ui::background(canvas, "Background", "Textures/Menu/background");
    Object& table = app::ui::fill(canvas, "Cards");
    auto& cardTable = table.add<CardTable>();

    Object& manager = world.createRoot("Game2_Memory");
    manager.add<engine::AudioSource>();
    auto& game = manager.add<Game2_Memory>();
    for (int n = 1; n <= memory_art::kPictures; ++n)
        game.texturasCartas.push_back(world.resources.texture(memory_art::face(n)));
    game.soundTouchCarta = world.resources.sound(memory_art::kSoundTouch);
    game.soundAcierto = world.resources.sound(memory_art::kSoundMatch);
    game.soundFallo = world.resources.sound(memory_art::kSoundMiss);

    // AbrirCarta waits while AbrirTapa closes the cover, and CerrarTapa waits for CerrarCarta, so
    // each pair is meant to start at the same moment.
    const std::vector<NamedState> faceStates = {{"AbrirCarta", halfTurn(0, 1, kHalfTurn)},
                                                {"AciertoCarta", bounce()},
                                                {"FalloCarta", shake()},
                                                {"CerrarCarta", halfTurn(1, 0, 0)}};
    const std::vector<NamedState> coverStates = {{"AbrirTapa", halfTurn(1, 0, 0)},
                                                 {"CerrarTapa", halfTurn(0, 1, kHalfTurn)}};

    for (int i = 0; i < Game2_Memory::kCards; ++i) {
        Object& card = app::ui::element(table, "Card" + std::to_string(i + 1), {}, {});
        // The whole card takes the tap, whatever its face and cover are doing.
        app::ui::image(card, {}, {1, 1, 1, 0});
        auto& button = card.add<engine::Button>();
        // Cards are numbered from 1 for the game but indexed from 0 here. The index is captured by
        // value because the loop variable is gone by the time of a tap.
        button.onClick.push_back([&game, i] { game.onClickCarta(i + 1); });

        Object& face = app::ui::fill(card, "Carta");
        auto& faceImage = app::ui::rawImage(face, {});
        faceImage.raycastTarget = false;
        face.localScale.x = 0;  // face down: shown only once turned
        faceImage.setEnabled(false);
        addStates(face, faceStates);

        Object& cover = app::ui::fill(card, "Tapa");
        auto& coverImage = app::ui::rawImage(cover, memory_art::kBack);
        coverImage.raycastTarget = false;
        addStates(cover, coverStates);

        // One index must mean the same card in all three arrays.
        game.arrayCartas[i] = &faceImage;
        game.arrayTapas[i] = &coverImage;
        game.arrayButtons[i] = &button;
        cardTable.cards.push_back(card.rect());
    }

    app::addExitButton(canvas);
    std::vector<const Object*> cards;
    // Runs after the loop above, when the table's children are the twelve finished cards.
    for (const auto& card : table.children()) cards.push_back(card.get());
    game.WinLayer = &app::addWinLayer(world, {.content = cards});
}

const app::SceneSetup kScene("Game2_Memory", buildMemoryScene);
const app::MenuEntry kMenuEntry(memory_art::kMenuSlot, "Game2_Memory");

}  // namespace

}  // namespace games
