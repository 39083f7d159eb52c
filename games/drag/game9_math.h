#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/backend.h"
#include "games/drag/drag_and_return.h"
#include "games/drag/math_art.h"

namespace engine {
class Text;
}

namespace games {

// Counting: four panels of pictures and ten number tiles that say their number when touched.
// The child drags to each panel the tile of its count; four answered panels win a star, and four
// stars the game.
class Game9_Math : public DragAndReturn {
  public:
    static constexpr int kTiles = math_art::kTiles;
    static constexpr int kPanels = math_art::kPanels;

    // Shuffled every set; entries 0 to 3 go to panels 0 to 3.
    std::vector<std::shared_ptr<engine::Texture>> arrayTexturas;
    std::array<engine::Object*, kTiles> piezas_mov{};  // tile k means k; image and BoxCollider2D
    std::array<engine::Object*, kPanels> arrayZonaResultados{};
    std::array<engine::Text*, kPanels> arrayTextResultados{};
    std::array<engine::Object*, kPanels> grid{};  // lays out the pictures created in it
    std::array<bool, kPanels> arrayAciertosPanel{};
    std::array<int, kPanels> arrayCantitats{};
    std::vector<int> arrayCantitatsPar{1, 2, 3, 4, 5, 6};                // sets 1 and 3
    std::vector<int> arrayCantitatsImpar{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};  // sets 2 and 4
    float _RADIO = 150;
    std::uint8_t TRANSPARENCIA = 150;
    std::array<engine::Animator*, kPanels> animatorPanels{};
    std::array<engine::Clip, kTiles> arraySonidoNumeros;

    // Deals a set.
    void loadGame() override;
    // Dims the tiles that answer no panel of this set.
    void ocultarNumeros();
    // Counts panel num's pictures aloud (bound to the panel's help button).
    void helpPanel(int num);
    engine::Routine animationHelp(float time, int num);

  protected:
    void start() override;
    int pieceCount() const override { return kTiles; }
    engine::Object* piece(int i) const override { return piezas_mov[i]; }
    void onPieceTouched(int i) override;
    void onDrop(int i, engine::Vec3 at) override;

  private:
    void finishSet();
};

}  // namespace games
