/*
 * Fills the player-count menu's captions in the device's language when it starts, and on a choice
 * passes the number of players to the board scene.
 */
#include "games/goose/game4_menu.h"

#include <array>
#include <string>

#include "app/game_helper.h"
#include "engine/object.h"
#include "engine/ui_graphics.h"
#include "engine/world.h"
#include "games/goose/gm.h"

namespace games {

namespace {

// By button, then by language.
constexpr std::array<std::array<const char*, 3>, 4> kCaptions = {{
    {"1 PLAYER", "1 JUGADOR", "1 JOGADOR"},
    {"2 PLAYERS", "2 JUGADORES", "2 JOGADORES"},
    {"3 PLAYERS", "3 JUGADORES", "3 JOGADORES"},
    {"4 PLAYERS", "4 JUGADORES", "4 JOGADORES"},
}};

}  // namespace

void Game4_Menu::start() {
    cargarIdioma(app::GameHelper::languageIndex());
}

void Game4_Menu::cargarIdioma(int i) {
    if (i < 0 || i >= 3) return;
    for (int k = 0; k < 4; ++k) {
        // The path must match the names the menu scene gives its objects; a caption not found is
        // skipped.
        engine::Object* label = object().find("Panel/" + std::to_string(k + 1) + "J/Texto");
        if (auto* t = label ? label->get<engine::Text>() : nullptr) t->text = kCaptions[k][i];
    }
}

void Game4_Menu::cargarJuegoOca(int numeroJugadores) {
    // A static of GM holds the count, so no object has to carry it into the next scene.
    GM::_nJugadores = numeroJugadores;
    world().loadScene("Game4_Oca");
}

}  // namespace games
