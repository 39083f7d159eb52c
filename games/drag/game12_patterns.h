#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/backend.h"
#include "games/drag/drag_and_return.h"
#include "games/drag/patterns_art.h"

namespace games {

// Patterns: six pictures make a sequence with one place empty; the child drags the one of four
// candidates that completes it into the hole. Each level wins a star, four levels the visit; the
// 36 levels are walked in turn, and a visit starts where the last finished one stopped.
class Game12_Patterns : public DragAndReturn {
  public:
    static constexpr int kPlaces = 6;
    static constexpr int kCandidates = 4;
    using Textures = std::vector<std::shared_ptr<engine::Texture>>;

    static constexpr int TIPO_DADOS = 1;
    static constexpr int TIPO_OBJETOS = 2;
    static constexpr int TIPO_FLECHAS = 3;
    static constexpr int TIPO_ANIMALES = 4;
    static constexpr int TIPO_PEGATINAS = 5;
    static constexpr int TOTAL_LEVELS = 36;
    static constexpr const char* kProgressKey = "GAME12_PATTERNS";

    Textures arrayTexturasDados;  // entry k: the face for value k
    Textures arrayTexturasFlechas;
    Textures arrayTexturasObjetos;  // shuffled every level
    Textures arrayTexturasAnimales;
    Textures arrayTexturasPegatinas;
    std::array<engine::Object*, kPlaces> piezas_fondo{};
    std::array<engine::Object*, kCandidates> piezas_mov{};  // image and BoxCollider2D
    std::array<engine::Object*, kPlaces> piezas_pattern{};
    std::array<bool, kPlaces> posicionesRellenar{};
    std::array<bool, kPlaces> posicionesCorrectas{};
    int LEVEL = 0;
    // Columns 0 to 5: the values of the places; 6: the family; 7: the place to fill.
    std::array<std::array<int, 8>, TOTAL_LEVELS> pattern;
    std::vector<int> options{0, 1, 2, 3};  // the values the candidates show
    float _RADIO = 200;
    engine::Clip soundTouch;

    Game12_Patterns();

    // Sets up the current level.
    void loadGame() override;
    engine::Routine openWinLayer(float time) override;

  protected:
    void start() override;
    int pieceCount() const override { return kCandidates; }
    engine::Object* piece(int i) const override { return piezas_mov[i]; }
    void onPieceTouched(int i) override;
    void onDrop(int i, engine::Vec3 at) override;

  private:
    const Textures& family() const;
    bool platesHidden() const;  // dice and animals show without plates
    int answer() const;
    void finishLevel();
};

}  // namespace games
