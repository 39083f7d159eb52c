/*
 * Plays a find-the-pairs game on twelve cards. Dealing gives each card a pair number and a
 * picture; after that everything starts from a card click. The first click of a try is only
 * remembered, the second compares the two pair numbers and starts timed routines for the
 * animations, the unlocking and, after the last pair, the win screen. Those routines read the two
 * remembered cards late, so clicks stay blocked until they are done with them.
 */
#include "games/cards/game2_memory.h"

#include <numeric>
#include <string_view>

#include "app/activity.h"
#include "app/game_helper.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"

namespace games {

namespace {

// Card k's face or cover from one of the card arrays; none for a bad index.
engine::RawImage* at(const std::array<engine::RawImage*, Game2_Memory::kCards>& images, int k) {
    return k >= 0 && k < Game2_Memory::kCards ? images[k] : nullptr;
}

void playState(engine::RawImage* image, std::string_view state) {
    if (!image) return;
    if (auto* animator = image->object().get<engine::Animator>()) animator->play(state);
}

}  // namespace

void Game2_Memory::start() {
    audioSrc = get<engine::AudioSource>();
    deal();
}

void Game2_Memory::deal() {
    arrayTotalCartes.resize(kPictures);
    std::iota(arrayTotalCartes.begin(), arrayTotalCartes.end(), 0);
    // Nine pictures are shuffled but only the first six are dealt, so the choice of pictures
    // varies between games too.
    app::GameHelper::RandomizeArray(arrayTotalCartes);

    arrayParelles.resize(kCards);
    // i % 6 gives 0 to 5 twice over the twelve cards, so each pair number lands on exactly two
    // cards whatever the shuffle does.
    for (int i = 0; i < kCards; ++i) arrayParelles[i] = i % kPairs;
    app::GameHelper::RandomizeArray(arrayParelles);

    for (int i = 0; i < kCards; ++i) {
        if (!arrayCartas[i]) continue;
        std::size_t picture = std::size_t(arrayTotalCartes[arrayParelles[i]]);
        arrayCartas[i]->texture =
            picture < texturasCartas.size() ? texturasCartas[picture] : nullptr;
    }
}

void Game2_Memory::onClickCarta(int numCarta) {
    if (STOP_GAME) return;
    int k = numCarta - 1;
    if (k < 0 || k >= kCards) return;

    app::playOnce(audioSrc, soundTouchCarta);
    // An open card takes no more clicks, so one card can't be both halves of a try. After a match
    // it is never enabled again.
    enableCard(k, false);
    playState(at(arrayTapas, k), "AbrirTapa");
    playState(at(arrayCartas, k), "AbrirCarta");

    posTouch[numTouch] = arrayParelles[k];
    posTapa[numTouch] = k;
    if (numTouch == 0) {
        numTouch = 1;
        return;
    }

    numTouch = 0;
    STOP_GAME = true;
    if (posTouch[0] == posTouch[1]) {
        startRoutine(animacionAcierto(0.8f));
        startRoutine(resumeGame(1.0f));
        if (++ACIERTOS == kPairs) startRoutine(openWinLayer(1.0f));
    } else {
        startRoutine(animacionFallo(0.6f));
        // The miss turns the cards back at 0.6 + 0.6 = 1.2, and the closing states last 0.5, so
        // 1.7 is the moment they lie face down. A shorter time would let a new click overwrite
        // posTapa or cut into the turn.
        startRoutine(resumeGame(1.7f));
    }
}

engine::Routine Game2_Memory::animacionAcierto(float time) {
    co_await engine::wait(time);
    app::playOnce(audioSrc, soundAcierto);
    for (int k : posTapa) playState(at(arrayCartas, k), "AciertoCarta");
}

engine::Routine Game2_Memory::animacionFallo(float time) {
    co_await engine::wait(time);
    app::playOnce(audioSrc, soundFallo, 0.5f);
    for (int k : posTapa) playState(at(arrayCartas, k), "FalloCarta");
    co_await engine::wait(0.6f);
    for (int k : posTapa) {
        playState(at(arrayTapas, k), "CerrarTapa");
        playState(at(arrayCartas, k), "CerrarCarta");
        enableCard(k, true);
    }
}

engine::Routine Game2_Memory::resumeGame(float time) {
    co_await engine::wait(time);
    STOP_GAME = false;
}

engine::Routine Game2_Memory::openWinLayer(float time) {
    return app::openWinLayer(WinLayer, time);
}

void Game2_Memory::enableCard(int k, bool enabled) {
    if (k >= 0 && k < kCards && arrayButtons[k]) arrayButtons[k]->interactable = enabled;
}

}  // namespace games
