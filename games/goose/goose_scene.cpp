#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "app/canvas_layout.h"
#include "app/exit.h"
#include "app/game_helper.h"
#include "app/scenes.h"
#include "app/ui_build.h"
#include "app/win_layer.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/math.h"
#include "engine/render.h"
#include "engine/world.h"
#include "games/goose/dice_swipe_control.h"
#include "games/goose/die_board.h"
#include "games/goose/gm.h"
#include "games/goose/goose_art.h"

namespace games {

namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
namespace art = goose_art;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kCameraHeight = 2.5f;  // above the board, where GM puts the camera
constexpr float kLift = 0.01f;         // tokens stand just above the board's picture
constexpr Color kSky = {0.56f, 0.82f, 0.47f, 1};
constexpr Color kInk = {0.23f, 0.18f, 0.31f, 1};

// The tokens' names in Spanish and Portuguese (in English GM names them P1 to P4).
constexpr std::array<std::array<const char*, art::kPlayers>, 3> kTokenNames = {{
    {"P1", "P2", "P3", "P4"},
    {"Amarillo", "Verde", "Rojo", "Azul"},
    {"Amarelo", "Verde", "Vermelho", "Azul"},
}};

Color colour(art::Rgb c) {
    return Color::rgba8(c.r, c.g, c.b);
}

// The sizes of the overview's parts in canvas units.
constexpr float kPad = 16;
constexpr Vec2 kPanel{art::kPanelWidth, art::kPanelHeight};
constexpr Vec2 kBox{art::kBoxWidth, art::kBoxHeight};
constexpr float kDie = 150;
// The announcement: the box with the die beside it. The die camera's view is drawn under every
// canvas, so nothing of the box may cover the die.
constexpr float kDieGap = 12;
constexpr Vec2 kAnnouncement{kBox.x + kDieGap + kDie, kDie};
constexpr float kBoardAspect = art::kBoardWidth / art::kBoardDepth;
// Top left corner kept clear for the exit button.
constexpr float kExitBand = 133;

// Lays out the overview for the window: the announcement along the top, the board under it with
// the four panels at its sides or below it, whichever leaves the bigger board. The overview camera
// looks at the middle of the screen from a fixed place, so the board is moved to where it shows in
// the room left, and the field of view is set so it fills that room.
class OverviewLayout : public app::CanvasLayout {
  public:
    GM* gm = nullptr;
    Object* board = nullptr;
    // The announcement box and the die spot over its right end, moved and scaled together.
    Object* box = nullptr;
    Object* die = nullptr;
    std::array<Object*, art::kPlayers> panels{};

  protected:
    void layout(Vec2 canvas) override {
        // The announcement: centred at the top, or under the exit button when that leaves more.
        const float besideExit = canvas.x - 2 * kExitBand - 4;
        const float belowExit = canvas.x - 2 * kPad;
        const bool under = besideExit < 0.7f * std::min(belowExit, kAnnouncement.x);
        const float scale = std::min(1.f, (under ? belowExit : besideExit) / kAnnouncement.x);
        const float top = under ? kExitBand : kPad;
        const float height = kAnnouncement.y * scale;
        const float y = std::round(canvas.y / 2 - top - height / 2);
        place(box, {-(kDieGap + kDie) / 2 * scale, y}, scale);
        place(die, {(kBox.x + kDieGap) / 2 * scale, y}, scale);

        const float below = canvas.y / 2 - top - height - kPad;  // the board's room ends here
        // Panels smaller than 0.6 are hard to read: only the narrowest screens get them.
        Arrangement best{};
        for (float p : {1.f, 0.85f, 0.7f, 0.6f, 0.5f, 0.4f}) {
            if (p < 0.6f && best.board > 0) break;
            for (bool sides : {true, false}) {
                Arrangement a = arrange(canvas, below, p, sides);
                if (a.board > best.board + 1) best = a;
            }
        }
        for (int i = 0; i < art::kPlayers; ++i) place(panels[i], best.panel[i], best.panelScale);
        if (best.board <= 0) return;
        // World units per canvas unit at the board, where the board is best.board high.
        const float unit = art::kBoardDepth / best.board;
        if (board) board->setPosition({0, 0, best.centre * unit});
        if (gm) {
            const float seen = canvas.y * unit;
            gm->setOverviewFieldOfView(2 * std::atan(seen / 2 / kCameraHeight) * 180 / kPi);
        }
    }

  private:
    static void place(Object* o, Vec2 at, float scale) {
        if (!o) return;
        o->rect()->anchoredPosition = at;
        o->localScale = {scale, scale, 1};
    }

    struct Arrangement {
        float board = 0;   // the board's height on screen
        float centre = 0;  // and its centre's height above the screen's
        float panelScale = 1;
        std::array<Vec2, art::kPlayers> panel{};
    };

    // Panels two on each side of the board, or two by two under it; the board takes the room
    // from the bottom (or the panels) up to `roof`.
    static Arrangement arrange(Vec2 canvas, float roof, float p, bool sides) {
        Arrangement a;
        a.panelScale = p;
        const Vec2 panel = kPanel * p;
        float floor = -canvas.y / 2 + kPad;
        float width = canvas.x - 2 * kPad;
        if (sides) {
            width -= 2 * (panel.x + kPad);
        } else {
            if (2 * panel.x + 3 * kPad > canvas.x) return {};
            floor += 2 * panel.y + 2 * kPad;
        }
        a.board = std::max(0.f, std::min(roof - floor, width / kBoardAspect));
        a.centre = std::round((roof + floor) / 2);
        if (sides) {
            const float x = canvas.x / 2 - kPad - panel.x / 2;
            const float y = (panel.y + kPad) / 2;
            a.panel = {
                {{-x, a.centre + y}, {-x, a.centre - y}, {x, a.centre + y}, {x, a.centre - y}}};
        } else {
            const float x = (panel.x + kPad) / 2;
            const float y0 = -canvas.y / 2 + kPad + panel.y / 2;
            const float y1 = y0 + panel.y + kPad;
            a.panel = {{{-x, y1}, {x, y1}, {-x, y0}, {x, y0}}};
        }
        return a;
    }
};

// Draws the board from the overview's picture while that has pixels enough for the board's size
// on screen, and from the full picture once the camera comes closer. The full one starts
// loading after the first frame, which does without it.
class BoardPicture : public engine::Component {
  public:
    engine::Camera* camera = nullptr;
    std::shared_ptr<engine::Texture> overview;

  protected:
    void start() override { startRoutine(loadFull()); }

    void lateUpdate() override {
        auto* sprite = get<engine::SpriteRenderer>();
        if (!sprite || !camera) return;
        const Vec2 screen = world().device.screenSize;
        const float half = sprite->size.y / 2;
        const Vec3 top = camera->worldToScreenPoint(object().transformPoint({0, half, 0}), screen);
        const Vec3 bottom =
            camera->worldToScreenPoint(object().transformPoint({0, -half, 0}), screen);
        const float drawn = std::hypot(top.x - bottom.x, top.y - bottom.y);
        const bool close = !overview || drawn > float(overview->height);
        if (close && !full_) full_ = world().resources.texture(art::kBoard);
        sprite->texture = close && full_ ? full_ : overview;
    }

  private:
    engine::Routine loadFull() {
        co_await engine::nextFrame();
        if (!full_) full_ = world().resources.texture(art::kBoard);
    }

    std::shared_ptr<engine::Texture> full_;
};

// A square's picture pops up, stays, and shrinks away so the jump that follows is seen.
engine::AnimationState popUp() {
    constexpr float kIn = 0.35f, kStay = 2.2f, kOut = 0.3f;
    return {kIn + kStay + kOut, false, [](Object& o, float t) {
                float s = t < kIn ? engine::smoothStep(t / kIn) *
                                        (1 + 0.15f * engine::sine(kPi * t / kIn))
                          : t < kIn + kStay ? 1 + 0.04f * engine::sine(2 * kPi * (t - kIn))
                                            : 1 - engine::smoothStep((t - kIn - kStay) / kOut);
                o.localScale = {s, s, 1};
            }};
}

// The win announcement comes in and keeps beating.
engine::AnimationState cheer() {
    return {1.2f, true, [](Object& o, float t) {
                float s = 1 + 0.06f * engine::sine(2 * kPi * t / 1.2f);
                o.localScale = {s, s, 1};
            }};
}

std::shared_ptr<const Plantilla> squareAnimation(engine::World& world, art::Show show) {
    return std::make_shared<Plantilla>(
        Aspecto{world.resources.texture(art::show(show)), {}},
        [](Object& parent, const Aspecto& a) -> Object& {
            const Vec2 room = parent.rect() ? parent.rect()->size() : Vec2{1280, 720};
            const float side = std::min(float(art::kShowPixels), 0.6f * std::min(room.x, room.y));
            Object& o = app::ui::element(parent, "Animacion", {}, {side, side});
            auto& picture = o.add<engine::RawImage>();
            picture.texture = a.picture;
            picture.raycastTarget = false;
            auto& animator = o.add<engine::Animator>();
            animator.addState("Aparecer", popUp());
            animator.defaultState = "Aparecer";
            return o;
        });
}

std::shared_ptr<const Plantilla> winAnnouncement(engine::World& world) {
    return std::make_shared<Plantilla>(
        Aspecto{world.resources.texture(art::show(art::Show::Ganar)), {}},
        [](Object& parent, const Aspecto& a) -> Object& {
            const Vec2 room = parent.rect() ? parent.rect()->size() : Vec2{1280, 720};
            const float scale = std::min(1.f, (room.x - 2 * kPad) / kBox.x);
            Object& o = app::ui::element(parent, "Ganar", {}, {kBox.x, 420});
            o.localScale = {scale, scale, 1};
            Object& cup = app::ui::element(o, "Imagen", {0, 80}, {260, 260});
            app::ui::rawImage(cup, {}).texture = a.picture;
            cup.get<engine::RawImage>()->raycastTarget = false;
            Object& box = app::ui::element(o, "Caja", {0, -130}, kBox);
            app::ui::image(box, art::kBox).raycastTarget = false;
            Object& line = app::ui::element(o, "Texto", {0, -130}, {kBox.x - 40, kBox.y - 20});
            auto& text = app::ui::text(line, "", 60);
            text.bold = true;
            text.shrinkToFit = true;
            text.outline = {1, 1, 1, 1};
            text.raycastTarget = false;
            auto& animator = o.add<engine::Animator>();
            animator.addState("Ganar", cheer());
            animator.defaultState = "Ganar";
            return o;
        });
}

// The die offered to player i: the die hovering in the die camera's view, framed in the player's
// colour.
std::shared_ptr<const Plantilla> dieOffered(engine::World& world, int player,
                                            const die_board::DieBoard& dieBoard) {
    return std::make_shared<Plantilla>(
        Aspecto{world.resources.texture(art::kDieFrame), colour(art::kPlayerColours[player])},
        [dieBoard](Object& parent, const Aspecto& a) -> Object& {
            Object& o = app::ui::fill(parent, "DadoJugador");
            auto& die = o.add<DiceSwipeControl>();
            die.orignalDice = dieBoard.die;
            die.dicePlayCam = dieBoard.camera;
            die.diceCarrom = dieBoard.board;
            auto& frame = app::ui::image(app::ui::fill(o, "Marco"), {}, a.color);
            frame.texture = a.picture;
            frame.raycastTarget = false;
            return o;
        });
}

Object& buildBoard(engine::World& world, GM& game) {
    Object& camera = world.createRoot("Camara");
    auto& cam = camera.add<engine::Camera>();
    cam.background = kSky;
    cam.nearClip = 0.1f;
    cam.farClip = 20;
    game.camara = &cam;

    // The picture, the squares and the tokens move together when the layout places the board.
    Object& board = world.createRoot("Tablero");
    // A picture lying on the ground, its top towards +z; under the tokens by sorting order. The
    // camera always looks straight down on it, so one flat quad draws it exactly.
    Object& drawing = board.addChild("Dibujo");
    drawing.localRotation = engine::Quat::euler(90, 0, 0);
    auto& printed = drawing.add<engine::SpriteRenderer>();
    printed.texture = world.resources.texture(art::kBoardOverview);
    printed.size = {art::kBoardWidth, art::kBoardDepth};
    printed.sortingOrder = 0;
    auto& picture = drawing.add<BoardPicture>();
    picture.camera = &cam;
    picture.overview = printed.texture;

    Object& squares = board.addChild("Casillas");
    for (int k = 0; k < art::kSquares; ++k) {
        Object& square = squares.addChild(art::name(art::kSquareKinds[k]));
        const art::Point c = art::squareCentre(k);
        square.setLocalPosition({c.x, kLift, c.y});
        const art::Cell h = art::heading(k);
        square.localRotation =
            engine::Quat::euler(0, std::atan2(float(h.column), float(h.row)) * 180 / kPi, 0);
        game.fichas[k] = &square;
    }

    Object& tokens = board.addChild("Jugadores");
    const int language = app::GameHelper::languageIndex();
    for (int i = 0; i < art::kPlayers; ++i) {
        Object& token = tokens.addChild(kTokenNames[language][i]);
        token.setPosition(game.fichas[0]->position());
        token.localRotation = game.fichas[0]->localRotation;
        Object& picture = token.addChild("Imagen");
        // Lying on the board, its top the way the token faces.
        picture.localRotation = engine::Quat::euler(90, 0, 0);
        auto& sprite = picture.add<engine::SpriteRenderer>();
        sprite.texture = world.resources.texture(art::token(i));
        sprite.size = {art::kTokenSize, art::kTokenSize};
        sprite.sortingOrder = i == 0 ? 2 : 1;  // the first player's token on top
        game.jugadores[i] = &token;
    }
    return board;
}

void buildOverview(engine::World& world, GM& game, OverviewLayout& layout) {
    Object& canvas = app::ui::canvas(world, "CanvasFichas");
    game.canvasFichas = &canvas;
    for (int i = 0; i < art::kPlayers; ++i) {
        Object& panel = app::ui::element(canvas, art::kPanelNames[i], {}, kPanel);
        app::ui::image(panel, art::kPanel, colour(art::kPlayerColours[i])).raycastTarget = false;
        Object& status = app::ui::element(panel, "Estado", {-70, 0}, {118, 118});
        app::ui::image(status, {}).raycastTarget = false;
        game.boxGUI[i] = &status;
        game.fichasOca[i] = world.resources.texture(art::status(art::Status::Oca, i));
        game.fichasPosada[i] = world.resources.texture(art::status(art::Status::Posada, i));
        game.fichasPozo[i] = world.resources.texture(art::status(art::Status::Pozo, i));
        game.fichasCarcel[i] = world.resources.texture(art::status(art::Status::Carcel, i));

        // As tall as the outlined number's lines; the caption hangs from its centre.
        Object& count = app::ui::element(panel, "CASILLAS", {64, 18}, {136, 90});
        auto& number = app::ui::text(count, "62", 64, {1, 1, 1, 1});
        number.bold = true;
        number.outline = kInk;
        number.raycastTarget = false;
        Object& caption = app::ui::element(count, "Texto", {0, -56}, {136, 36});
        auto& label = app::ui::text(caption, "", 28, {1, 1, 1, 1});
        label.bold = true;
        label.outline = kInk;
        label.shrinkToFit = true;
        label.raycastTarget = false;
        layout.panels[i] = &panel;
    }

    Object& box = app::ui::element(canvas, "ImagenFondo", {}, kBox);
    app::ui::image(box, art::kBox).raycastTarget = false;
    Object& line = app::ui::element(box, "TextoPantalla", {}, {kBox.x - 60, kBox.y - 20});
    auto& text = app::ui::text(line, "", 54);
    text.bold = true;
    text.shrinkToFit = true;
    text.outline = {1, 1, 1, 1};
    text.raycastTarget = false;
    game.dieSpot = &app::ui::element(canvas, "Dado", {}, {kDie, kDie});
    layout.box = &box;
    layout.die = game.dieSpot;
}

void buildPlayScreen(engine::World& world, GM& game) {
    Object& canvas = app::ui::canvas(world, "CanvasJuego");
    game.canvasJuego = &canvas;
    Object& die = app::ui::element(canvas, "Dado", {-110, -110}, {170, 170}, {1, 1});
    app::ui::image(app::ui::element(die, "Imagen2", {8, -8}, {150, 150}), {}, {0, 0, 0, 0.35f})
        .raycastTarget = false;
    app::ui::image(app::ui::element(die, "Imagen", {}, {150, 150}), {}).raycastTarget = false;
    for (int v = 1; v <= 6; ++v) game.dado[v] = world.resources.texture(art::dieFace(v));
}

void buildGooseScene(engine::World& world) {
    Object& root = world.createRoot("GM");
    auto& game = root.add<GM>();

    Object& board = buildBoard(world, game);

    Object& sounds = world.createRoot("Sonidos");
    game.audioSourceElement = &sounds.add<engine::AudioSource>();
    Object& steps = world.createRoot("Pasos");
    game.audioSourceMoverficha = &steps.add<engine::AudioSource>();
    game.audioSourceMoverficha->clip = world.resources.sound(art::kSoundStep);
    game.SonidoDado = world.resources.sound(art::kSoundDado);
    game.SonidoOca = world.resources.sound(art::kSoundOca);
    game.SonidoPuente = world.resources.sound(art::kSoundPuente);
    game.SonidoMuerte = world.resources.sound(art::kSoundMuerte);
    game.SonidoPosada = world.resources.sound(art::kSoundPosada);
    game.SonidoGanar = world.resources.sound(art::kSoundGanar);

    buildPlayScreen(world, game);
    const die_board::DieBoard dieBoard = die_board::build(world);
    for (int i = 0; i < art::kPlayers; ++i) game.dados[i] = dieOffered(world, i, dieBoard);

    // Above both screens: the square animations, the win announcement and the exit button.
    Object& top = app::ui::canvas(world, "GameCanvas", 1);
    game.gameCanvas = &app::ui::fill(top, "Animaciones");
    auto& layout = top.add<OverviewLayout>();
    layout.gm = &game;
    layout.board = &board;
    buildOverview(world, game, layout);

    game.animacionOca = squareAnimation(world, art::Show::Oca);
    game.animacionDados = squareAnimation(world, art::Show::Dados);
    game.animacionPuente = squareAnimation(world, art::Show::Puente);
    game.animacionPozo = squareAnimation(world, art::Show::Pozo);
    game.animacionCarcel = squareAnimation(world, art::Show::Carcel);
    game.animacionLaberinto = squareAnimation(world, art::Show::Laberinto);
    game.animacionPosada = squareAnimation(world, art::Show::Posada);
    game.animacionMuerte = squareAnimation(world, art::Show::Muerte);
    game.animacionGanar = winAnnouncement(world);

    app::addExitButton(top);
    game.WinLayer = &app::addWinLayer(world);
}

const app::SceneSetup kScene("Game4_Oca", buildGooseScene);

}  // namespace

}  // namespace games
