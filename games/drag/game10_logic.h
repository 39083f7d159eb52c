#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "app/touch_script.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "games/drag/logic_art.h"

namespace engine {
class Image;
class Object;
class RawImage;
}  // namespace engine

namespace games {

// The logic grid: the child copies a small picture of 10 x 10 coloured cells onto an empty grid,
// painting cells by touching and sliding. A check sweeps the cells and rates the copy; 50 points
// or more win and store the next of the 23 pictures for the next visit.
class Game10_Logic : public engine::Component {
  public:
    static constexpr int kCells = logic_art::kCells;
    static constexpr int NUM_LEVELS = logic_art::kLevels;
    // [level][cell]: the palette index of each cell of each picture.
    static constexpr const auto& LEVELS = logic_art::kLevelTable;
    using Color32 = logic_art::Rgba8;

    engine::Image* imgProgreso = nullptr;
    engine::Object* panelResultados = nullptr;  // children "Star1" to "Star3" and "Text"
    engine::Object* panelPintar = nullptr;      // 100 cells, each with a BoxCollider2D
    engine::Object* panelMuestra = nullptr;     // 100 cells
    engine::Object* panelAyuda = nullptr;       // 100 cells
    int SELECTED_COLOR = 0;
    std::vector<engine::RawImage*> arrayBtnColors;
    // A ring around each palette button, shown on the chosen one: faded alone it reads as off.
    std::vector<engine::Object*> arrayBtnRings;
    std::vector<Color32> arrayColors;
    int fingerID = -1;
    bool _STOP_GAME = false;
    bool _HELP_ACTIVE = false;
    engine::Object* WinLayer = nullptr;
    engine::Clip soundFallo;
    engine::Clip soundWinIni;
    engine::Clip soundCorrectStep;
    engine::Clip soundTouch;
    engine::AudioSource* audioSrc = nullptr;
    // Ratings by language (code - 1) and grade.
    static constexpr std::array<std::array<std::string_view, 4>, 3> notas = {{
        {"You can do it better", "Good", "Very good", "Perfect!"},
        {"Puedes hacerlo mejor", "Bien", "Muy bien", "Perfecto!"},
        {"Você pode fazer melhor", "Bem", "Muito Bem", "Perfeito!"},
    }};
    int LEVEL_ACTUAL = 0;

    // Touch hub handlers: position in screen pixels, used as a world position.
    void OnTouchBegin(const app::TouchRecord& eventData);
    void OnTouchMove(const app::TouchRecord& eventData);
    void OnTouchEnd(const app::TouchRecord& eventData);

    void changeColor(int numColor);
    void cargarAyuda();
    void corregirPanel();
    void cargarPantalla();
    // Writes the painted grid to the debug log: the palette indices of each cell's colour.
    void imprimirPanel();
    // +1 for each painted cell that matches the picture, -1.5 for each other.
    float calcularPuntuacionPanel();

    engine::Routine animationCorregir(float time);
    engine::Routine openWinLayer(float time);
    engine::Routine cerrarPanelResultados(float time);

    // A colour in 8-bit channels: clamped to 0..1, times 255, to the nearest (halves to even).
    static Color32 toColor32(engine::Color c);

  protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

  private:
    // Paints every painted cell under the point; false when there is none.
    bool paintAt(engine::Vec2 position);
    void showStar(std::string_view name);
};

}  // namespace games
