/*
 * Drives one round of a drag-and-drop jigsaw, from dealing the pieces to storing the next picture.
 * The start step loads every slot and loose piece hidden, then a routine reveals the loose ones
 * and unlocks input by clearing _STOP_GAME. Touches then run as begin, move, end: begin claims a
 * piece and a finger, move follows that finger, and end either fills the slot or leaves the piece
 * on the board. POS_PIEZA_ACTUAL is -1 whenever no piece is held, and the three handlers rely on
 * it. The drop that fills the last slot locks input again and starts the closing routines.
 */
#include "games/drag/game8_puzzle.h"

#include <algorithm>
#include <string>

#include "app/activity.h"
#include "app/game_helper.h"
#include "app/play_area.h"
#include "engine/collider2d.h"
#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/world.h"

namespace games {

namespace {

constexpr engine::Color kShown{1, 1, 1, 1};
constexpr engine::Color kHidden{1, 1, 1, 0};
constexpr float kExitGap = 8;  // screen pixels between a moved piece and the exit button

// Loads a texture into the picture and sizes it (and its collider, if any) to the
// texture's pixel size times the given factor; a missing texture keeps the scene's size.
void loadPicture(engine::RawImage& picture, const std::string& path, float factor) {
    picture.texture = picture.world().resources.texture(path);
    if (!picture.texture) return;
    engine::Vec2 size{picture.texture->width * factor, picture.texture->height * factor};
    if (engine::Rect* r = picture.rect()) r->setSize(size);
    if (auto* collider = picture.get<engine::BoxCollider2D>()) collider->size = size;
}

}  // namespace

// The handlers are registered under this object as key, which onDisable uses to take them out
// again; a handler left in the hub would still be called after the component is disabled.
void Game8_Puzzle::onEnable() {
    app::TouchScript::OnTouchBegin.add(this, [this](const auto& e) { OnTouchBegin(e); });
    app::TouchScript::OnTouchMove.add(this, [this](const auto& e) { OnTouchMove(e); });
    app::TouchScript::OnTouchEnd.add(this, [this](const auto& e) { OnTouchEnd(e); });
}

void Game8_Puzzle::onDisable() {
    app::TouchScript::OnTouchBegin.remove(this);
    app::TouchScript::OnTouchMove.remove(this);
    app::TouchScript::OnTouchEnd.remove(this);
}

void Game8_Puzzle::start() {
    audioSrc = get<engine::AudioSource>();

    NUM_PUZZLE_ACTUAL = world().settings.getInt("GAME8_PUZZLES", 1);
    // The number becomes a folder name, so a stored value outside 1 to NUM_TOTAL_PUZZLES is
    // replaced before any path is built from it.
    if (NUM_PUZZLE_ACTUAL < 1 || NUM_PUZZLE_ACTUAL > NUM_TOTAL_PUZZLES) {
        world().log.warning("Game8_Puzzle: stored picture " + std::to_string(NUM_PUZZLE_ACTUAL) +
                            " is out of range, playing picture 1");
        NUM_PUZZLE_ACTUAL = 1;
    }
    // Odd pictures use cut 1 and even ones cut 2: picture 3 gives TIPO 1 and reads
    // arrayPosiciones[0], picture 4 gives TIPO 2 and reads arrayPosiciones[1].
    TIPO = NUM_PUZZLE_ACTUAL % 2 == 1 ? 1 : 2;

    const std::string folder = puzzle_art::kFolder + std::to_string(NUM_PUZZLE_ACTUAL) + "/";
    if (baseImage) baseImage->texture = world().resources.texture(folder + "fondo");
    if (capaTipo)
        capaTipo->texture =
            world().resources.texture(puzzle_art::kFolder + ("tipo" + std::to_string(TIPO)));

    // The shuffle must come before the loop below, which reads arrayRandom to give each loose
    // piece its picture.
    app::GameHelper::RandomizeArray(arrayRandom);

    for (int i = 0; i < 9; ++i) {
        piezas_ok[i] = false;
        if (engine::RawImage* slot = piezas_fijas[i]) {
            // Each slot gets its final picture and place now and is only hidden by alpha, so a
            // correct drop has nothing to load and just changes the colour.
            loadPicture(*slot, folder + std::to_string(i + 1), kSlotScale);
            if (engine::Rect* r = slot->rect())
                r->anchoredPosition = {arrayPosiciones[TIPO - 1][0][i],
                                       arrayPosiciones[TIPO - 1][1][i]};
            slot->color = kHidden;
        }
        if (i < 8)
            if (engine::RawImage* pieza = piezas_mov[i]) {
                loadPicture(*pieza, folder + std::to_string(arrayRandom[i]), kLooseScale);
                pieza->color = kHidden;
            }
    }

    // arrayRandom holds piece numbers from 1, slots count from 0: if entry 8 is 4, slot 3 starts
    // filled. Without this mark the puzzle could never complete, as no loose piece carries that
    // number.
    const int placed = arrayRandom[8] - 1;
    if (piezas_fijas[placed]) piezas_fijas[placed]->color = kShown;
    piezas_ok[placed] = true;

    startRoutine(animAparecerPiezas());
}

engine::Routine Game8_Puzzle::animAparecerPiezas() {
    for (engine::RawImage* pieza : piezas_mov) {
        if (pieza) pieza->color = kShown;
        app::playOnce(audioSrc, soundAparecePieza);
        co_await engine::wait(0.3f);
    }
    _STOP_GAME = false;
}

void Game8_Puzzle::OnTouchBegin(const app::TouchRecord& eventData) {
    // While one piece is held a second finger cannot pick up another.
    if (_STOP_GAME || POS_PIEZA_ACTUAL != -1) return;
    const int i = pieceAt(eventData.position);
    if (i < 0) return;

    engine::Object& pieza = piezas_mov[i]->object();
    app::playOnce(audioSrc, soundTouch);
    POS_PIEZA_ACTUAL = i;
    // Converts the piece number to its slot index: a piece showing picture 7 belongs in slot 6.
    VALOR_PIEZA_ACTUAL = arrayRandom[i] - 1;
    fingerID = eventData.fingerId;
    pieza.localScale = {2, 2, 1};
    pieza.setAsLastSibling();  // drawn above the other pieces while dragged
}

int Game8_Puzzle::pieceAt(engine::Vec2 position) const {
    // The loose pieces are siblings on the board: the later sibling is drawn over the earlier.
    int top = -1;
    std::size_t topOrder = 0;
    for (int i = 0; i < 8; ++i) {
        engine::RawImage* pieza = piezas_mov[i];
        if (!pieza || !pieza->object().activeInHierarchy()) continue;
        auto* collider = pieza->get<engine::BoxCollider2D>();
        if (!collider || !collider->bounds().contains({position.x, position.y, 0})) continue;
        const std::size_t order = pieza->object().siblingIndex();
        // The test for -1 lets the first hit win even with sibling index 0; after that only a
        // higher index replaces it. As a picked piece becomes the last sibling, the one touched
        // most recently wins an overlap.
        if (top == -1 || order > topOrder) {
            top = i;
            topOrder = order;
        }
    }
    return top;
}

void Game8_Puzzle::OnTouchMove(const app::TouchRecord& eventData) {
    if (POS_PIEZA_ACTUAL == -1 || eventData.fingerId != fingerID) return;
    // No grab offset is kept: the piece's position jumps to the finger at the first move.
    piezas_mov[POS_PIEZA_ACTUAL]->object().setPosition(
        {eventData.position.x, eventData.position.y, 0});
}

void Game8_Puzzle::OnTouchEnd(const app::TouchRecord& eventData) {
    if (POS_PIEZA_ACTUAL == -1 || _STOP_GAME || eventData.fingerId != fingerID) return;
    fingerID = -1;

    engine::Object& pieza = piezas_mov[POS_PIEZA_ACTUAL]->object();
    engine::RawImage* slot = piezas_fijas[VALOR_PIEZA_ACTUAL];
    // The piece and its slot share the board as parent, so their local positions compare.
    const engine::Vec3 at = pieza.localPosition();
    const engine::Vec3 centre = slot ? slot->object().localPosition() : engine::Vec3{};
    // _RADIO is the full side of the accepting square, not a radius: with 100, a slot centred at x
    // = 200 takes pieces from 150 up to, but not including, 250.
    const float half = _RADIO / 2;
    const bool inside = at.x >= centre.x - half && at.x < centre.x + half &&
                        at.y >= centre.y - half && at.y < centre.y + half;
    // A missing slot makes the drop a miss, whatever the comparison with the zero centre gave.
    if (slot && inside) {
        app::playOnce(audioSrc, soundOK);
        piezas_ok[VALOR_PIEZA_ACTUAL] = true;
        pieza.setActive(false);
        slot->color = kShown;
    } else {
        // The scale goes back to 1 before the exit button check, because that check reads the
        // piece's collider bounds.
        pieza.localScale = {1, 1, 1};
        keepOffExitButton(pieza);
    }

    if (std::all_of(piezas_ok.begin(), piezas_ok.end(), [](bool ok) { return ok; }))
        completePuzzle();
    // Released only after the drop is fully handled, for hit and miss alike; until then
    // OnTouchBegin refuses new pieces.
    POS_PIEZA_ACTUAL = -1;
}

// Shifts a dropped piece by the offset that app::moveOff works out from its bounds, the widened
// button area and the screen size. Without a collider or an exit button the piece stays where it
// was dropped.
void Game8_Puzzle::keepOffExitButton(engine::Object& pieza) {
    auto* collider = pieza.get<engine::BoxCollider2D>();
    if (!exitButton || !collider) return;
    engine::Bounds keepOut = exitButton->worldBounds();
    keepOut.min = keepOut.min - engine::Vec3{kExitGap, kExitGap, 0};
    keepOut.max = keepOut.max + engine::Vec3{kExitGap, kExitGap, 0};
    const engine::Vec2 away = app::moveOff(collider->bounds(), keepOut, world().device.screenSize);
    const engine::Vec3 at = pieza.position();
    pieza.setPosition({at.x + away.x, at.y + away.y, at.z});
}

void Game8_Puzzle::completePuzzle() {
    _STOP_GAME = true;
    app::playOnce(audioSrc, soundWinIni);
    if (baseImage) baseImage->color = kShown;

    // Steps to the next picture and wraps: the last one gives remainder 0 and so picture 1. From
    // here on the field names the next picture, not the one on the board.
    NUM_PUZZLE_ACTUAL = NUM_PUZZLE_ACTUAL % NUM_TOTAL_PUZZLES + 1;
    world().settings.setInt("GAME8_PUZZLES", NUM_PUZZLE_ACTUAL);
    world().settings.save();

    startRoutine(animAparecerPuzzle());
    startRoutine(openWinLayer(4.0f));
}

// Swells one slot at a time and restores it before the next. Nine waits of 0.2 make 1.8 at most,
// less than the 4.0 given to openWinLayer.
engine::Routine Game8_Puzzle::animAparecerPuzzle() {
    for (engine::RawImage* slot : piezas_fijas) {
        if (!slot) continue;
        slot->object().localScale = {1.05f, 1.05f, 1.05f};
        co_await engine::wait(0.2f);
        slot->object().localScale = {1, 1, 1};
    }
}

engine::Routine Game8_Puzzle::openWinLayer(float time) {
    return app::openWinLayer(WinLayer, time);
}

}  // namespace games
