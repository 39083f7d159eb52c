#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/touch_script.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace engine {
class AnimatedLine;
class Image;
class Object;
class SpriteRenderer;
}  // namespace engine

namespace games {

// A colour at 8 bits a channel, as the game compares colours.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(Color32, Color32) = default;

    static Color32 from(engine::Color c);
    engine::Color toColor() const;
};

// The chameleon game: balls of many colours fly across the screen and the child feeds the
// chameleon the balls of its own colour, which changes every 10 seconds. Right balls give life,
// wrong ones take a little; full life wins.
class Game6_Colors : public engine::Component {
  public:
    engine::Object* backgroundAnimation = nullptr;
    engine::AnimatedLine* AnimatedLine = nullptr;
    engine::Object* posInicialLinea = nullptr;
    engine::Object* WinLayer = nullptr;
    engine::Image* vidaCamaleon = nullptr;
    engine::SpriteRenderer* cameleon = nullptr;
    // Makes a ball under the scene's ball layer: a tinted sprite, a collider and its flight.
    std::function<engine::Object&()> ballTemplate;
    std::vector<Color32> arrayColores;
    int colAntCameleon = 0;
    int colCameleon = 0;
    int colAntBall = 0;
    int colBall = 0;
    float VIDA = 20;
    float VIDA_MIN = 0;
    float VIDA_MAX = 100;
    Color32 colorAnterior;
    Color32 colorNuevo;
    float smoothness = 0.02f;
    float duration = 1;
    bool _STOP_GAME = false;
    engine::AudioSource* audioSrc = nullptr;
    std::array<engine::Clip, 5> arraySonidoColores;
    engine::Clip sonidoLengua;
    engine::Clip sonidoComer;
    engine::Clip sonidoAcierto;
    engine::Clip sonidoFallo;
    engine::Clip sonidoCambioColor;

    static constexpr float kBallInterval = 0.7f;
    static constexpr float kColourInterval = 10;
    static constexpr float kBallLifetime = 15;

    // Touch hub handlers: the position is in screen pixels.
    void OnTouchBegin(const app::TouchRecord& evt);
    void OnTouchMove(const app::TouchRecord& evt);
    void OnTouchEnd(const app::TouchRecord& evt);

    void addBallColor();
    void changeCameleonColor();
    void updateVida();

    engine::Routine LerpColor();
    engine::Routine sonidoDelay(engine::Clip so, float time);
    engine::Routine MoveObject(engine::Object* ballGameObjetc, engine::Vec3 startPos,
                               engine::Vec3 endPos, float time);
    engine::Routine desactivateBackground(float time);
    engine::Routine openWinLayer(float time);

  protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

  private:
    // An index into arrayColores other than `previous` (any index when there is only one).
    int otherColour(int previous) const;
    bool won() const { return VIDA >= VIDA_MAX; }
};

}  // namespace games
