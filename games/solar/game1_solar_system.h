#pragma once

#include <array>
#include <string_view>

#include "engine/component.h"

namespace engine {
class Object;
class Slider;
class Text;
}  // namespace engine

// The solar system: the Sun and the eight planets turning by themselves, a slider for how fast
// time runs, and a 3D view or a 2D view from above.
namespace games {

class Game1_Solar_System : public engine::Component {
  public:
    static constexpr float kStartSpeed = 0.00203252f;
    // How fast time runs for every body (OrbitMotion reads it each frame).
    static float SOLAR_SYSTEM_SPEED;

    engine::Slider* mainSlider = nullptr;
    engine::Object* menu3D = nullptr;
    engine::Object* menu2D = nullptr;
    engine::Object* txtPlanetes = nullptr;  // nine labels, Sun to Neptune
    engine::Text* txtEscala = nullptr;
    engine::Text* txtSpeed = nullptr;
    engine::Text* txtShowScale = nullptr;

    static constexpr std::array<std::array<std::string_view, 9>, 3> _array_txt_planetes = {{
        {"Sun", "Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"},
        {"Sol", "Mercurio", "Venus", "Tierra", "Marte", "Júpiter", "Saturno", "Urano", "Neptuno"},
        {"Sol", "Mercúrio", "Vênus", "Terra", "Marte", "Júpiter", "Saturno", "Urano", "Netuno"},
    }};
    static constexpr std::array<std::string_view, 3> _array_txt_escala = {
        "Solar system to scale", "Sistema solar a escala", "Sistema solar em escala"};
    static constexpr std::array<std::string_view, 3> _array_txt_speed = {
        "simulation speed", "velocidad de simulación", "velocidade de simulação"};
    static constexpr std::array<std::string_view, 3> _array_txt_real_escale = {
        "show real scale", "mostrar escala real", "mostrar escala real"};

    void ChangeSpeedSimulation();
    void Show2DMode();
    void Show3DMode();

  protected:
    void start() override;
};

}  // namespace games
