#pragma once

#include <array>
#include <vector>

#include "app/touch_script.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "games/drag/puzzle_art.h"

namespace engine {
class Object;
class RawImage;
class Rect;
}  // namespace engine

namespace games {

// The nine-piece jigsaw: one piece starts in place, the child drags the other
// eight onto their own slots. Each visit plays the picture stored under
// "GAME8_PUZZLES"; finishing it stores the next one.
class Game8_Puzzle : public engine::Component {
  public:
    std::array<engine::RawImage*, 9> piezas_fijas{};  // slot i shows piece i+1
    std::array<engine::RawImage*, 8> piezas_mov{};    // loose pieces, each with a BoxCollider2D
    engine::RawImage* baseImage = nullptr;
    engine::RawImage* capaTipo = nullptr;
    std::array<bool, 9> piezas_ok{};
    // Entries 0 to 7 are dealt to the loose pieces, entry 8 starts in place.
    std::vector<int> arrayRandom{1, 2, 3, 4, 5, 6, 7, 8, 9};
    float _RADIO = 100;
    bool _STOP_GAME = true;
    int NUM_TOTAL_PUZZLES = puzzle_art::kPictures;
    int NUM_PUZZLE_ACTUAL = 1;
    int POS_PIEZA_ACTUAL = -1;
    int VALOR_PIEZA_ACTUAL = -1;
    int fingerID = -1;
    int TIPO = 1;
    engine::Clip soundWinIni;
    engine::Clip soundOK;
    engine::Clip soundTouch;
    engine::Clip soundAparecePieza;
    engine::AudioSource* audioSrc = nullptr;
    engine::Object* WinLayer = nullptr;
    // A missed drop is moved off the exit button, so that no piece hides under it.
    engine::Rect* exitButton = nullptr;
    // Slot centres in the board's units: [TIPO - 1][0 = x, 1 = y][slot].
    static constexpr const auto& arrayPosiciones = puzzle_art::kSlotCentres;
    static constexpr float kSlotScale = puzzle_art::kSlotScale;
    static constexpr float kLooseScale = puzzle_art::kLooseScale;

    // Touch hub handlers: position in screen pixels, used as a world position.
    void OnTouchBegin(const app::TouchRecord& eventData);
    void OnTouchMove(const app::TouchRecord& eventData);
    void OnTouchEnd(const app::TouchRecord& eventData);

    engine::Routine animAparecerPiezas();
    engine::Routine animAparecerPuzzle();
    engine::Routine openWinLayer(float time);

  protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

  private:
    // The loose piece drawn on top at a screen point, or -1.
    int pieceAt(engine::Vec2 position) const;
    void keepOffExitButton(engine::Object& pieza);
    void completePuzzle();
};

}  // namespace games
