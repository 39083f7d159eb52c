#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/touch_script.h"
#include "engine/audio.h"
#include "engine/backend.h"
#include "engine/component.h"
#include "engine/routine.h"

namespace engine {
class Object;
}

namespace games {

// The path game: a hidden road runs across a board from the bus to the school. The child
// uncovers the road cell by cell; three wrong cells lose, the whole road wins and the bus drives
// to school. Help stops counting the wrong cells.
class Game4_Path : public engine::Component {
  public:
    engine::Object* bus = nullptr;
    engine::Object* school = nullptr;
    engine::Object* panelCarretera = nullptr;  // a raw image per cell, column by column
    engine::Object* panelTapa = nullptr;       // a collider and a cover per cell, column by column
    std::vector<std::shared_ptr<engine::Texture>> listImages;
    int FIL = 8;
    int COL = 13;
    std::string lastDirection = "E";
    std::vector<std::vector<int>> ROAD;  // [FIL][COL]: 1 on the road
    int ROAD_SIZE = 0;
    int ROAD_TOUCH = 0;
    std::vector<std::array<int, 2>> roadList;  // (row, column) in driving order
    std::vector<std::string> roadOrientation;  // the step that entered each cell of roadList
    bool _STOP_GAME = false;
    engine::Object* WinLayer = nullptr;
    engine::Object* LoseLayer = nullptr;
    int ERRORS = 0;
    engine::Object* listErrors = nullptr;
    bool _HELP_ACTIVE = false;
    engine::Object* btnHelp = nullptr;
    engine::Clip soundComplete;
    engine::Clip soundCorrectStep;
    engine::Clip soundAcierto;
    engine::Clip soundError;
    engine::Clip soundHelp;
    engine::AudioSource* audioSrc = nullptr;

    static constexpr float kBeyondEnds = 115;
    static constexpr int kScenery = 40;
    static constexpr int kSceneryDraws = 2000;
    static constexpr int kErrorsToLose = 3;

    // Touch hub handlers: the position is in screen pixels.
    void OnTouchBegin(const app::TouchRecord& evt);
    void OnTouchMove(const app::TouchRecord& evt);
    void OnTouchEnd(const app::TouchRecord& evt);
    void OnTouchHelp();

    engine::Routine cargarPantalla();
    engine::Routine OpenWinLayer();
    engine::Routine OpenLoseLayer();
    void ImprimirPanel();

  protected:
    void onEnable() override;
    void onDisable() override;
    void start() override;

  private:
    // Cell (row, column) of panel child k, and back.
    int child(int row, int column) const { return row + column * FIL; }
    engine::Object* roadCell(int row, int column) const;
    engine::Object* coverCell(int k) const;
    void setTile(int row, int column, int index);
    void wrongCell();
};

}  // namespace games
