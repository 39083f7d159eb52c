#include <array>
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

// Where things lie on each board shape, in board units around its centre. The places are at
// least 200 apart, so the 200 x 200 squares a drop is judged in do not overlap.
struct Arrangement {
    Vec2 stars;
    Vec2 cardAt;
    Vec2 cardSize;
    const char* card;
    std::array<Vec2, Game12_Patterns::kPlaces> places;  // reading order
    std::array<Vec2, Game12_Patterns::kCandidates> candidates;
    float candidateSide;
};

constexpr Arrangement kWide = {
    {0, 305},
    {0, 105},
    patterns_art::kCardWideSize,
    patterns_art::kCardWide,
    {{{-512.5f, 115}, {-307.5f, 115}, {-102.5f, 115}, {102.5f, 115}, {307.5f, 115}, {512.5f, 115}}},
    {{{-375, -215}, {-125, -215}, {125, -215}, {375, -215}}},
    180,
};

constexpr Arrangement kTall = {
    {130, 560},
    {0, 182},
    patterns_art::kCardTallSize,
    patterns_art::kCardTall,
    {{{-215, 290}, {0, 290}, {215, 290}, {-215, 75}, {0, 75}, {215, 75}}},
    {{{-120, -220}, {120, -220}, {-120, -450}, {120, -450}}},
    200,
};

Textures family(engine::World& world, int code) {
    Textures textures;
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

    const bool tall = drag_board::tall(canvas.rect()->size());
    const Arrangement& a = tall ? kTall : kWide;
    Object& board = drag_board::add(canvas, tall);
    game.board = &board;

    game.arrayTexturasDados = family(world, Game12_Patterns::TIPO_DADOS);
    game.arrayTexturasObjetos = family(world, Game12_Patterns::TIPO_OBJETOS);
    game.arrayTexturasFlechas = family(world, Game12_Patterns::TIPO_FLECHAS);
    game.arrayTexturasAnimales = family(world, Game12_Patterns::TIPO_ANIMALES);
    game.arrayTexturasPegatinas = family(world, Game12_Patterns::TIPO_PEGATINAS);

    app::ui::rawImage(app::ui::element(board, "Fondo", a.cardAt, a.cardSize), a.card)
        .raycastTarget = false;
    game.animatorStars = drag_board::addStars(board, a.stars);
    constexpr Vec2 kPlate{patterns_art::kPlateSide, patterns_art::kPlateSide};
    constexpr Vec2 kPicture{patterns_art::kPictureSide, patterns_art::kPictureSide};
    for (int i = 0; i < Game12_Patterns::kPlaces; ++i) {
        const std::string n = std::to_string(i + 1);
        Object& plate = app::ui::element(board, "Placa" + n, a.places[i], kPlate);
        app::ui::rawImage(plate, patterns_art::kPlate).raycastTarget = false;
        game.piezas_fondo[i] = &plate;
    }
    for (int i = 0; i < Game12_Patterns::kPlaces; ++i) {
        Object& picture =
            app::ui::element(board, "Secuencia" + std::to_string(i + 1), a.places[i], kPicture);
        app::ui::rawImage(picture, "").raycastTarget = false;
        game.piezas_pattern[i] = &picture;
    }
    // The candidates come last on the board, so they are drawn over the places they are
    // dragged to.
    const Vec2 side{a.candidateSide, a.candidateSide};
    for (int i = 0; i < Game12_Patterns::kCandidates; ++i) {
        Object& candidate =
            app::ui::element(board, "Opcion" + std::to_string(i + 1), a.candidates[i], side);
        app::ui::rawImage(candidate, "").raycastTarget = false;
        candidate.add<engine::BoxCollider2D>().size = side;
        game.piezas_mov[i] = &candidate;
    }

    drag_board::loadSounds(game);
    game.soundTouch = world.resources.sound(drag_art::kSoundTouch);
    app::addExitButton(canvas);
    game.WinLayer = &app::addWinLayer(world);
}

const app::SceneSetup kScene("Game12_Patterns", buildPatternsScene);
const app::MenuEntry kMenuEntry(patterns_art::kMenuSlot, "Game12_Patterns");

}  // namespace

}  // namespace games
