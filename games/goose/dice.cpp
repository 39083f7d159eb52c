#include "games/goose/dice.h"

#include "app/session_state.h"
#include "engine/audio.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "games/goose/goose_art.h"

namespace games {

Dice* Dice::Instance = nullptr;
bool Dice::girando = true;
const app::SessionState kSession(Dice::Instance, Dice::girando);

namespace {

// A face counts as up within about 53 degrees of the vertical.
constexpr float kUp = 0.6f;

struct Face {
    engine::Vec3 axis;  // local
    int value;
};
// In the order they are tested: a later face that passes overrides an earlier one.
constexpr Face kFaces[] = {
    {{0, 0, 1}, 5},  {{0, 0, -1}, 2}, {{0, 1, 0}, 3},
    {{0, -1, 0}, 4}, {{1, 0, 0}, 6},  {{-1, 0, 0}, 1},
};

}  // namespace

void Dice::start() {
    if (auto* body = get<engine::Rigidbody>()) body->setSolverIterations(250);
    Instance = this;
    girando = true;
    giro = {2, -2, -2};
    auto& source = object().add<engine::AudioSource>();
    source.loop = false;
    source.playOnAwake = false;
    source.volume = 1;
    source.clip = world().resources.sound(goose_art::kSoundAlCaer);
}

void Dice::update() {
    if (!girando) return;
    const engine::Vec3 turn = giro * (world().time.deltaTime * 100);
    object().localRotation = object().localRotation * engine::Quat::euler(turn.x, turn.y, turn.z);
}

int Dice::GetDiceCount() {
    diceCount = 0;
    regularDiceCount();
    return diceCount;
}

void Dice::regularDiceCount() {
    const engine::Quat r = object().rotation();
    for (const Face& f : kFaces)
        if (dot(r.rotate(f.axis), {0, 1, 0}) > kUp) diceCount = f.value;
}

void Dice::pararGiro() {
    girando = false;
}

void Dice::onTriggerEnter(engine::Collider& other) {
    if (&other.object() == &object()) return;  // the die's own box, inside its trigger
    if (auto* source = get<engine::AudioSource>()) source->play();
}

void Dice::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

}  // namespace games
