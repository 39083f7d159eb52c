#include <array>
#include <memory>
#include <string>

#include "app/exit.h"
#include "app/menu_entry.h"
#include "app/scenes.h"
#include "app/touch_script.h"
#include "app/ui_build.h"
#include "app/win_layer.h"
#include "engine/collider2d.h"
#include "engine/world.h"
#include "games/drag/drag_board.h"
#include "games/drag/game12_patterns.h"
#include "games/drag/patterns_art.h"

namespace games {

namespace {

using engine::Object;
using engine::Vec2;
using Textures = Game12_Patterns::Textures;

// Where things lie in each arrangement of the board, in board units around its centre. The
// places are at least 200 apart, so the 200 x 200 squares a drop is judged in do not overlap.
struct Arrangement {
    Vec2 board;
    drag_board::StarsAt stars;
    drag_board::Card card;
    // Left to right, then down: on the tall board entries 0 to 2 are the upper row and 3 to 5 the
    // lower one.
    std::array<Vec2, Game12_Patterns::kPlaces> places;  // reading order
    std::array<Vec2, Game12_Patterns::kCandidates> candidates;
    // Sets both the drawn size and the collider, so the two cannot drift apart.
    float candidateSide;
};

constexpr drag_board::Card kWideCard{
    {0, 105}, patterns_art::kCardWideSize, patterns_art::kCardWide};

// The sequence in two rows of three on the tall card, centred at `at`.
constexpr std::array<Vec2, Game12_Patterns::kPlaces> twoRows(Vec2 at) {
    std::array<Vec2, Game12_Patterns::kPlaces> places{};
    for (int i = 0; i < Game12_Patterns::kPlaces; ++i)
        places[i] = {at.x + (i % 3 - 1) * 215.f, at.y + (i < 3 ? 107.5f : -107.5f)};
    return places;
}

constexpr std::array<Arrangement, 4> kArrangements = {{
    // Wide: the sequence in a row, the candidates in a row under it.
    {drag_art::kWideBoard,
     {{0, 305}},
     kWideCard,
     {{{-512.5f, 115},
       {-307.5f, 115},
       {-102.5f, 115},
       {102.5f, 115},
       {307.5f, 115},
       {512.5f, 115}}},
     {{{-375, -215}, {-125, -215}, {125, -215}, {375, -215}}},
     180},
    // Tall: the sequence in two rows, the candidates two by two under it.
    {drag_art::kTallBoard,
     {{130, 560}},
     {{0, 182}, patterns_art::kCardTallSize, patterns_art::kCardTall},
     twoRows({0, 182.5f}),
     {{{-120, -220}, {120, -220}, {-120, -450}, {120, -450}}},
     200},
    // Near 4:3: the sequence in two rows, the candidates in a row under it.
    {{960, 790},
     {{0, 341}},
     {{0, 67}, patterns_art::kCardTallSize, patterns_art::kCardTall},
     twoRows({0, 67.5f}),
     {{{-345, -277}, {-115, -277}, {115, -277}, {345, -277}}},
     200},
    // Near 3:4: the tall one, drawn closer together.
    {{720, 1080},
     {{130, 452}},
     {{0, 154}, patterns_art::kCardTallSize, patterns_art::kCardTall},
     twoRows({0, 154.5f}),
     {{{-120, -190}, {120, -190}, {-120, -420}, {120, -420}}},
     200},
}};

Textures family(engine::World& world, int code) {
    Textures textures;
    // Codes count from 1 and folders from 0, hence code - 1: code 1 reads the first folder. A code
    // outside 1 to 5 would index past the folder table. Pictures are appended in value order, so a
    // texture's index is its value.
    for (int v = 0; v < patterns_art::kPerFamily; ++v)
        textures.push_back(world.resources.texture(patterns_art::picture(code - 1, v)));
    return textures;
}

void buildPatternsScene(engine::World& world) {
    Object& canvas = app::ui::canvas(world, "Canvas");
    app::ui::background(canvas, "Background", "Textures/Menu/background");

    Object& controller = world.createRoot("Game12_Patterns");
    controller.add<engine::AudioSource>();
    auto& game = controller.add<Game12_Patterns>();
    world.createRoot("TouchScript").add<app::TouchScript>();

    // Made below, placed by the board's layout from when the scene starts.
    auto card = std::make_shared<Object*>();
    Object& board = drag_board::add<Arrangement>(
        canvas, game, kArrangements, [&game, card](const Arrangement& a) {
            drag_board::placeCard(*card, a.card);
            for (int i = 0; i < Game12_Patterns::kPlaces; ++i) {
                drag_board::place(game.piezas_fondo[i], a.places[i]);
                drag_board::place(game.piezas_pattern[i], a.places[i]);
            }
            for (int i = 0; i < Game12_Patterns::kCandidates; ++i)
                drag_board::place(game.piezas_mov[i], a.candidates[i],
                                  {a.candidateSide, a.candidateSide});
        });
    game.board = &board;

    game.arrayTexturasDados = family(world, Game12_Patterns::TIPO_DADOS);
    game.arrayTexturasObjetos = family(world, Game12_Patterns::TIPO_OBJETOS);
    game.arrayTexturasFlechas = family(world, Game12_Patterns::TIPO_FLECHAS);
    game.arrayTexturasAnimales = family(world, Game12_Patterns::TIPO_ANIMALES);
    game.arrayTexturasPegatinas = family(world, Game12_Patterns::TIPO_PEGATINAS);

    *card = &app::ui::element(board, "Fondo", {}, {});
    app::ui::rawImage(**card, "").raycastTarget = false;
    game.animatorStars = drag_board::addStars(board);
    constexpr Vec2 kPlate{patterns_art::kPlateSide, patterns_art::kPlateSide};
    constexpr Vec2 kPicture{patterns_art::kPictureSide, patterns_art::kPictureSide};
    for (int i = 0; i < Game12_Patterns::kPlaces; ++i) {
        const std::string n = std::to_string(i + 1);
        Object& plate = app::ui::element(board, "Placa" + n, {}, kPlate);
        app::ui::rawImage(plate, patterns_art::kPlate).raycastTarget = false;
        game.piezas_fondo[i] = &plate;
    }
    for (int i = 0; i < Game12_Patterns::kPlaces; ++i) {
        Object& picture =
            app::ui::element(board, "Secuencia" + std::to_string(i + 1), {}, kPicture);
        app::ui::rawImage(picture, "").raycastTarget = false;
        game.piezas_pattern[i] = &picture;
    }
    // The candidates come last on the board, so they are drawn over the places they are
    // dragged to.
    for (int i = 0; i < Game12_Patterns::kCandidates; ++i) {
        Object& candidate = app::ui::element(board, "Opcion" + std::to_string(i + 1), {}, {});
        app::ui::rawImage(candidate, "").raycastTarget = false;
        candidate.add<engine::BoxCollider2D>();
        game.piezas_mov[i] = &candidate;
    }

    drag_board::loadSounds(game);
    game.soundTouch = world.resources.sound(drag_art::kSoundTouch);
    app::addExitButton(canvas);
    game.WinLayer = &app::addWinLayer(world, {.content = {board.find("Fondo")}});
}

const app::SceneSetup kScene("Game12_Patterns", buildPatternsScene);
const app::MenuEntry kMenuEntry(patterns_art::kMenuSlot, "Game12_Patterns");

}  // namespace

}  // namespace games
