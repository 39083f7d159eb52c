#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "app/canvas_layout.h"
#include "app/exit.h"
#include "app/menu_entry.h"
#include "app/scenes.h"
#include "app/touch_script.h"
#include "app/ui_build.h"
#include "app/win_layer.h"
#include "engine/animated_line.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/math.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/world.h"
#include "games/colors/colors_art.h"
#include "games/colors/game6_colors.h"

namespace games {

namespace {

using engine::AnimationState;
using engine::Object;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;

constexpr float kPi = std::numbers::pi_v<float>;
// The stage is laid out in units of a 720-high screen, like the canvases.
constexpr float kStageHeight = 720;

// Sorting orders, back to front.
constexpr int kBackOrder = 0, kSparklesOrder = 5, kBallOrder = 10, kTongueOrder = 20,
              kBranchOrder = 28, kBodyOrder = 30, kFaceOrder = 31;

constexpr Vec2 kChameleonSize{420, 315};
// The mouth in the chameleon's frame, from its picture's pixels.
constexpr Vec2 kMouth{
    (colors_art::kMouthX / colors_art::kChameleonWidth - 0.5f) * kChameleonSize.x,
    (0.5f - colors_art::kMouthY / colors_art::kChameleonHeight) * kChameleonSize.y};
// The face's part of the chameleon's frame: its middle and size.
constexpr Vec2 kFace{
    ((colors_art::kFaceLeft + colors_art::kFaceWidth / 2.f) / colors_art::kChameleonWidth - 0.5f) *
        kChameleonSize.x,
    (0.5f - (colors_art::kFaceTop + colors_art::kFaceHeight / 2.f) / colors_art::kChameleonHeight) *
        kChameleonSize.y};
constexpr Vec2 kFaceSize{
    float(colors_art::kFaceWidth) / colors_art::kChameleonWidth * kChameleonSize.x,
    float(colors_art::kFaceHeight) / colors_art::kChameleonHeight* kChameleonSize.y};
constexpr float kSparklesSide = 560;
constexpr float kBallSide = 400;  // at the ball's scale of 0.3: 120 units
constexpr float kBallScale = 0.3f;
constexpr float kTongueWidth = 16, kTongueInk = 6;
// Balls fly below the exit button and the life bar.
constexpr float kTopBand = 175;

// A camera that shows world units as screen pixels, whatever the window.
class ScreenCamera : public engine::Component {
  protected:
    void awake() override { follow(); }
    void lateUpdate() override { follow(); }

  private:
    void follow() {
        auto* camera = get<engine::Camera>();
        const Vec2 screen = world().device.screenSize;
        if (!camera || screen.y <= 0) return;
        camera->orthographic = true;
        camera->orthographicSize = screen.y / 2;
        object().setPosition({screen.x / 2, screen.y / 2, -10});
    }
};

// Fits the stage to the screen: its origin at the centre, its units those of a 720-high screen;
// the background covers the screen, the chameleon sits at the bottom left, and the balls' lanes
// (read by their flights) span the width above it.
class ColorsStage : public engine::Component {
  public:
    SpriteRenderer* background = nullptr;
    Object* chameleon = nullptr;
    Object* branch = nullptr;
    Object* sparkles = nullptr;
    Object* balls = nullptr;
    engine::LineRenderer* tongueInk = nullptr;
    engine::LineRenderer* tongueFill = nullptr;

    // The visible stage, in its units, centred on its origin.
    Vec2 size() const { return size_; }
    // Heights of the lowest and the highest lane, and the balls' layer scale.
    float laneLow() const { return laneLow_; }
    float laneHigh() const { return laneHigh_; }
    float ballScale() const { return ballScale_; }

  protected:
    void awake() override { follow(); }
    void lateUpdate() override { follow(); }

  private:
    void follow() {
        const Vec2 screen = world().device.screenSize;
        if (screen.x <= 0 || screen.y <= 0 || screen == laidOutFor_) return;
        laidOutFor_ = screen;
        const float s = screen.y / kStageHeight;
        object().setPosition({screen.x / 2, screen.y / 2, 0});
        object().localScale = {s, s, 1};
        size_ = {screen.x / s, kStageHeight};
        layout(s);
    }

    void layout(float s) {
        const Vec2 half = size_ * 0.5f;
        if (background && background->texture) {
            const Vec2 picture{float(background->texture->width),
                               float(background->texture->height)};
            background->size = picture * std::max(size_.x / picture.x, size_.y / picture.y);
        }
        // Narrow screens get a smaller chameleon, so the balls keep room to fly.
        const float k = std::clamp(size_.x / 800, 0.7f, 1.f);
        const Vec2 body = kChameleonSize * k;
        const Vec2 at{-half.x + body.x * 0.5f + 10 * k, -half.y + body.y * 0.5f + 30 * k};
        if (chameleon) {
            chameleon->setLocalPosition({at.x, at.y, 0});
            chameleon->localScale = {k, k, 1};
        }
        if (branch) {
            branch->setLocalPosition({at.x - body.x * 0.1f, at.y - body.y * 0.36f, 0});
            branch->localScale = {k, k, 1};
        }
        if (sparkles) {
            sparkles->setLocalPosition({at.x, at.y, 0});
            sparkles->localScale = {k, k, 1};
        }
        // A caught ball's flight sets its own scale, so the layer scales the balls.
        if (balls) balls->localScale = {k, k, 1};
        ballScale_ = k;
        laneLow_ = std::min(at.y + body.y * 0.5f - 40 * k, half.y - kTopBand);
        laneHigh_ = half.y - kTopBand;
        // Line widths are in world units, which are screen pixels.
        if (tongueInk) tongueInk->width = (kTongueWidth + 2 * kTongueInk) * s;
        if (tongueFill) tongueFill->width = kTongueWidth * s;
    }

    Vec2 laidOutFor_{-1, -1};
    Vec2 size_{1280, kStageHeight};
    float laneLow_ = 0, laneHigh_ = 0, ballScale_ = 1;
};

SpriteRenderer& sprite(Object& o, const char* texture, Vec2 size, int order) {
    auto& s = o.add<SpriteRenderer>();
    s.texture = o.world().resources.texture(texture);
    s.size = size;
    s.sortingOrder = order;
    return s;
}

AnimationState looping(float length, void (*pose)(Object&, float phase)) {
    return {length, true, [=](Object& o, float t) { pose(o, t / length); }};
}

void addLoop(Object& o, const char* state, AnimationState animation) {
    auto& animator = o.add<engine::Animator>();
    animator.addState(state, std::move(animation));
    animator.defaultState = state;
}

// A ball's own flight across the stage, in the balls' layer: a random lane, way and speed,
// bobbing a little, off screen at both ends. Only its place changes, never its colour, on which
// the catch is judged. The speed is in stage units, so a narrow screen has fewer balls at once.
AnimationState crossing(const ColorsStage& stage) {
    constexpr float kBob = 18, kBobHz = 0.6f, kOff = 80, kLongest = 14;
    const bool leftToRight = engine::Random::range(0, 2) == 0;
    const float lane = engine::Random::value();
    const float speed = engine::Random::range(150.f, 210.f);
    const float phase = engine::Random::range(0.f, 2 * kPi);
    const float length = std::min(kLongest, (stage.size().x + 2 * kOff) / speed);
    return {length, false, [=, &stage](Object& o, float t) {
                const float k = stage.ballScale();
                const float half = (stage.size().x / 2 + kOff) / k;
                const float u = t / length;
                const float x = leftToRight ? -half + 2 * half * u : half - 2 * half * u;
                const float y = stage.laneLow() + (stage.laneHigh() - stage.laneLow()) * lane +
                                kBob * engine::sine(2 * kPi * kBobHz * t + phase);
                o.setLocalPosition({x, y / k, 0});
            }};
}

Object& makeBall(Object& layer, const ColorsStage& stage) {
    engine::World& world = layer.world();
    world.beginBuild();
    Object& ball = layer.addChild("Bola");
    ball.localScale = {kBallScale, kBallScale, kBallScale};
    sprite(ball, colors_art::kBall, {kBallSide, kBallSide}, kBallOrder);
    ball.add<engine::BoxCollider2D>().size = {kBallSide, kBallSide};
    auto& flight = ball.add<engine::Animator>();
    flight.addState("Cruzar", crossing(stage));
    flight.defaultState = "Cruzar";
    world.endBuild(ball);
    return ball;
}

void breathe(Object& o, float phase) {
    const float s = 1 + 0.025f * engine::sine(2 * kPi * phase);
    o.localScale = {1 / std::sqrt(s), s, 1};
}

void shine(Object& o, float phase) {
    const float s = 1 + 0.06f * engine::sine(4 * kPi * phase);
    o.localScale = {s, s, 1};
    o.localRotation = engine::Quat::axisAngle({0, 0, 1}, -360 * phase);
}

// The glow of a colour change, still, and its ring of stars going round over it: the stars are
// pictures of their own, so that only they are drawn turned, not the whole glow.
void addSparkles(Object& sparkles) {
    namespace a = colors_art;
    sprite(sparkles.addChild("Brillo"), a::kSparkles, {kSparklesSide, kSparklesSide},
           kSparklesOrder);
    Object& ring = sparkles.addChild("Estrellas");
    addLoop(ring, "Brillar", looping(2.4f, shine));
    const float unit = kSparklesSide / a::kSparklesPixels, half = a::kSparklesPixels / 2.f;
    for (int i = 0; i < a::kStars; ++i) {
        const float turn = float(i) * 2 * kPi / a::kStars;
        const bool far = i % 2 == 0;
        const float reach = half * (far ? a::kFarRing : a::kNearRing) * unit;
        Object& star = ring.addChild("Estrella");
        // The picture's y grows downwards: its turns go the other way round.
        star.setLocalPosition({reach * engine::cosine(turn), -reach * engine::sine(turn), 0});
        star.localRotation = engine::Quat::axisAngle({0, 0, 1}, -turn * engine::kDegreesPerRadian);
        const float side = a::kStarPixels * unit * (far ? 1 : a::kSmallStar / a::kBigStar);
        sprite(star, a::sparkleStar(i % a::kStarColours + 1).c_str(), {side, side},
               kSparklesOrder + 1);
    }
}

// The life bar at the top: centred on wide screens, beside the exit button on narrow ones.
class LifeBarLayout : public app::CanvasLayout {
  public:
    engine::Rect* bar = nullptr;

  protected:
    void layout(Vec2 canvas) override {
        if (!bar) return;
        constexpr float kWidth = 520, kHeight = 66, kEdge = 24;
        const float clear = app::kExitButtonInset.x + app::kExitButtonSize.x / 2 + 20;
        const float left = std::max(clear, (canvas.x - kWidth) / 2);
        const float width = std::min(kWidth, canvas.x - kEdge - left);
        bar->sizeDelta = {width, kHeight * std::min(1.f, width / kWidth * 1.4f)};
        bar->anchoredPosition = {left + width / 2, app::kExitButtonInset.y};
    }
};

void addLifeBar(Object& canvas, Game6_Colors& game) {
    Object& bar = app::ui::element(canvas, "Vida", {}, {520, 66}, {0, 1});
    app::ui::rawImage(bar, colors_art::kLifeFrame).raycastTarget = false;
    Object& fill = app::ui::fill(bar, "Relleno");
    // Inside the frame's ink, from beside the heart.
    constexpr float kHeartRoom = 62, kEnd = 10;
    fill.rect()->anchorMin = {0, 0.16f};
    fill.rect()->anchorMax = {1, 0.84f};
    fill.rect()->sizeDelta.x = -(kHeartRoom + kEnd);
    fill.rect()->anchoredPosition.x = (kHeartRoom - kEnd) / 2;
    auto& life = app::ui::image(fill, colors_art::kLifeFill);
    life.raycastTarget = false;
    life.fill = engine::Image::Fill::Horizontal;
    life.fillAmount = game.VIDA / game.VIDA_MAX;
    game.vidaCamaleon = &life;
    Object& heart = app::ui::element(bar, "Corazon", {28, 0}, {90, 90}, {0, 0.5f});
    app::ui::rawImage(heart, colors_art::kHeart).raycastTarget = false;
    canvas.add<LifeBarLayout>().bar = bar.rect();
}

void buildColorsScene(engine::World& world) {
    Object& camera = world.createRoot("Main Camera");
    camera.add<engine::Camera>();
    camera.add<ScreenCamera>();

    Object& stageRoot = world.createRoot("Escena");
    auto& stage = stageRoot.add<ColorsStage>();
    stage.background =
        &sprite(stageRoot.addChild("Fondo"), colors_art::kBackground,
                {colors_art::kBackgroundWidth, colors_art::kBackgroundHeight}, kBackOrder);

    Object& sparkles = stageRoot.addChild("Destellos");
    addSparkles(sparkles);
    sparkles.setActive(false);
    stage.sparkles = &sparkles;

    Object& balls = stageRoot.addChild("Bolas");
    stage.balls = &balls;

    Object& tongue = stageRoot.addChild("Lengua");
    // A dark line under a pink one: the tongue's outline.
    stage.tongueInk = &tongue.add<engine::LineRenderer>();
    stage.tongueInk->sortingOrder = kTongueOrder;
    stage.tongueInk->color = engine::Color::rgba8(59, 47, 79);
    stage.tongueFill = &tongue.add<engine::LineRenderer>();
    stage.tongueFill->sortingOrder = kTongueOrder + 1;
    stage.tongueFill->color = engine::Color::rgba8(255, 120, 160);
    auto& line = tongue.add<engine::AnimatedLine>();

    Object& branch = stageRoot.addChild("Rama");
    sprite(branch, colors_art::kBranch,
           Vec2{colors_art::kBranchWidth, colors_art::kBranchHeight} * 0.75f, kBranchOrder);
    stage.branch = &branch;

    Object& chameleon = stageRoot.addChild("Camaleon");
    Object& body = chameleon.addChild("Cuerpo");
    auto& bodySprite = sprite(body, colors_art::kChameleonBody, kChameleonSize, kBodyOrder);
    addLoop(body, "Respirar", looping(2.6f, breathe));
    Object& face = body.addChild("Cara");
    face.setLocalPosition({kFace.x, kFace.y, 0});
    sprite(face, colors_art::kChameleonFace, kFaceSize, kFaceOrder);
    Object& mouth = body.addChild("Boca");
    mouth.setLocalPosition({kMouth.x, kMouth.y, 0});
    stage.chameleon = &chameleon;

    world.createRoot("TouchScript").add<app::TouchScript>();
    Object& controller = world.createRoot("Game6_Colors");
    controller.add<engine::AudioSource>();
    auto& game = controller.add<Game6_Colors>();
    game.backgroundAnimation = &sparkles;
    game.AnimatedLine = &line;
    game.posInicialLinea = &mouth;
    game.cameleon = &bodySprite;
    game.ballTemplate = [&balls, &stage]() -> Object& { return makeBall(balls, stage); };
    for (const auto& c : colors_art::kColours) game.arrayColores.push_back({c.r, c.g, c.b, c.a});
    // The chameleon starts in the colour it changes from first.
    bodySprite.color = game.arrayColores[0].toColor();
    game.sonidoLengua = world.resources.sound(colors_art::kSoundTongue);
    game.sonidoComer = world.resources.sound(colors_art::kSoundEat);
    game.sonidoAcierto = world.resources.sound(colors_art::kSoundRight);
    game.sonidoFallo = world.resources.sound(colors_art::kSoundWrong);
    game.sonidoCambioColor = world.resources.sound(colors_art::kSoundColourChange);

    Object& canvas = app::ui::canvas(world, "Canvas");
    addLifeBar(canvas, game);
    app::addExitButton(canvas);
    game.WinLayer = &app::addWinLayer(world);
}

const app::SceneSetup kScene("Game6_Colors", buildColorsScene);
const app::MenuEntry kMenuEntry(colors_art::kMenuSlot, "Game6_Colors");

}  // namespace

}  // namespace games
