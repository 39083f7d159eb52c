#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio.h"
#include "engine/backend.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "engine/template.h"
#include "games/goose/goose_art.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace games {

// What a copy of one of the board's templates is made from: a picture and a colour.
struct Aspecto {
    std::shared_ptr<engine::Texture> picture;
    engine::Color color;
};
using Plantilla = engine::Template<Aspecto>;

// The goose board: one to four tokens race along 63 squares, a throw at a time; the square where
// a move ends decides what comes next. One child plays against the computer (green) in the
// one-player game. Runs the whole activity.
class GM : public engine::Component {
  public:
    static constexpr int kSquares = goose_art::kSquares;
    static constexpr int kPlayers = goose_art::kPlayers;
    static constexpr int kLanguages = 3;
    using Picture = std::shared_ptr<engine::Texture>;
    using Texts = std::array<std::string, kLanguages>;

    static GM* instance;
    // Chosen in the player menu; 0 until then.
    static int _nJugadores;

    // Scene.
    std::array<engine::Object*, kSquares> fichas{};
    std::array<engine::Object*, kPlayers> jugadores{};
    engine::Camera* camara = nullptr;
    engine::Object* canvasFichas = nullptr;
    engine::Object* canvasJuego = nullptr;
    engine::Object* gameCanvas = nullptr;
    std::array<engine::Object*, kPlayers> boxGUI{};
    std::array<Picture, kPlayers> fichasOca, fichasPosada, fichasPozo, fichasCarcel;
    std::array<std::shared_ptr<const Plantilla>, kPlayers> dados;
    engine::Object* dieSpot = nullptr;  // where the die offered is put
    std::array<Picture, 7> dado;        // by die value; 0 unused
    std::shared_ptr<const Plantilla> animacionOca, animacionDados, animacionPuente, animacionPozo,
        animacionCarcel, animacionLaberinto, animacionPosada, animacionMuerte, animacionGanar;
    engine::Clip SonidoDado, SonidoOca, SonidoPuente, SonidoMuerte, SonidoPosada, SonidoGanar;
    engine::AudioSource* audioSourceElement = nullptr;
    engine::AudioSource* audioSourceMoverficha = nullptr;
    engine::Object* WinLayer = nullptr;

    // Filled when the scene starts.
    int numeroJugadores = 1;
    int idioma = 0;
    engine::Color amarillo, verde, rojo, azul;
    std::array<engine::Color, kPlayers> colores;
    std::array<std::string, kPlayers> nombreJugadores;
    Texts _faltan, _quedan, _haGanado, _tirarElDado, _pierdeTurno, _vuelveTirar;

    // The race.
    int turno = 0;
    std::array<int, kPlayers> casilla_jugadores{};
    std::array<int, kPlayers> turnos_espera{};
    std::array<int, kPlayers> casillas_atras{};
    int numero_dado = 0;
    bool haciaAtras = false;
    bool jugadorActivo = false;
    engine::Object* dadoCopia = nullptr;

    // A throw of value i (1 to 6) for the current player; taken up only while a die is offered.
    void tirarDado(int i);
    void cambiarCanvasAlLanzar();
    void camaraAtras();
    void camaraDelante();
    // Where the overview's field of view is wider than the usual, so the board and the panels fit.
    void setOverviewFieldOfView(float degrees);
    bool throwAwaited() const { return throwAwaited_; }

    void moverFicha();
    void moverOca();
    void moverCasilla(int i);
    void colocarCasilla(int i);
    void cambiarTexto(int jugador);
    void textoEspera(int jugador);
    void eliminarCopias(std::string_view tag);

    // Token glides, in the board's space (the token's parent, which the squares share).
    engine::Routine MoveObject(engine::Vec3 source, engine::Vec3 target, engine::Quat sourceRot,
                               engine::Quat targetRot, float overTime);
    engine::Routine MoveObjectWithDelay(engine::Vec3 source, engine::Vec3 target,
                                        engine::Quat sourceRot, engine::Quat targetRot,
                                        float overTime);
    engine::Routine ganarJuegoFicha(float time);
    engine::Routine openWinLayer(float time);
    engine::Routine cambiarTurnoWithDelay(float time);
    engine::Routine pantallaCompleta(float time);
    engine::Routine pantallaCompletaVolverATirar(float time);
    engine::Routine tirarDadoCPU(float time);

  protected:
    void awake() override;
    void start() override;
    // The follow camera: after every other update of the frame, so it sees where the token went.
    void lateUpdate() override;
    void onDestroy() override;

  private:
    bool inPlay(int slot) const;
    void ofrecerDado();
    void aplicarCasilla();
    void jump(int square, const std::shared_ptr<const Plantilla>& animation,
              const engine::Clip& sound);
    void loseTurns(int turns, const Picture& status,
                   const std::shared_ptr<const Plantilla>& animation, float wait);
    void passTurn(float wait);
    // Places the current token where a glide started at startTime is now; true once it is over.
    bool glide(engine::Vec3 source, engine::Vec3 target, engine::Quat sourceRot,
               engine::Quat targetRot, double startTime, float overTime);
    engine::Object* mostrar(const std::shared_ptr<const Plantilla>& animation);
    void sonar(const engine::Clip& clip);
    void anunciar(const std::string& text);
    void setStatus(int jugador, const Picture& picture);
    engine::Object* panel(int jugador) const;
    engine::Object* token() const { return jugadores[turno]; }
    engine::Object* announcementBox() const;

    bool throwAwaited_ = false;
    float overviewFieldOfView_ = 64.5f;
};

}  // namespace games
