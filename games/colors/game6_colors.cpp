/*
 * Runs a colour-matching tap game on timers, touch events and routines that play out over later
 * frames. One timer spawns balls, another moves the target index colCameleon, and a tap compares
 * the ball's sprite colour with the palette entry at that index. _STOP_GAME gates both taps and
 * colour changes: it is up while the chameleon fades and goes up again on a win. A tap changes
 * VIDA at once, but the life bar and the win check wait for updateVida, which the delayed sounds
 * call.
 */
#include "games/colors/game6_colors.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/activity.h"
#include "app/game_helper.h"
#include "engine/animated_line.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/ui_graphics.h"
#include "engine/world.h"
#include "games/colors/colors_art.h"

namespace games {

namespace {

// Clamping comes first so that the product fits a byte: 1.2 gives 255 and -0.1 gives 0. A channel
// of 0.5 makes 127.5, which rounds to 128.
std::uint8_t toByte(float channel) {
    // Nearest whole number, halves to the even one (the default rounding mode).
    return std::uint8_t(std::lrint(std::clamp(channel, 0.f, 1.f) * 255.f));
}

std::uint8_t lerpByte(std::uint8_t from, std::uint8_t to, float f) {
    // The difference is taken as int, so it may be negative; the cast then drops the fraction.
    // From 255 to 100 at 0.5 is 177.5, stored as 177. Keep f within 0 to 1, or the sum can leave
    // the byte range.
    return std::uint8_t(from + (to - from) * f);
}

Color32 lerp(Color32 from, Color32 to, float f) {
    return {lerpByte(from.r, to.r, f), lerpByte(from.g, to.g, f), lerpByte(from.b, to.b, f),
            lerpByte(from.a, to.a, f)};
}

}  // namespace

// Catches are judged on this byte form, so tiny float differences in a sprite's colour do not
// spoil an exact match.
Color32 Color32::from(engine::Color c) {
    return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)};
}

engine::Color Color32::toColor() const {
    return engine::Color::rgba8(r, g, b, a);
}

// The handlers capture this and are registered under this as their key; onDisable removes them by
// the same key, so no touch is sent to a disabled component.
void Game6_Colors::onEnable() {
    app::TouchScript::OnTouchBegin.add(this, [this](const auto& e) { OnTouchBegin(e); });
    app::TouchScript::OnTouchMove.add(this, [this](const auto& e) { OnTouchMove(e); });
    app::TouchScript::OnTouchEnd.add(this, [this](const auto& e) { OnTouchEnd(e); });
}

void Game6_Colors::onDisable() {
    app::TouchScript::OnTouchBegin.remove(this);
    app::TouchScript::OnTouchMove.remove(this);
    app::TouchScript::OnTouchEnd.remove(this);
}

void Game6_Colors::start() {
    audioSrc = get<engine::AudioSource>();
    // The timers wait one full interval before their first run, so the first ball and the first
    // colour are made by hand.
    addBallColor();
    invokeRepeating([this] { addBallColor(); }, kBallInterval, kBallInterval);
    changeCameleonColor();
    invokeRepeating([this] { changeCameleonColor(); }, kColourInterval, kColourInterval);
    // A language code outside 1 to 3 speaks English.
    const int language = app::GameHelper::languageIndex() + 1;
    // File numbers start at 1 but slots at 0, so a colour's name sits at the same index as the
    // colour in arrayColores.
    for (int k = 1; k <= int(arraySonidoColores.size()); ++k)
        arraySonidoColores[k - 1] = world().resources.sound(colors_art::colourName(language, k));
}

int Game6_Colors::otherColour(int previous) const {
    const int count = int(arrayColores.size());
    // With a single colour the loop below could never get away from index 0. An empty palette also
    // gives 0, so callers check for that before they index.
    if (count < 2) return 0;
    int k = previous;
    while (k == previous) k = engine::Random::range(0, count);
    return k;
}

void Game6_Colors::addBallColor() {
    if (!ballTemplate || arrayColores.empty()) return;
    engine::Object& ball = ballTemplate();
    colBall = otherColour(colAntBall);
    colAntBall = colBall;
    auto* sprite = ball.get<engine::SpriteRenderer>();
    if (!sprite) return;
    sprite->color = arrayColores[colBall].toColor();
    // Owned by the ball, so nothing outlives it.
    sprite->invoke([&ball] { ball.destroy(); }, kBallLifetime);
}

void Game6_Colors::changeCameleonColor() {
    // A tick that falls while the game is stopped is dropped, not queued: the chameleon keeps its
    // colour until a later tick.
    if (_STOP_GAME || arrayColores.empty()) return;
    colCameleon = otherColour(colAntCameleon);
    colorNuevo = arrayColores[colCameleon];
    // The previous index is a public field, so it is clamped before use. Both colours must be set
    // before the fade starts, because LerpColor reads them.
    colorAnterior = arrayColores[std::clamp(colAntCameleon, 0, int(arrayColores.size()) - 1)];
    startRoutine(LerpColor());
    colAntCameleon = colCameleon;
}

engine::Routine Game6_Colors::LerpColor() {
    if (backgroundAnimation) backgroundAnimation->setActive(true);
    _STOP_GAME = true;
    app::playOnce(audioSrc, sonidoCambioColor);
    float progress = 0;
    // Progress made per wait: 0.02 / 1 gives 0.02, so about 50 steps for a one-second fade.
    // smoothness must be above zero, or progress stands still and the loop never ends.
    const float step = smoothness / duration;
    const engine::Color from = colorAnterior.toColor(), to = colorNuevo.toColor();
    while (progress < 1) {
        if (cameleon)
            cameleon->color = {
                from.r + (to.r - from.r) * progress, from.g + (to.g - from.g) * progress,
                from.b + (to.b - from.b) * progress, from.a + (to.a - from.a) * progress};
        progress += step;
        co_await engine::wait(smoothness);
    }
    // There are five name sounds but the palette may be longer; a colour past the fifth changes
    // without being named.
    if (colCameleon >= 0 && colCameleon < int(arraySonidoColores.size()))
        app::playOnce(audioSrc, arraySonidoColores[colCameleon]);
    // A change that ends after the win leaves the game stopped.
    if (!won()) _STOP_GAME = false;
    // Play resumes at once, while the background animation runs on for another 1.5 seconds.
    startRoutine(desactivateBackground(1.5f));
}

engine::Routine Game6_Colors::desactivateBackground(float time) {
    co_await engine::wait(time);
    if (backgroundAnimation) backgroundAnimation->setActive(false);
}

void Game6_Colors::OnTouchBegin(const app::TouchRecord& evt) {
    if (_STOP_GAME) return;
    const engine::Vec2 screen = world().device.screenSize;
    // Colliders are looked up in world coordinates, so the pixel position is converted first;
    // without a camera it is used as it stands.
    engine::Vec3 point{evt.position.x, evt.position.y, 0};
    if (auto* camera = world().findObjectOfType<engine::Camera>())
        point = camera->screenToWorldPoint(point, screen);
    engine::BoxCollider2D* hit = engine::colliderAt(world(), point.xy());
    if (!hit) return;

    engine::Object& ball = hit->object();
    auto* sprite = ball.get<engine::SpriteRenderer>();
    if (!sprite) return;
    // A caught ball takes no more taps: it would be judged again, and once it has flown it
    // waits unseen at the mouth.
    hit->setEnabled(false);
    // The flight would otherwise go on moving the ball against MoveObject.
    if (auto* flight = ball.get<engine::Animator>()) flight->setEnabled(false);
    const engine::Vec3 mouth = posInicialLinea ? posInicialLinea->position() : engine::Vec3{};
    // Started on the ball's own sprite, not on the game, because the routine keeps a raw pointer
    // to the ball and must not run on after it. Without a mouth object the ball goes to the world
    // origin.
    sprite->startRoutine(MoveObject(&ball, ball.position(), mouth, 0.5f));

    const bool right = colCameleon >= 0 && colCameleon < int(arrayColores.size()) &&
                       Color32::from(sprite->color) == arrayColores[colCameleon];
    // From 20, eleven right catches reach 97 and the twelfth 104, which wins at 100. One right
    // catch makes up for seven wrong ones.
    VIDA += right ? 7 : -1;
    const engine::Clip& result = right ? sonidoAcierto : sonidoFallo;
    // The tongue sounds now, the bite at 1 second and the verdict at 1.4. The bite meets the
    // ball's arrival, since MoveObject waits 0.5 seconds and then flies for 0.5. Both delayed
    // sounds also refresh the life bar.
    startRoutine(sonidoDelay(result, 1.4f));
    startRoutine(sonidoDelay(sonidoComer, 1));
    app::playOnce(audioSrc, sonidoLengua);

    // The ball is still where it was tapped, as MoveObject waits before moving it, so the line
    // reaches from the mouth to that spot.
    if (AnimatedLine) {
        AnimatedLine->addPoint(mouth);
        AnimatedLine->addPoint(ball.position());
        AnimatedLine->clearAfter(0.25f);
    }
}

void Game6_Colors::OnTouchMove(const app::TouchRecord&) {}

void Game6_Colors::OnTouchEnd(const app::TouchRecord&) {}

engine::Routine Game6_Colors::MoveObject(engine::Object* ballGameObjetc, engine::Vec3 startPos,
                                         engine::Vec3 endPos, float time) {
    auto* sprite = ballGameObjetc->get<engine::SpriteRenderer>();
    const Color32 startColor = Color32::from(sprite->color);
    // Only the alpha changes, down to 100 of 255; the ball keeps its hue as it shrinks.
    const Color32 endColor{startColor.r, startColor.g, startColor.b, 100};
    constexpr float kStartScale = 0.3f, kEndScale = 0.1f;
    co_await engine::wait(0.5f);

    float i = 0;
    while (i < 1) {
        i += world().time.deltaTime / time;
        // The last frame usually carries i past 1; clamping it lands the ball exactly on endPos
        // and keeps lerp within its byte range.
        const float f = std::clamp(i, 0.f, 1.f);
        ballGameObjetc->setPosition(startPos + (endPos - startPos) * f);
        const float s = kStartScale + (kEndScale - kStartScale) * f;
        ballGameObjetc->localScale = {s, s, s};
        sprite->color = lerp(startColor, endColor, f).toColor();
        co_await engine::nextFrame();
    }
    // Hides the ball at the mouth; the object itself stays until its lifetime timer destroys it.
    sprite->color = {0, 0, 0, 0};
}

// The clip is taken by value, so the routine holds its own copy across the wait.
engine::Routine Game6_Colors::sonidoDelay(engine::Clip so, float time) {
    co_await engine::wait(time);
    app::playOnce(audioSrc, so);
    updateVida();
}

void Game6_Colors::updateVida() {
    // Wrong catches may have taken VIDA below the minimum since the last refresh, so it is raised
    // again before the bar is drawn.
    if (VIDA <= VIDA_MIN) VIDA = VIDA_MIN;
    if (vidaCamaleon && VIDA_MAX > 0) vidaCamaleon->fillAmount = VIDA / VIDA_MAX;
    if (won()) {
        startRoutine(openWinLayer(2));
        _STOP_GAME = true;
    }
}

engine::Routine Game6_Colors::openWinLayer(float time) {
    return app::openWinLayer(WinLayer, time);
}

}  // namespace games
