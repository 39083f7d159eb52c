#include <algorithm>
#include <array>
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

struct Target {
    Vec2 at;
    float scale;
};
using Layout = std::array<Target, kSizes>;

// Where things lie on each board shape, in board units around its centre. The targets' zones
// (200 x 300 around each) do not overlap, so a drop is judged against one target only.
struct Arrangement {
    float side;  // of a copy and a target at scale 1
    float rowY;
    Vec2 stars;
    Vec2 help;
    Vec2 cardAt;
    Vec2 cardSize;
    const char* card;
    Layout first;   // small to big, bottoms in line: a staircase
    Layout second;  // the sizes mixed up
};

constexpr Arrangement kWide = {
    180,
    -225,
    {0, 305},
    {565, 300},
    {0, 80},
    size_order_art::kCardWideSize,
    size_order_art::kCardWide,
    {{{{-488, 5}, 0.5f},
      {{-288, 27.5f}, 0.75f},
      {{-78, 50}, 1.0f},
      {{157, 72.5f}, 1.25f},
      {{412, 81.5f}, 1.35f}}},
    {{{{-470, 85}, 1.0f},
      {{-260, 85}, 0.5f},
      {{-20, 85}, 1.35f},
      {{215, 85}, 0.75f},
      {{450, 85}, 1.25f}}},
};

constexpr Arrangement kTall = {
    140,
    -410,
    {130, 560},
    {285, 445},
    {0, 75},
    size_order_art::kCardTallSize,
    size_order_art::kCardTall,
    {{{{-210, 235}, 0.5f},
      {{-5, 252.5f}, 0.75f},
      {{215, 270}, 1.0f},
      {{-150, -142.5f}, 1.25f},
      {{150, -135.5f}, 1.35f}}},
    {{{{-150, 280}, 1.35f},
      {{150, 280}, 0.75f},
      {{-215, -120}, 1.0f},
      {{0, -120}, 0.5f},
      {{215, -120}, 1.25f}}},
};

// Size rank of a scale (0 the smallest), which picks its help image.
int rank(const Game11_SizeOrder& game, float scale) {
    std::vector<float> sizes = game.arraySize;
    std::sort(sizes.begin(), sizes.end());
    return int(std::find(sizes.begin(), sizes.end(), scale) - sizes.begin());
}

// One layout's targets and, in its own layer, their help images at the same places and sizes.
void addLayout(Object& board, Vec2 boardSize, Game11_SizeOrder& game, const Arrangement& a, int n,
               const Layout& layout, Object*& mod, Object*& modHelp,
               Game11_SizeOrder::Pieces& targets, Game11_SizeOrder::Pieces& helps) {
    const std::string name = "Mod" + std::to_string(n);
    Object& help = app::ui::element(board, name + "Help", {}, boardSize);
    Object& silhouettes = app::ui::element(board, name, {}, boardSize);
    mod = &silhouettes;
    modHelp = &help;
    for (int i = 0; i < kSizes; ++i) {
        const Target& t = layout[i];
        const std::string piece = "Pieza" + std::to_string(i + 1);
        Object& h = app::ui::element(help, piece, t.at, {a.side, a.side});
        app::ui::rawImage(h, size_order_art::helpImage(rank(game, t.scale) + 1)).raycastTarget =
            false;
        h.localScale = {t.scale, t.scale, t.scale};
        helps[i] = &h;
        Object& target = app::ui::element(silhouettes, piece, t.at, {a.side, a.side});
        app::ui::rawImage(target, "").raycastTarget = false;
        target.localScale = {t.scale, t.scale, t.scale};
        targets[i] = &target;
    }
}

void buildSizeOrderScene(engine::World& world) {
    Object& canvas = app::ui::canvas(world, "Canvas");
    app::ui::background(canvas, "Background", "Textures/Menu/background");

    Object& controller = world.createRoot("Game11_SizeOrder");
    controller.add<engine::AudioSource>();
    auto& game = controller.add<Game11_SizeOrder>();
    world.createRoot("TouchScript").add<app::TouchScript>();

    const bool tall = drag_board::tall(canvas.rect()->size());
    const Arrangement& a = tall ? kTall : kWide;
    Object& board = drag_board::add(canvas, tall);
    game.board = &board;

    for (int n = 1; n <= size_order_art::kPictures; ++n)
        game.arrayTexturas.push_back(world.resources.texture(size_order_art::picture(n)));
    Object& card = app::ui::element(board, "Fondo", a.cardAt, a.cardSize);
    app::ui::rawImage(card, a.card).raycastTarget = false;
    game.animatorStars = drag_board::addStars(board, a.stars);
    addLayout(board, drag_board::size(tall), game, a, 1, a.first, game.mod1, game.mod1Help,
              game.piezas_mod1, game.piezas_mod1_help);
    addLayout(board, drag_board::size(tall), game, a, 2, a.second, game.mod2, game.mod2Help,
              game.piezas_mod2, game.piezas_mod2_help);
    app::ui::button(board, "Ayuda", a.help, {size_order_art::kHelpSide, size_order_art::kHelpSide},
                    size_order_art::kHelpButton, [&game] { game.onclickHelp(); });
    // The copies come last on the board, so they are drawn over the targets they are dragged to;
    // the game lays them in their row.
    for (int i = 0; i < kSizes; ++i) {
        Object& copy =
            app::ui::element(board, "Copia" + std::to_string(i + 1), {0, a.rowY}, {a.side, a.side});
        app::ui::rawImage(copy, "").raycastTarget = false;
        copy.add<engine::BoxCollider2D>().size = {a.side, a.side};
        game.piezas_mov[i] = &copy;
    }

    drag_board::loadSounds(game);
    game.soundTouch = world.resources.sound(drag_art::kSoundTouch);
    app::addExitButton(canvas);
    game.WinLayer = &app::addWinLayer(world);
}

const app::SceneSetup kScene("Game11_SizeOrder", buildSizeOrderScene);
const app::MenuEntry kMenuEntry(size_order_art::kMenuSlot, "Game11_SizeOrder");

}  // namespace

}  // namespace games
