#include "games/goose/dice_swipe_control.h"

#include "engine/object.h"
#include "engine/random.h"
#include "engine/ui_graphics.h"
#include "games/goose/gm.h"

namespace games {

DiceSwipeControl* DiceSwipeControl::Instance = nullptr;

namespace {

constexpr float kRoll = 0.8f;    // faces tumbling
constexpr float kFlip = 0.08f;   // one face shown while tumbling
constexpr float kSettle = 0.5f;  // the face thrown, before the board takes it up
constexpr float kTumble = 24;    // degrees the picture rocks either way

}  // namespace

void DiceSwipeControl::awake() {
    Instance = this;
}

void DiceSwipeControl::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void DiceSwipeControl::onPointerDown(const engine::PointerEvent&) {
    GM* gm = GM::instance;
    if (!gm || !unaVez) return;
    if (gm->numeroJugadores == 1 && gm->turno != 0) return;
    if (auto* source = get<engine::AudioSource>()) source->playOneShot(sonidoTirada);
    gm->cambiarCanvasAlLanzar();
    lanzarDado();
    unaVez = false;
}

void DiceSwipeControl::lanzarDado() {
    if (rolling_) return;
    rolling_ = true;
    diceCount = engine::Random::range(1, 7);
    startRoutine(rodar());
}

engine::Routine DiceSwipeControl::rodar() {
    int flips = int(kRoll / kFlip);
    for (int k = 0; k < flips; ++k) {
        if (cara) cara->texture = caras[engine::Random::range(1, 7)];
        object().localRotation = engine::Quat::euler(0, 0, (k % 2 ? 1 : -1) * kTumble);
        co_await engine::wait(kFlip);
    }
    if (cara) cara->texture = caras[diceCount];
    object().localRotation = {};
    co_await engine::wait(kSettle);
    if (GM::instance) GM::instance->tirarDado(diceCount);
}

}  // namespace games
