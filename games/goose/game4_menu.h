#pragma once

#include "engine/component.h"

namespace games {

// Before the goose board: how many play, one child against the computer or two to four children
// sharing the device.
class Game4_Menu : public engine::Component {
  public:
    // The captions of the buttons "1J" to "4J" for language index i (0 English, 1 Spanish,
    // 2 Portuguese); any other index leaves them as they are.
    void cargarIdioma(int i);
    void cargarJuegoOca(int numeroJugadores);

  protected:
    void start() override;
};

}  // namespace games
