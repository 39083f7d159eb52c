/*
 * Runs a goose board race as a chain of timed steps: a die is offered, tirarDado takes its value,
 * a repeating call walks the token square by square, and the kind of the last square decides
 * whether the turn passes, the same player throws again or the game is won. Moves and
 * announcements look up the current player through turno, so the turn must not change while a
 * glide is running. throwAwaited_ lets one value through for each die offered, and jugadorActivo
 * lets lateUpdate steer the camera from the throw until the overview returns. start has to run
 * first, since it fills the texts, colours and panel names used later.
 */
#include "games/goose/gm.h"

#include <algorithm>
#include <cmath>

#include "app/activity.h"
#include "app/game_helper.h"
#include "app/number_voices.h"
#include "app/session_state.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/ui_graphics.h"
#include "engine/world.h"
#include "games/goose/dice_swipe_control.h"

namespace games {

GM* GM::instance = nullptr;
int GM::_nJugadores = 0;
const app::SessionState kSession(GM::_nJugadores);

namespace {

using goose_art::Kind;

constexpr float kCameraHeight = 2.5f;
constexpr float kPlayFieldOfView = 30;
// Must stay longer than kGlide, so that one step's glide is over before the next one starts.
constexpr float kStep = 0.5f;   // between steps of a move
constexpr float kGlide = 0.3f;  // one step's glide
constexpr float kJump = 0.5f;
constexpr float kJumpDelay = 1;
constexpr float kThrowAgain = 3.5f;
constexpr float kWinLayerDelay = 7;

// Jump targets.
constexpr int kFirstBridgeTo = 11, kSecondBridgeTo = 5, kFirstDieTo = 52, kSecondDieTo = 25,
              kMazeTo = 30, kDeathTo = 0;

// Each set is indexed by idioma: English, Spanish, Portuguese. The texts that start with a space
// follow the token's name, which anunciar puts in front.
const GM::Texts kFaltan = {"LEFT", "FALTAN", "FALTAN"};
const GM::Texts kQuedan = {"REMAIN", "QUEDAN", "TOTAL"};
const GM::Texts kHaGanado = {"Won the player ", "¡Ha ganado el jugador ", "Ele ganhou o jogador "};
const GM::Texts kTirarElDado = {" throws the dice", " tira el dado", " rolar os dados"};
const GM::Texts kPierdeTurno = {" loses his turn", " pierde el turno", " perde a sua vez"};
const GM::Texts kVuelveTirar = {" throws the dice again", " vuelve a tirar el dado",
                                " rolar novamente o dado"};
// "P" and the slot number.
constexpr std::array<const char*, GM::kPlayers> kEnglishNames = {"P1", "P2", "P3", "P4"};

Kind kindOf(const engine::Object* square) {
    // A missing square or an unknown name counts as a plain square, so the move ends and the turn
    // passes. The index found is cast straight to Kind, which is why kKindNames must keep the
    // order of the enum.
    if (square)
        for (int k = 0; k < goose_art::kKindCount; ++k)
            if (square->name == goose_art::kKindNames[k]) return Kind(k);
    return Kind::Ficha;
}

engine::Color colour(goose_art::Rgb c) {
    return engine::Color::rgba8(c.r, c.g, c.b);
}

// A token's turn about the vertical axis, in degrees: where its forward axis points, seen from
// above.
float yawOf(const engine::Object& o) {
    // With x as the first argument of atan2, an axis along +z gives 0 and one along +x gives 90.
    engine::Vec3 f = o.rotation().rotate({0, 0, 1});
    return std::atan2(f.x, f.z) * 180.f / engine::kPi;
}

}  // namespace

void GM::awake() {
    if (!instance) instance = this;
}

void GM::onDestroy() {
    // A second GM never took the pointer in awake, so its end must not clear the first one's.
    if (instance == this) instance = nullptr;
}

bool GM::inPlay(int slot) const {
    // One child plays slot 0 against the computer in slot 1.
    return slot >= 0 && slot < (numeroJugadores == 1 ? 2 : numeroJugadores);
}

void GM::start() {
    idioma = app::GameHelper::languageIndex();
    if (idioma == 0)
        for (int i = 0; i < kPlayers; ++i)
            if (jugadores[i]) jugadores[i]->name = kEnglishNames[i];

    _faltan = kFaltan;
    _quedan = kQuedan;
    _haGanado = kHaGanado;
    _tirarElDado = kTirarElDado;
    _pierdeTurno = kPierdeTurno;
    _vuelveTirar = kVuelveTirar;
    if (audioSourceElement) audioSourceElement->loop = false;

    // The static count can be set before this object exists; from here on the game reads its own
    // copy, which is kept within 1 to kPlayers.
    numeroJugadores = _nJugadores;
    if (numeroJugadores < 1 || numeroJugadores > kPlayers) {
        world().log.info("GM: no player count chosen (" + std::to_string(_nJugadores) +
                         "), one player against the computer");
        numeroJugadores = 1;
    }
    amarillo = colour(goose_art::kPlayerColours[0]);
    verde = colour(goose_art::kPlayerColours[1]);
    rojo = colour(goose_art::kPlayerColours[2]);
    azul = colour(goose_art::kPlayerColours[3]);
    colores = {amarillo, verde, rojo, azul};

    // Reads the token's name, the texts and the colours, so it has to come after all three are set
    // above.
    anunciar(_tirarElDado[idioma]);

    // panel() finds a player's panel by these names, so they are needed before the loop below.
    for (int i = 0; i < kPlayers; ++i) nombreJugadores[i] = goose_art::kPanelNames[i];
    casilla_jugadores = {};
    turnos_espera = {};
    casillas_atras = {};

    ofrecerDado();

    for (int i = 0; i < kPlayers; ++i) {
        bool playing = inPlay(i);
        if (jugadores[i]) {
            if (playing && fichas[0])
                jugadores[i]->setPosition(fichas[0]->position());
            else if (!playing)
                jugadores[i]->setActive(false);
        }
        if (playing)
            setStatus(i, fichasOca[i]);
        else if (boxGUI[i])
            boxGUI[i]->setActive(false);
        if (engine::Object* p = panel(i)) {
            if (auto* caption = p->find("CASILLAS/Texto"))
                if (auto* t = caption->get<engine::Text>()) t->text = _faltan[idioma];
            // Slots not in play are hidden, their panels too.
            if (!playing) p->setActive(false);
        }
    }
    camaraDelante();
}

// --- Throws ---------------------------------------------------------------------------------

void GM::ofrecerDado() {
    // Set before the checks below, so a throw is accepted even when there is no die template or
    // spot to show one.
    throwAwaited_ = true;
    dadoCopia = nullptr;
    const auto& plantilla = dados[turno];
    if (!plantilla || !dieSpot) return;
    dadoCopia = &plantilla->copy(*dieSpot);
    // The tag is how MoveObject and MoveObjectWithDelay find the die and remove it once the token
    // moves.
    dadoCopia->tag = "Swipe";
}

void GM::tirarDado(int i) {
    if (!throwAwaited_) {
        world().log.info("GM: a throw of " + std::to_string(i) + " came while none was awaited");
        return;
    }
    // Checked before throwAwaited_ is cleared, so a bad value does not use up the throw and a good
    // one can still follow.
    if (i < 1 || i > 6) {
        world().log.warning("GM: a throw of " + std::to_string(i) + " is no die value");
        return;
    }
    throwAwaited_ = false;

    camaraAtras();
    // From now on lateUpdate keeps the camera over the moving token.
    jugadorActivo = true;

    if (canvasJuego)
        for (const char* name : {"Dado/Imagen", "Dado/Imagen2"})
            if (engine::Object* o = canvasJuego->find(name))
                if (auto* image = o->get<engine::Image>()) image->texture = dado[i];

    if (audioSourceElement) {
        audioSourceElement->clip = world().resources.sound(app::spokenNumber(idioma, i));
        audioSourceElement->volume = 1;
        audioSourceElement->play();
    }

    haciaAtras = false;
    int p = casilla_jugadores[turno];
    // A throw that reaches or passes the goal bounces back by the surplus; this is the square
    // where it ends. From 60, a 5 gives 124 - 65 = 59, while a 2 gives 62, the goal itself.
    if (p + i >= goose_art::kGoal) casillas_atras[turno] = 2 * goose_art::kGoal - (p + i);
    numero_dado = i;
    // The first step comes after kStep, not at once, so a 6 takes three seconds. moverFicha counts
    // numero_dado down and stops the repetition itself.
    invokeRepeating([this] { moverFicha(); }, kStep, kStep);
}

engine::Routine GM::tirarDadoCPU(float time) {
    // Callers start this for whoever is next; it ends here unless it is the computer's turn in the
    // one-player game.
    if (numeroJugadores != 1 || turno != 1) co_return;
    co_await engine::wait(time);
    if (DiceSwipeControl::Instance) DiceSwipeControl::Instance->lanzarDado();
}

void GM::cambiarCanvasAlLanzar() {
    if (engine::Object* box = announcementBox()) box->setActive(false);
}

// --- Moves ----------------------------------------------------------------------------------

void GM::moverFicha() {
    camaraAtras();
    int& p = casilla_jugadores[turno];
    // Standing on the goal with steps left turns the walk round. From 60 with a 5 the token goes
    // 61, 62, 61, 60, 59, and reaching casillas_atras clears the backward state.
    if (p == goose_art::kGoal) haciaAtras = true;
    if (p == goose_art::kGoal || haciaAtras) {
        --p;
        if (p == casillas_atras[turno]) {
            haciaAtras = false;
            casillas_atras[turno] = 0;
        }
    } else {
        ++p;
    }
    --numero_dado;

    engine::Object* t = token();
    engine::Object* square = fichas[std::clamp(p, 0, kSquares - 1)];
    // The square number has already changed; the glide only lets the picture catch up.
    if (t && square)
        startRoutine(MoveObject(t->localPosition(), square->localPosition(), t->localRotation,
                                square->localRotation, kGlide));
    if (numero_dado != 0) return;
    // Without this the repetition would go on, take numero_dado below zero and keep the token
    // walking.
    cancelInvokes();
    aplicarCasilla();
}

void GM::aplicarCasilla() {
    // Only the square where a throw ends is looked up here. Squares reached by a jump have no
    // effect of their own, otherwise the bridges at 5 and 11 would send the token back and forth
    // for good.
    switch (kindOf(fichas[std::clamp(casilla_jugadores[turno], 0, kSquares - 1)])) {
        case Kind::Ficha:
            passTurn(1.5f);
            cambiarTexto(turno);
            break;
        case Kind::Oca:
            mostrar(animacionOca);
            sonar(SonidoOca);
            moverOca();
            cambiarTexto(turno);
            break;
        // Wins outright when a throw ends here. A token brought here by the goose before it, from
        // 53, just throws again with 4 squares to go.
        case Kind::UltimaOca: {
            mostrar(animacionOca);
            sonar(SonidoOca);
            engine::Object* t = token();
            engine::Object* goal = fichas[goose_art::kGoal];
            if (t && goal)
                startRoutine(MoveObjectWithDelay(t->localPosition(), goal->localPosition(),
                                                 t->localRotation, goal->localRotation, kJump));
            colocarCasilla(goose_art::kGoal);
            // The 3 seconds leave time for the delayed jump to the goal. No turn change or new die
            // is started, so the race stops with turno still on the winner.
            startRoutine(ganarJuegoFicha(3));
            break;
        }
        case Kind::PrimerPuente:
            jump(kFirstBridgeTo, animacionPuente, SonidoPuente);
            break;
        case Kind::SegundoPuente:
            jump(kSecondBridgeTo, animacionPuente, SonidoPuente);
            break;
        case Kind::PrimerDado:
            jump(kFirstDieTo, animacionDados, SonidoDado);
            break;
        case Kind::SegundoDado:
            jump(kSecondDieTo, animacionDados, SonidoDado);
            break;
        // Square 30 is a well, but arriving by this jump costs no turns.
        case Kind::Laberinto:
            jump(kMazeTo, animacionLaberinto, SonidoPosada);
            break;
        case Kind::Muerte:
            jump(kDeathTo, animacionMuerte, SonidoMuerte);
            break;
        case Kind::Posada:
            loseTurns(1, fichasPosada[turno], animacionPosada, 5.5f);
            break;
        case Kind::Pozo:
            loseTurns(2, fichasPozo[turno], animacionPozo, 5.5f);
            break;
        case Kind::Carcel:
            loseTurns(3, fichasCarcel[turno], animacionCarcel, 6);
            break;
        // Reached only by an exact throw, since a larger one bounces back off the goal.
        case Kind::Fin:
            startRoutine(ganarJuegoFicha(0));
            break;
    }
}

void GM::jump(int square, const std::shared_ptr<const Plantilla>& animation,
              const engine::Clip& sound) {
    mostrar(animation);
    sonar(sound);
    // Has to come before cambiarTexto, which works out the squares left from the new position.
    moverCasilla(square);
    cambiarTexto(turno);
}

void GM::loseTurns(int turns, const Picture& status,
                   const std::shared_ptr<const Plantilla>& animation, float wait) {
    // The turns are only noted here; pantallaCompleta takes one off each time this player's turn
    // comes round.
    turnos_espera[turno] = turns;
    setStatus(turno, status);
    mostrar(animation);
    sonar(SonidoPosada);
    textoEspera(turno);
    passTurn(wait);
}

// The turn change is started first, so that it has taken effect when the announcement reads the
// turn: routines due together resume in the order they were started.
void GM::passTurn(float wait) {
    startRoutine(cambiarTurnoWithDelay(wait));
    startRoutine(pantallaCompleta(wait));
}

void GM::moverOca() {
    // Starts one square on so that a goose does not find itself: 4 leads to 8, and 53 to the last
    // goose at 58.
    for (int k = casilla_jugadores[turno] + 1; k < kSquares; ++k) {
        Kind kind = kindOf(fichas[k]);
        if (kind == Kind::Oca || kind == Kind::UltimaOca) {
            moverCasilla(k);
            return;
        }
    }
    // A board without a goose further on: the move just ends.
    passTurn(1.5f);
}

void GM::moverCasilla(int i) {
    if (i < 0 || i >= kSquares) return;
    engine::Object* t = token();
    if (t && fichas[i])
        startRoutine(MoveObjectWithDelay(t->localPosition(), fichas[i]->localPosition(),
                                         t->localRotation, fichas[i]->localRotation, kJump));
    // The position changes at once, although the token sets off only after kJumpDelay.
    colocarCasilla(i);
    startRoutine(pantallaCompletaVolverATirar(kThrowAgain));
}

void GM::colocarCasilla(int i) {
    if (i >= 0 && i < kSquares) casilla_jugadores[turno] = i;
}

engine::Routine GM::MoveObject(engine::Vec3 source, engine::Vec3 target, engine::Quat sourceRot,
                               engine::Quat targetRot, float overTime) {
    eliminarCopias("Swipe");
    const double startTime = world().time.time;
    if (audioSourceMoverficha) audioSourceMoverficha->play();
    while (!glide(source, target, sourceRot, targetRot, startTime, overTime))
        co_await engine::nextFrame();
}

engine::Routine GM::MoveObjectWithDelay(engine::Vec3 source, engine::Vec3 target,
                                        engine::Quat sourceRot, engine::Quat targetRot,
                                        float overTime) {
    co_await engine::wait(kJumpDelay);
    eliminarCopias("Swipe");
    // Read after the wait. Taken before it, one second would already have passed and a half-second
    // jump would be over on its first frame.
    const double startTime = world().time.time;
    while (!glide(source, target, sourceRot, targetRot, startTime, overTime))
        co_await engine::nextFrame();
}

// Squares and tokens share the board's space, so a board that the layout moves mid-glide keeps
// its tokens on their squares.
bool GM::glide(engine::Vec3 source, engine::Vec3 target, engine::Quat sourceRot,
               engine::Quat targetRot, double startTime, float overTime) {
    engine::Object* t = token();
    const double now = world().time.time;
    // A duration of zero or less ends at once, which also keeps the division below from having a
    // zero divisor. 0.1 seconds into a 0.3 second glide, f is about 0.33.
    const bool done = overTime <= 0 || now >= startTime + overTime;
    const float f = done ? 1.f : std::clamp(float((now - startTime) / overTime), 0.f, 1.f);
    // With no token there is nothing to place, but the time still runs out, so the calling routine
    // ends.
    if (t) {
        t->setLocalPosition(done ? target : lerp(source, target, f));
        t->localRotation = done ? targetRot : nlerp(sourceRot, targetRot, f);
    }
    return done;
}

// --- Turns and announcements ----------------------------------------------------------------

engine::Routine GM::cambiarTurnoWithDelay(float time) {
    co_await engine::wait(time);
    // One player alternates between slots 0 and 1; otherwise the turn wraps after the last slot,
    // so three players go 0, 1, 2, 0.
    if (numeroJugadores == 1)
        turno = turno != 1 ? 1 : 0;
    else
        turno = turno == numeroJugadores - 1 ? 0 : turno + 1;
}

engine::Routine GM::pantallaCompleta(float time) {
    co_await engine::wait(time);
    if (engine::Object* box = announcementBox()) box->setActive(true);
    camaraDelante();

    // Puts the current token above the others, so it stays visible when several share a square.
    for (engine::Object* j : jugadores)
        if (engine::Object* imagen = j ? j->find("Imagen") : nullptr)
            if (auto* sprite = imagen->get<engine::SpriteRenderer>()) sprite->sortingOrder = 1;
    if (engine::Object* imagen = token() ? token()->find("Imagen") : nullptr)
        if (auto* sprite = imagen->get<engine::SpriteRenderer>()) sprite->sortingOrder = 2;

    // The lost turn is announced for 1.5 seconds while the turn itself moves on at once, so the
    // next pantallaCompleta already reads the following player. If that one must wait too, the
    // same happens again until somebody can throw.
    if (turnos_espera[turno] > 0) {
        anunciar(_pierdeTurno[idioma]);
        --turnos_espera[turno];
        textoEspera(turno);
        startRoutine(cambiarTurnoWithDelay(0));
        startRoutine(pantallaCompleta(1.5f));
    } else {
        cambiarTexto(turno);
        // Its one-second wait lets ofrecerDado below put out the die before the computer throws
        // it.
        startRoutine(tirarDadoCPU(1));
        setStatus(turno, fichasOca[turno]);
        anunciar(_tirarElDado[idioma]);
        ofrecerDado();
    }
    eliminarCopias("Copia");
    // Cleared in the same resume that set the overview camera; otherwise lateUpdate would pull the
    // camera back to the token.
    jugadorActivo = false;
}

engine::Routine GM::pantallaCompletaVolverATirar(float time) {
    // turno is left alone here, which is what gives the same player another throw.
    co_await engine::wait(time);
    camaraDelante();
    startRoutine(tirarDadoCPU(1));
    anunciar(_vuelveTirar[idioma]);
    if (engine::Object* box = announcementBox()) box->setActive(true);
    ofrecerDado();
    jugadorActivo = false;
}

void GM::anunciar(const std::string& text) {
    engine::Object* box = announcementBox();
    engine::Object* line = box ? box->find("TextoPantalla") : nullptr;
    auto* t = line ? line->get<engine::Text>() : nullptr;
    if (!t) return;
    t->text = (token() ? token()->name : std::string()) + text;
    t->color = colores[turno];
}

// --- Labels ---------------------------------------------------------------------------------

engine::Object* GM::panel(int jugador) const {
    if (!canvasFichas || jugador < 0 || jugador >= kPlayers) return nullptr;
    return canvasFichas->find(nombreJugadores[jugador]);
}

engine::Object* GM::announcementBox() const {
    return canvasFichas ? canvasFichas->find("ImagenFondo") : nullptr;
}

void GM::cambiarTexto(int jugador) {
    engine::Object* p = panel(jugador);
    engine::Object* count = p ? p->find("CASILLAS") : nullptr;
    if (!count) return;
    // Counts down to zero at the goal: on square 58 it shows 4.
    if (auto* t = count->get<engine::Text>())
        t->text = std::to_string(goose_art::kGoal - casilla_jugadores[jugador]);
    if (engine::Object* caption = count->find("Texto"))
        if (auto* t = caption->get<engine::Text>()) t->text = _faltan[idioma];
}

void GM::textoEspera(int jugador) {
    engine::Object* p = panel(jugador);
    engine::Object* count = p ? p->find("CASILLAS") : nullptr;
    if (!count) return;
    // Uses the same number field as cambiarTexto, so the caption has to change along with it.
    if (auto* t = count->get<engine::Text>()) t->text = std::to_string(turnos_espera[jugador]);
    if (engine::Object* caption = count->find("Texto"))
        if (auto* t = caption->get<engine::Text>()) t->text = _quedan[idioma];
}

void GM::setStatus(int jugador, const Picture& picture) {
    if (jugador < 0 || jugador >= kPlayers || !boxGUI[jugador]) return;
    if (auto* image = boxGUI[jugador]->get<engine::Image>()) image->texture = picture;
}

// --- Square animations and the win ----------------------------------------------------------

engine::Object* GM::mostrar(const std::shared_ptr<const Plantilla>& animation) {
    if (!animation || !gameCanvas) return nullptr;
    engine::Object& copy = animation->copy(*gameCanvas);
    // pantallaCompleta removes the pop-ups by this tag.
    copy.tag = "Copia";
    copy.setActive(true);
    return &copy;
}

void GM::sonar(const engine::Clip& clip) {
    if (!audioSourceElement) return;
    audioSourceElement->clip = clip;
    audioSourceElement->play();
}

void GM::eliminarCopias(std::string_view tag) {
    // Searches the whole world, so objects created elsewhere with the same tag go as well.
    for (engine::Object* o : world().findAllWithTag(tag)) o->destroy();
}

engine::Routine GM::ganarJuegoFicha(float time) {
    co_await engine::wait(time);
    engine::Object* copy = mostrar(animacionGanar);
    if (engine::Object* line = copy ? copy->find("Texto") : nullptr)
        if (auto* t = line->get<engine::Text>()) {
            // Slots count from 0 and players from 1, so slot 0 is announced as player 1.
            t->text = _haGanado[idioma] + std::to_string(turno + 1) + "!";
            t->color = colores[turno];
        }
    sonar(SonidoGanar);
    startRoutine(openWinLayer(kWinLayerDelay));
}

engine::Routine GM::openWinLayer(float time) {
    // The namespace is needed, as the bare name would find this method instead.
    return app::openWinLayer(WinLayer, time);
}

// --- Camera ---------------------------------------------------------------------------------

void GM::camaraDelante() {
    if (camara) {
        camara->object().setPosition({0, kCameraHeight, 0});
        camara->object().setRotation(engine::Quat::euler(90, 0, 0));
        camara->fieldOfView = overviewFieldOfView_;
    }
    if (canvasJuego) canvasJuego->setActive(false);
    if (canvasFichas) canvasFichas->setActive(true);
}

void GM::camaraAtras() {
    if (camara) camara->fieldOfView = kPlayFieldOfView;
    // The camera is not placed here; lateUpdate does that while jugadorActivo is set.
    eliminarCopias("Dice");
    if (canvasJuego) canvasJuego->setActive(true);
    if (canvasFichas) canvasFichas->setActive(false);
}

void GM::setOverviewFieldOfView(float degrees) {
    overviewFieldOfView_ = degrees;
    // An active canvasFichas means the overview is showing. In the play view the value is only
    // stored, and camaraDelante applies it on the way back.
    if (camara && canvasFichas && canvasFichas->activeSelf()) camara->fieldOfView = degrees;
}

void GM::lateUpdate() {
    if (!jugadorActivo || !camara || !token()) return;
    engine::Vec3 at = token()->position();
    camara->object().setPosition({at.x, kCameraHeight, at.z});
    // Looks straight down and turns with the token, so the view follows the path round its
    // corners.
    camara->object().setRotation(engine::Quat::euler(90, yawOf(*token()), 0));
}

}  // namespace games
