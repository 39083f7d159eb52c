#pragma once

#include <array>
#include <functional>
#include <vector>

#include "app/touch_script.h"
#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "games/drag/drag_art.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace games {

// What the counting, size and pattern games share: a piece taken with one finger through the
// touch hub follows it and is judged where it is let go (a rejected piece goes back to its home,
// where the set or the board's latest arrangement put it); a star lights for every finished set;
// the win screen opens after the last.
//
// Positions are compared on the board, the screen-space layer the pieces and their zones lie on,
// in its units: the board is scaled whole to the window, and on the screen it is designed for a
// unit is a pixel.
class DragAndReturn : public engine::Component {
  public:
    engine::Object* board = nullptr;
    bool _STOP_GAME = true;
    int ACIERTOS = 0;
    int ACIERTOS_WIN = 4;
    int POS_PIEZA_ACTUAL = -1;
    int fingerID = -1;
    // Each piece's home (on the board): where the set or the board's latest arrangement put it;
    // a rejected piece returns here.
    std::vector<engine::Vec3> piezas_pos_inicial;
    std::array<engine::Animator*, drag_art::kStars> animatorStars{};
    engine::Object* WinLayer = nullptr;
    engine::Clip soundEstrella;
    engine::Clip soundAcierto;
    engine::Clip soundFallo;
    engine::Clip soundWinIni;
    engine::AudioSource* audioSrc = nullptr;

    // Touch hub handlers: the position is in screen pixels, the world's units.
    void OnTouchBegin(const app::TouchRecord& eventData);
    void OnTouchMove(const app::TouchRecord& eventData);
    void OnTouchEnd(const app::TouchRecord& eventData);

    // Deals a round (a set or a level).
    virtual void loadGame() = 0;
    // Lights star ACIERTOS at once and plays its sound `time` seconds later.
    engine::Routine mostrarEstrella(float time);
    virtual engine::Routine openWinLayer(float time);

    // The board is laid out anew: `arrange` puts every part and piece where the new arrangement
    // has it. The pieces' homes become where that leaves them (a piece placed in a zone is hidden
    // and goes home too), and a held piece stays where its finger is.
    void rearrange(const std::function<void()>& arrange);

    // A point in the world, and an object's position, in the board's units.
    engine::Vec3 onBoard(engine::Vec3 world) const;
    engine::Vec3 onBoard(const engine::Object& o) const;
    // True when p lies in the box of this size centred on `centre`: the left and bottom edges
    // belong to it, the right and top edges do not.
    static bool inZone(engine::Vec3 p, engine::Vec3 centre, engine::Vec2 size);

  protected:
    void onEnable() override;
    void onDisable() override;

    // The pieces a finger can take, by index; a missing or inactive one takes no part.
    virtual int pieceCount() const = 0;
    virtual engine::Object* piece(int i) const = 0;
    // Each piece under a new touch is told, in index order; the last one is taken.
    virtual void onPieceTouched(int i) = 0;
    // The holding finger let piece i go at `at` (on the board) while play is open.
    virtual void onDrop(int i, engine::Vec3 at) = 0;

    // A round is done: its star lights, play stops, and the next round is dealt 2 s later or,
    // after the last, the finish plays and the win screen opens 3 s later.
    void finishRound();
    void recordStartPositions();
    void returnToStart(int i);

  private:
    // Where the held piece is in the world: where it was taken, then where its finger moved it.
    // The canvas moves when the device turns, and the board with it, so this keeps it there.
    engine::Vec3 heldAt_;
};

}  // namespace games
