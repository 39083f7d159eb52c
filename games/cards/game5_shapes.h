#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "games/cards/shapes_art.h"

namespace engine {
class Animator;
class Object;
class RawImage;
}  // namespace engine

namespace games {

// The shapes game: five shape cards under a black silhouette of one of them; the child taps the
// matching card. Each right answer lights one of six stars; the sixth opens the win screen.
class Game5_Shapes : public engine::Component {
  public:
    static constexpr int kCards = shapes_art::kCards;

    std::string path_image = shapes_art::kPathImage;
    bool _STOP_GAME = false;
    int ACIERTOS = 0;
    int ACIERTOS_WIN = 6;
    std::vector<int> arrayTotalCartes;  // picture numbers; the first five are on the cards
    int cartaSelected = 0;              // the card the silhouette shows
    engine::RawImage* cartaSeleccionada = nullptr;
    std::array<engine::RawImage*, kCards> cartes{};
    std::vector<engine::Animator*> animatorStars;
    engine::Animator* animatorCartaSelected = nullptr;
    engine::Object* WinLayer = nullptr;
    engine::Clip soundEstrella;
    engine::Clip soundAcierto;
    engine::Clip soundFallo;
    engine::AudioSource* audioSrc = nullptr;

    // Bound to card button numCarta (0 to 4).
    void clickCarta(int numCarta);

    engine::Routine cargarCartes(float time);
    engine::Routine mostrarEstrella(float time);
    engine::Routine openWinLayer(float time);

  protected:
    void start() override;
};

}  // namespace games
