#include "games/goose/dice_swipe_control.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/session_state.h"
#include "engine/audio.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/ui_rect.h"
#include "engine/world.h"
#include "games/goose/gm.h"
#include "games/goose/goose_art.h"

namespace games {

DiceSwipeControl* DiceSwipeControl::Instance = nullptr;
const app::SessionState kSession(DiceSwipeControl::Instance);

namespace {

using engine::Vec3;

constexpr float kAtRest = 0.05f;  // the die's speed, world units per second
// and its turning, radians per second: a die at the top of a bounce or tipping over an edge may
// stand still for a moment without being at rest.
constexpr float kStill = 0.5f;
constexpr float kAbove = 25;      // the camera's height over the resting die
constexpr float kThere = 0.5f;    // how close the camera comes before the face is read
constexpr float kFlight = 0.18f;  // seconds, before the slowing end
// A die at rest with no face up is bumped off the board: up, turning.
constexpr Vec3 kHop{0, 4, 0};
constexpr Vec3 kHopTurn{5, 0, 3};

// Turned about a and b's common axis from a to b by the fraction t, the length going from one to
// the other in step.
Vec3 slerp(Vec3 a, Vec3 b, float t) {
    const float la = a.length(), lb = b.length();
    if (la <= 0 || lb <= 0) return lerp(a, b, t);
    const Vec3 ua = a * (1 / la), ub = b * (1 / lb);
    const float angle = std::acos(std::clamp(dot(ua, ub), -1.f, 1.f));
    const float length = la + (lb - la) * t;
    if (angle < 1e-4f) return lerp(ua, ub, t) * length;
    // Perpendicular to a in the plane of a and b (any perpendicular when they are opposite).
    Vec3 side = ub - ua * dot(ua, ub);
    if (side.length() < 1e-4f)
        side = std::abs(ua.y) < 0.9f ? cross(ua, {0, 1, 0}) : cross(ua, {1, 0, 0});
    side = side * (1 / side.length());
    return (ua * engine::cosine(angle * t) + side * engine::sine(angle * t)) * length;
}

// Turned to look along forward, its top upwards; straight down it keeps facing +z.
engine::Quat lookAlong(Vec3 forward) {
    const float flat = std::hypot(forward.x, forward.z);
    const float yaw =
        flat > 1e-4f ? std::atan2(forward.x, forward.z) * engine::kDegreesPerRadian : 0;
    const float pitch = std::atan2(-forward.y, flat) * engine::kDegreesPerRadian;
    return engine::Quat::euler(pitch, yaw, 0);
}

// A rotation drawn evenly from all rotations.
engine::Quat anyTurn() {
    constexpr float kTurn = 6.2831853f;
    const float u = engine::Random::value(), v = engine::Random::value(),
                w = engine::Random::value();
    const float a = std::sqrt(1 - u), b = std::sqrt(u);
    return {a * engine::sine(kTurn * v), a * engine::cosine(kTurn * v), b * engine::sine(kTurn * w),
            b * engine::cosine(kTurn * w)};
}

}  // namespace

void DiceSwipeControl::awake() {
    Instance = this;
}

void DiceSwipeControl::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

void DiceSwipeControl::start() {
    generateDice();
    // Each die starts from a turn of its own, drawn evenly from all turns: a computer that always
    // throws a second after its die appears would otherwise always throw the same, and three
    // angles drawn evenly do not make a fair die.
    if (diceClone) diceClone->setRotation(anyTurn());
    auto& bell = object().add<engine::AudioSource>();
    bell.loop = false;
    bell.playOnAwake = false;
    bell.volume = 1;
    bell.clip = world().resources.sound(goose_art::kSoundBell);
}

void DiceSwipeControl::generateDice() {
    if (!orignalDice || !dicePlayCam || !diceCarrom) return;
    diceClone = &orignalDice->copy(*diceCarrom);
    diceClone->setPosition(dicePlayCam->position());
    diceClone->setRotation(engine::Quat::euler(45, 0, 0));
    if (auto* body = diceClone->get<engine::Rigidbody>())
        body->setConstraints(engine::FreezePositionY);
}

void DiceSwipeControl::enableTheDice() {
    if (!diceClone) return;
    const float x = float(engine::Random::range(0, 180));
    const float y = float(engine::Random::range(0, 180));
    const float z = float(engine::Random::range(0, 180));
    diceClone->setRotation(engine::Quat::euler(x, y, z));
}

void DiceSwipeControl::update() {
    GM* gm = GM::instance;
    const engine::Input& input = world().input;
    if (!gm || !input.mouseButtonDown(0)) return;
    const engine::Rect* target = object().rect();
    if (!target || !target->contains(input.mousePosition())) return;
    if ((gm->numeroJugadores == 1 && gm->turno != 0) || !unaVez || !dieReady()) return;
    if (auto* bell = get<engine::AudioSource>()) bell->play();
    gm->cambiarCanvasAlLanzar();
    lanzarDado();
    unaVez = false;
}

bool DiceSwipeControl::dieReady() const {
    return diceClone && Dice::Instance && &Dice::Instance->object() == diceClone;
}

void DiceSwipeControl::lanzarDado() {
    if (lanzado_ || !dieReady()) return;
    lanzado_ = true;
    Dice::pararGiro();
    if (auto* body = diceClone->get<engine::Rigidbody>()) body->setConstraints(0);
    startRoutine(getDiceCount());
}

engine::Routine DiceSwipeControl::getDiceCount() {
    auto* body = diceClone ? diceClone->get<engine::Rigidbody>() : nullptr;
    if (!body || !dicePlayCam || !diceCarrom) co_return;
    co_await engine::wait(0.5f);
    for (;;) {
        while (body->velocity().length() > kAtRest || body->angularVelocity().length() > kStill)
            co_await engine::nextFrame();

        const double startTime = world().time.time;
        const Vec3 rise = dicePlayCam->position();
        const Vec3 board = diceCarrom->position();
        const Vec3 set{board.x, diceClone->position().y + kAbove, board.z};
        float duration = kFlight;
        float f = 0;
        while ((dicePlayCam->position() - set).length() > kThere) {
            if (f > 0.85f && f < 1) duration += world().time.deltaTime * 0.3f;
            placeCamera(rise, set, f);
            f = float(world().time.time - startTime) / duration;
            co_await engine::nextFrame();
        }

        if (Dice::Instance) Dice::Instance->GetDiceCount();
        co_await engine::wait(0);
        diceCount = Dice::Instance ? Dice::Instance->GetDiceCount() : 0;
        if (diceCount != 0) break;
        world().log.info("DiceSwipeControl: no face up, the die is bumped");
        hop();
        co_await engine::wait(0.5f);
    }
    informado_ = true;
    if (GM::instance) GM::instance->tirarDado(diceCount);
}

void DiceSwipeControl::placeCamera(Vec3 rise, Vec3 set, float f) {
    const Vec3 centre = (rise + set) * 0.5f + Vec3{0, -2, 1};
    dicePlayCam->setPosition(centre + slerp(rise - centre, set - centre, std::clamp(f, 0.f, 1.f)));
    dicePlayCam->setRotation(lookAlong(diceCarrom->position() - dicePlayCam->position()));
}

void DiceSwipeControl::hop() {
    if (auto* body = diceClone ? diceClone->get<engine::Rigidbody>() : nullptr) {
        body->setVelocity(kHop);
        body->setAngularVelocity(kHopTurn);
    }
}

}  // namespace games
