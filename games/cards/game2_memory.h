#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio.h"
#include "engine/backend.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "games/cards/memory_art.h"

namespace engine {
class Button;
class Object;
class RawImage;
}  // namespace engine

namespace games {

// The memory game: twelve face-down cards, six pairs. Two cards turned per
// try; a pair stays open, a wrong pair shakes and turns back.
class Game2_Memory : public engine::Component {
  public:
    static constexpr int kCards = 12;
    static constexpr int kPairs = 6;
    static constexpr int kPictures = memory_art::kPictures;

    std::vector<std::shared_ptr<engine::Texture>> texturasCartas;
    std::array<engine::RawImage*, kCards> arrayCartas{};
    std::array<engine::RawImage*, kCards> arrayTapas{};
    std::array<engine::Button*, kCards> arrayButtons{};
    std::vector<int> arrayTotalCartes;  // picture of each pair
    std::vector<int> arrayParelles;     // pair of each card
    engine::Object* WinLayer = nullptr;

    bool STOP_GAME = false;
    int ACIERTOS = 0;
    int numTouch = 0;
    std::array<int, 2> posTouch{-1, -1};
    std::array<int, 2> posTapa{-1, -1};

    engine::Clip soundTouchCarta;
    engine::Clip soundAcierto;
    engine::Clip soundFallo;
    engine::AudioSource* audioSrc = nullptr;

    // Bound to card button numCarta (1 to 12).
    void onClickCarta(int numCarta);

    engine::Routine animacionAcierto(float time);
    engine::Routine animacionFallo(float time);
    engine::Routine resumeGame(float time);
    engine::Routine openWinLayer(float time);

  protected:
    void start() override;

  private:
    void deal();
    void enableCard(int k, bool enabled);
};

}  // namespace games
