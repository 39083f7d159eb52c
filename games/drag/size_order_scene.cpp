#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/exit.h"
#include "app/menu_entry.h"
#include "app/scenes.h"
#include "app/touch_script.h"
#include "app/ui_build.h"
#include "app/win_layer.h"
#include "engine/collider2d.h"
#include "engine/world.h"
#include "games/drag/drag_board.h"
#include "games/drag/game11_size_order.h"
#include "games/drag/size_order_art.h"

namespace games {

namespace {

using engine::Object;
using engine::Vec2;
constexpr int kSizes = Game11_SizeOrder::kSizes;

// The scales of the targets of each layout, target by target: the first small to big, the second
// mixed up. A target keeps its scale in every arrangement, so a turn never changes which copy
// it takes.
constexpr std::array<float, kSizes> kFirstScales = {0.5f, 0.75f, 1.0f, 1.25f, 1.35f};
constexpr std::array<float, kSizes> kSecondScales = {1.0f, 0.5f, 1.35f, 0.75f, 1.25f};
using Places = std::array<Vec2, kSizes>;

// Where things lie in each arrangement of the board, in board units around its centre. The
// targets' zones (200 x 300 around each) do not overlap, so a drop is judged against one target
// only.
struct Arrangement {
    Vec2 board;
    float side;  // of a copy and a target at scale 1
    float rowY;
    drag_board::StarsAt stars;
    Vec2 help;
    drag_board::Card card;
    Places first;  // bottoms in line: a staircase
    Places second;
};

// The wide card's targets, raised by `dy`.
constexpr Places wideFirst(float dy) {
    return {
        {{-488, 5 + dy}, {-288, 27.5f + dy}, {-78, 50 + dy}, {157, 72.5f + dy}, {412, 81.5f + dy}}};
}
constexpr Places wideSecond(float dy) {
    return {{{-470, 85 + dy}, {-260, 85 + dy}, {-20, 85 + dy}, {215, 85 + dy}, {450, 85 + dy}}};
}

// The tall card's targets, three over two, raised by `dy`.
constexpr Places tallFirst(float dy) {
    return {{{-210, 235 + dy},
             {-5, 252.5f + dy},
             {215, 270 + dy},
             {-150, -142.5f + dy},
             {150, -135.5f + dy}}};
}
constexpr Places tallSecond(float dy) {
    return {
        {{-215, -120 + dy}, {0, -120 + dy}, {-150, 280 + dy}, {150, 280 + dy}, {215, -120 + dy}}};
}

constexpr std::array<Arrangement, 4> kArrangements = {{
    // Wide: the targets in a row on the card, the copies in a row under it.
    {drag_art::kWideBoard,
     180,
     -225,
     {{0, 305}},
     {565, 300},
     {{0, 80}, size_order_art::kCardWideSize, size_order_art::kCardWide},
     wideFirst(0),
     wideSecond(0)},
    // Tall: the targets three over two on a taller card.
    {drag_art::kTallBoard,
     140,
     -410,
     {{130, 560}},
     {285, 445},
     {{0, 75}, size_order_art::kCardTallSize, size_order_art::kCardTall},
     tallFirst(0),
     tallSecond(0)},
    // Near 4:3: the wide card under the exit button, the stars and the help button, with room
    // between the card and the copies.
    {{1152, 864},
     180,
     -260,
     {{0, 338}},
     {482, 338},
     {{0, 100}, size_order_art::kCardWideSize, size_order_art::kCardWide},
     wideFirst(20),
     wideSecond(20)},
    // Near 3:4: the tall card under the exit button, the stars and the help button, the copies
    // close under it.
    {{720, 1010},
     140,
     -402,
     {{70, 423}},
     {300, 423},
     {{0, 29}, size_order_art::kCardTallSize, size_order_art::kCardTall},
     tallFirst(-46),
     tallSecond(-46)},
}};

// Size rank of a scale (0 the smallest), which picks its help image.
int rank(const Game11_SizeOrder& game, float scale) {
    std::vector<float> sizes = game.arraySize;
    std::sort(sizes.begin(), sizes.end());
    return int(std::find(sizes.begin(), sizes.end(), scale) - sizes.begin());
}

// One layout's targets and, in its own layer, their help images, each help image at its target's
// place and size; the board's layout places them.
void addLayout(Object& board, Game11_SizeOrder& game, int n,
               const std::array<float, kSizes>& scales, Object*& mod, Object*& modHelp,
               Game11_SizeOrder::Pieces& targets, Game11_SizeOrder::Pieces& helps) {
    const std::string name = "Mod" + std::to_string(n);
    Object& help = app::ui::element(board, name + "Help", {}, {});
    Object& silhouettes = app::ui::element(board, name, {}, {});
    mod = &silhouettes;
    modHelp = &help;
    for (int i = 0; i < kSizes; ++i) {
        const float s = scales[i];
        const std::string piece = "Pieza" + std::to_string(i + 1);
        Object& h = app::ui::element(help, piece, {}, {});
        app::ui::rawImage(h, size_order_art::helpImage(rank(game, s) + 1)).raycastTarget = false;
        h.localScale = {s, s, s};
        helps[i] = &h;
        Object& target = app::ui::element(silhouettes, piece, {}, {});
        app::ui::rawImage(target, "").raycastTarget = false;
        target.localScale = {s, s, s};
        targets[i] = &target;
    }
}

// Puts one layout's targets and help images where an arrangement has them.
void placeLayout(const Arrangement& a, const Places& at, Object* mod, Object* modHelp,
                 const Game11_SizeOrder::Pieces& targets, const Game11_SizeOrder::Pieces& helps) {
    drag_board::place(mod, {}, a.board);
    drag_board::place(modHelp, {}, a.board);
    for (int i = 0; i < kSizes; ++i) {
        drag_board::place(targets[i], at[i], {a.side, a.side});
        drag_board::place(helps[i], at[i], {a.side, a.side});
    }
}

void buildSizeOrderScene(engine::World& world) {
    Object& canvas = app::ui::canvas(world, "Canvas");
    app::ui::background(canvas, "Background", "Textures/Menu/background");

    Object& controller = world.createRoot("Game11_SizeOrder");
    controller.add<engine::AudioSource>();
    auto& game = controller.add<Game11_SizeOrder>();
    world.createRoot("TouchScript").add<app::TouchScript>();

    // Made below, placed by the board's layout from when the scene starts.
    struct Parts {
        Object* card = nullptr;
        Object* help = nullptr;
    };
    auto parts = std::make_shared<Parts>();
    Object& board = drag_board::add<Arrangement>(
        canvas, game, kArrangements, [&game, parts](const Arrangement& a) {
            drag_board::placeCard(parts->card, a.card);
            placeLayout(a, a.first, game.mod1, game.mod1Help, game.piezas_mod1,
                        game.piezas_mod1_help);
            placeLayout(a, a.second, game.mod2, game.mod2Help, game.piezas_mod2,
                        game.piezas_mod2_help);
            drag_board::place(parts->help, a.help);
            for (Object* copy : game.piezas_mov)
                drag_board::place(copy, {0, a.rowY}, {a.side, a.side});
            game.pos_y_init = a.rowY;
            game.layRow();
        });
    game.board = &board;

    for (int n = 1; n <= size_order_art::kPictures; ++n)
        game.arrayTexturas.push_back(world.resources.texture(size_order_art::picture(n)));
    parts->card = &app::ui::element(board, "Fondo", {}, {});
    app::ui::rawImage(*parts->card, "").raycastTarget = false;
    game.animatorStars = drag_board::addStars(board);
    addLayout(board, game, 1, kFirstScales, game.mod1, game.mod1Help, game.piezas_mod1,
              game.piezas_mod1_help);
    addLayout(board, game, 2, kSecondScales, game.mod2, game.mod2Help, game.piezas_mod2,
              game.piezas_mod2_help);
    parts->help =
        &app::ui::button(board, "Ayuda", {}, {size_order_art::kHelpSide, size_order_art::kHelpSide},
                         size_order_art::kHelpButton, [&game] { game.onclickHelp(); })
             .object();
    // The copies come last on the board, so they are drawn over the targets they are dragged to;
    // the game lays them in their row.
    for (int i = 0; i < kSizes; ++i) {
        Object& copy = app::ui::element(board, "Copia" + std::to_string(i + 1), {}, {});
        app::ui::rawImage(copy, "").raycastTarget = false;
        copy.add<engine::BoxCollider2D>();
        game.piezas_mov[i] = &copy;
    }

    drag_board::loadSounds(game);
    game.soundTouch = world.resources.sound(drag_art::kSoundTouch);
    app::addExitButton(canvas);
    game.WinLayer = &app::addWinLayer(world, {.content = {board.find("Fondo")}});
}

const app::SceneSetup kScene("Game11_SizeOrder", buildSizeOrderScene);
const app::MenuEntry kMenuEntry(size_order_art::kMenuSlot, "Game11_SizeOrder");

}  // namespace

}  // namespace games
