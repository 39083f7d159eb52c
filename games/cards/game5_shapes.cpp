/*
 * Asks the player to match a silhouette to one of five cards, question after question. Loading a
 * question shuffles the picture numbers, dresses the cards and copies one card's texture to the
 * silhouette. A right click locks the game, reveals the silhouette, lights a star and then either
 * loads the next question, which unlocks the game, or opens the win screen with the lock still on.
 */
#include "games/cards/game5_shapes.h"

#include <numeric>

#include "app/activity.h"
#include "app/game_helper.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ui_graphics.h"
#include "engine/world.h"

namespace games {

void Game5_Shapes::start() {
    audioSrc = get<engine::AudioSource>();
    arrayTotalCartes.resize(shapes_art::kShapes);
    std::iota(arrayTotalCartes.begin(), arrayTotalCartes.end(), 1);
    startRoutine(cargarCartes(0));
}

engine::Routine Game5_Shapes::cargarCartes(float time) {
    co_await engine::wait(time);
    _STOP_GAME = false;

    // The reveal animation paints the silhouette, so it is stopped before the colour goes back to
    // black; otherwise the next shape could show in colour.
    if (animatorCartaSelected) {
        animatorCartaSelected->reset();
        animatorCartaSelected->setEnabled(false);
    }
    if (cartaSeleccionada) cartaSeleccionada->color = {0, 0, 0, 1};

    app::GameHelper::RandomizeArray(arrayTotalCartes);
    for (int k = 0; k < kCards; ++k)
        if (cartes[k])
            cartes[k]->texture =
                world().resources.texture(path_image + std::to_string(arrayTotalCartes[k]));

    cartaSelected = engine::Random::range(0, kCards);
    if (cartaSeleccionada && cartes[cartaSelected])
        cartaSeleccionada->texture = cartes[cartaSelected]->texture;
}

void Game5_Shapes::clickCarta(int numCarta) {
    if (_STOP_GAME || numCarta < 0 || numCarta >= kCards) return;
    if (numCarta != cartaSelected) {
        app::playOnce(audioSrc, soundFallo);
        return;
    }

    _STOP_GAME = true;
    startRoutine(mostrarEstrella(0.2f));
    if (animatorCartaSelected) animatorCartaSelected->setEnabled(true);
    app::playOnce(audioSrc, soundAcierto);
    ++ACIERTOS;

    if (ACIERTOS < ACIERTOS_WIN)
        startRoutine(cargarCartes(2.0f));
    else
        startRoutine(openWinLayer(2.0f));
}

engine::Routine Game5_Shapes::mostrarEstrella(float time) {
    co_await engine::wait(2 * time);
    // Read 0.4 after the click, while the lock still holds ACIERTOS steady: the next question
    // comes at 2.0. The first right answer gives star 0.
    const std::size_t star = std::size_t(ACIERTOS - 1);
    if (star < animatorStars.size() && animatorStars[star]) animatorStars[star]->setEnabled(true);
    co_await engine::wait(time);
    app::playOnce(audioSrc, soundEstrella);
}

engine::Routine Game5_Shapes::openWinLayer(float time) {
    return app::openWinLayer(WinLayer, time);
}

}  // namespace games
