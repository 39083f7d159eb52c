#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/backend.h"
#include "games/drag/drag_and_return.h"
#include "games/drag/size_order_art.h"

namespace games {

// Size ordering: five copies of one picture in five sizes lie in a row; the child drags each
// onto the dark silhouette of its size, which then shows in colour. Five placed copies win a
// star, and four stars the game; every set shows the next picture and the other layout.
class Game11_SizeOrder : public DragAndReturn {
  public:
    static constexpr int kSizes = size_order_art::kSizes;
    using Pieces = std::array<engine::Object*, kSizes>;

    // Shuffled once when the scene starts; set k (from 0) shows entry k.
    std::vector<std::shared_ptr<engine::Texture>> arrayTexturas;
    Pieces piezas_mov{};  // the copies: image and BoxCollider2D, on the board
    engine::Object* mod1 = nullptr;
    engine::Object* mod2 = nullptr;
    engine::Object* mod1Help = nullptr;
    engine::Object* mod2Help = nullptr;
    // The targets of each layout, each scaled to one of arraySize, and their help images.
    Pieces piezas_mod1{};
    Pieces piezas_mod2{};
    Pieces piezas_mod1_help{};
    Pieces piezas_mod2_help{};
    Pieces piezas{};
    Pieces piezas_help{};
    std::vector<float> arraySize{0.5f, 0.75f, 1.0f, 1.25f, 1.35f};  // shuffled every set
    std::array<bool, kSizes> arrayAciertos{};
    float _RADIO = 200;
    engine::Clip soundTouch;
    // The row's height, on the board.
    float pos_y_init = 0;

    // Deals a set.
    void loadGame() override;
    // Puts the copies side by side in their row, from the left edge of the screen, each as wide
    // as its size makes it.
    void layRow();
    // Swaps silhouette and help image of every target not yet filled (the help button).
    void onclickHelp();
    static bool V3Equal(engine::Vec3 a, engine::Vec3 b);

  protected:
    void start() override;
    int pieceCount() const override { return kSizes; }
    engine::Object* piece(int i) const override { return piezas_mov[i]; }
    void onPieceTouched(int i) override;
    void onDrop(int i, engine::Vec3 at) override;

  private:
    void finishSet();
};

}  // namespace games
