/*
 * Lays a random road from the board's left column to its right one, lets touches uncover it and
 * plays out the end of the game. The start routine cargarPantalla walks the road and records it
 * twice: as a grid in ROAD for judging touches, and as an ordered list for the drive of the bus.
 * OnTouchBegin then takes covers off, counting road cells up to ROAD_SIZE and passing misses to
 * wrongCell. The flag _STOP_GAME shuts out touches while the board is being built and once the
 * game is decided. Children of both panels run down the columns, so a cell's index is row + column
 * * FIL.
 */
#include "games/path/game4_path.h"

#include <string>
#include <vector>

#include "app/activity.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/ui_graphics.h"
#include "engine/world.h"

namespace games {

namespace {

// The road tile of a cell by the step that entered it and the step that leaves it; -1 for the
// turns back, which cannot happen.
int roadTile(const std::string& entered, const std::string& left) {
    // The road steps only N, S or E. A cell entered by N was reached from below, so leaving it by
    // E needs a tile that joins the bottom and right edges: tile 1. The numbers must stay in step
    // with the order of the pictures.
    if (entered == left) return entered == "E" ? 3 : 0;
    if (entered == "N" && left == "E") return 1;
    if (entered == "E" && left == "S") return 2;
    if (entered == "S" && left == "E") return 4;
    if (entered == "E" && left == "N") return 5;
    return -1;
}

// The bus faces right at 0 degrees.
float busAngle(const std::string& direction) {
    if (direction == "N") return 90;
    if (direction == "S") return -90;
    return 0;
}

// Passes null through, so it can be wrapped around coverCell without a check in between.
engine::Object* cover(engine::Object* cell) {
    return cell ? cell->child(0) : nullptr;
}

}  // namespace

void Game4_Path::onEnable() {
    // The handlers are registered under this object's address, and onDisable needs the same key to
    // take them off.
    app::TouchScript::OnTouchBegin.add(this, [this](const auto& e) { OnTouchBegin(e); });
    app::TouchScript::OnTouchMove.add(this, [this](const auto& e) { OnTouchMove(e); });
    app::TouchScript::OnTouchEnd.add(this, [this](const auto& e) { OnTouchEnd(e); });
}

void Game4_Path::onDisable() {
    app::TouchScript::OnTouchBegin.remove(this);
    app::TouchScript::OnTouchMove.remove(this);
    app::TouchScript::OnTouchEnd.remove(this);
}

void Game4_Path::start() {
    // ROAD is still empty here, and OnTouchBegin would index into it. The flag stays up until the
    // routine has finished the board.
    _STOP_GAME = true;
    audioSrc = get<engine::AudioSource>();
    startRoutine(cargarPantalla());
}

engine::Object* Game4_Path::roadCell(int row, int column) const {
    return panelCarretera ? panelCarretera->child(std::size_t(child(row, column))) : nullptr;
}

engine::Object* Game4_Path::coverCell(int k) const {
    return panelTapa ? panelTapa->child(std::size_t(k)) : nullptr;
}

void Game4_Path::setTile(int row, int column, int index) {
    engine::Object* cell = roadCell(row, column);
    auto* image = cell ? cell->get<engine::RawImage>() : nullptr;
    // Index -1, from a turn roadTile does not know, and an index past the loaded pictures leave
    // the cell as it was.
    if (!image || index < 0 || index >= int(listImages.size())) return;
    image->texture = listImages[std::size_t(index)];
}

engine::Routine Game4_Path::cargarPantalla() {
    co_await engine::wait(0.05f);
    ROAD.assign(std::size_t(FIL), std::vector<int>(std::size_t(COL), 0));
    int row = engine::Random::range(0, FIL);
    int column = 0;
    const int startRow = row;
    ROAD[row][0] = 1;
    if (engine::Object* start = roadCell(row, 0); start && bus)
        bus->setLocalPosition(start->localPosition() + engine::Vec3{-kBeyondEnds, 0, 0});

    // A random walk over cells not yet visited. It never steps west, so the column to the right is
    // always untouched and E stays open until the last column: the road cannot trap itself.
    for (int step = 0;; ++step) {
        std::vector<std::string> open;
        if (row > 0 && ROAD[row - 1][column] == 0) open.push_back("N");
        if (row < FIL - 1 && ROAD[row + 1][column] == 0) open.push_back("S");
        if (column < COL - 1 && ROAD[row][column + 1] == 0) open.push_back("E");
        if (open.empty()) break;  // a board one column wide
        const std::string picked = open[std::size_t(engine::Random::range(0, int(open.size())))];
        // A cell's tile depends on its exit too, so it is set only now, before row and column move
        // on. The start counts as entered by E, the side where the bus waits: if the first step is
        // N, it gets roadTile("E", "N"), tile 5.
        setTile(row, column, roadTile(lastDirection, picked));
        if (picked == "N") --row;
        if (picked == "S") ++row;
        if (picked == "E") ++column;
        // Only cells stepped into are listed, not the start. On 13 columns a straight road gives
        // 12 entries. Both lists grow together, because the drive reads them by the same index.
        roadList.push_back({row, column});
        roadOrientation.push_back(picked);
        ROAD[row][column] = 1;
        lastDirection = picked;
        const bool finished = column == COL - 1;
        if (finished) {
            // The last column is reached by a step E and the school lies further east, so the
            // straight tile fits.
            setTile(row, column, 3);
            if (engine::Object* end = roadCell(row, column); end && school)
                school->setLocalPosition(end->localPosition() + engine::Vec3{kBeyondEnds, 0, 0});
        }
        // The start is uncovered for free, in line with its absence from roadList and so from
        // ROAD_SIZE.
        if (step == 0)
            if (engine::Object* c = cover(coverCell(child(startRow, 0)))) c->setActive(false);
        if (finished) break;
    }

    // The first entry is the cell right after the open start, the next one the child has to find.
    if (engine::Object* first = coverCell(child(roadList[0][0], roadList[0][1])))
        if (auto* hint = first->getInChildren<engine::Animator>(true)) hint->setEnabled(true);

    // Only a draw that misses the road uses up n, so pictures alternate between 7 and 8, 20 of
    // each. A cell may be drawn twice and then keeps the later picture. The limit on draws ends
    // the loop even if the road leaves no free cell.
    for (int n = kScenery, draw = 0; n > 0 && draw < kSceneryDraws; ++draw) {
        const int r = engine::Random::range(0, FIL);
        const int c = engine::Random::range(0, COL);
        if (ROAD[r][c] == 1) continue;
        setTile(r, c, n % 2 == 0 ? 7 : 8);
        --n;
    }

    ROAD_SIZE = int(roadList.size());
    _STOP_GAME = false;
}

void Game4_Path::OnTouchBegin(const app::TouchRecord& evt) {
    if (_STOP_GAME || !panelTapa) return;
    const engine::Vec3 point{evt.position.x, evt.position.y, 0};
    for (int k = 0; k < int(panelTapa->childCount()); ++k) {
        engine::Object* cell = coverCell(k);
        auto* collider = cell->get<engine::BoxCollider2D>();
        if (!collider || !collider->bounds().contains(point)) continue;
        engine::Object* c = cover(cell);
        // A cell already open counts neither as found nor as an error, so ROAD_TOUCH rises at most
        // once per cell.
        if (!c || !c->activeSelf()) return;
        c->setActive(false);
        // Undoes child(): with 8 rows, k = 19 gives row 3 and column 2, as 3 + 2 * 8 = 19. A child
        // beyond the last column is treated as a wrong cell.
        const int row = k % FIL, column = k / FIL;
        if (column < COL && ROAD[row][column] == 1) {
            ++ROAD_TOUCH;
            app::playOnce(audioSrc, soundAcierto);
            if (ROAD_TOUCH == ROAD_SIZE) {
                world().log.info("YOU WIN!!!! ");
                // Set before the routine starts, so taps during its waits cannot start it again.
                _STOP_GAME = true;
                app::playOnce(audioSrc, soundComplete);
                startRoutine(OpenWinLayer());
            }
        } else {
            wrongCell();
        }
        return;
    }
}

void Game4_Path::wrongCell() {
    app::playOnce(audioSrc, soundError);
    // With help on, a miss still opens the cell and sounds, but no longer counts towards losing.
    if (_HELP_ACTIVE) return;
    // ERRORS is read before it is raised, so the first miss shows marker 0 and the third, which
    // loses, marker 2.
    if (engine::Object* marker = listErrors ? listErrors->child(std::size_t(ERRORS)) : nullptr)
        if (auto* image = marker->get<engine::RawImage>()) image->color = {1, 1, 1, 1};
    ++ERRORS;
    if (ERRORS >= kErrorsToLose) {
        world().log.info("YOU LOSE!!!! ");
        _STOP_GAME = true;
        startRoutine(OpenLoseLayer());
    }
}

void Game4_Path::OnTouchMove(const app::TouchRecord&) {}

void Game4_Path::OnTouchEnd(const app::TouchRecord&) {}

// Works once per game, as the button hides itself. Earlier errors stay in ERRORS, but nothing adds
// to them any more, so the game can no longer be lost.
void Game4_Path::OnTouchHelp() {
    if (_STOP_GAME) return;
    if (btnHelp) btnHelp->setActive(false);
    app::playOnce(audioSrc, soundHelp);
    _HELP_ACTIVE = true;
    if (listErrors) listErrors->setActive(false);
}

engine::Routine Game4_Path::OpenWinLayer() {
    co_await engine::wait(1);
    const int cells = panelTapa ? int(panelTapa->childCount()) : 0;
    // Lifts the remaining covers one by one in column order. On 8 by 13 cells the 104 waits add up
    // to about 1.25 seconds.
    for (int k = 0; k < cells; ++k) {
        if (engine::Object* c = cover(coverCell(k))) c->setActive(false);
        co_await engine::wait(0.012f);
        app::playOnce(audioSrc, soundCorrectStep, 0.5f);
    }
    for (std::size_t i = 0; i < roadList.size(); ++i) {
        if (engine::Object* cell = roadCell(roadList[i][0], roadList[i][1]); cell && bus) {
            // The bus jumps from cell to cell, turned the way of the step that entered the cell.
            bus->setLocalPosition(cell->localPosition());
            bus->localRotation = engine::Quat::axisAngle({0, 0, 1}, busAngle(roadOrientation[i]));
        }
        co_await engine::wait(0.15f);
        app::playOnce(audioSrc, soundCorrectStep);
    }
    co_await engine::wait(0.5f);
    if (WinLayer) WinLayer->setActive(true);
}

engine::Routine Game4_Path::OpenLoseLayer() {
    co_await engine::wait(1);
    if (LoseLayer) LoseLayer->setActive(true);
}

void Game4_Path::ImprimirPanel() {
    for (const auto& row : ROAD) {
        std::string line = "[";
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c) line += ',';
            line += std::to_string(row[c]);
        }
        world().log.info(line + "]");
    }
}

}  // namespace games
