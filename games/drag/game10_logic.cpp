/*
 * Runs a painting game in which a grid is coloured to match a stored picture. start restores the
 * picture number and cargarPantalla colours the sample and help grids from it; strokes then paint
 * panelPintar, and each finished stroke rescores it. A full match or a call to corregirPanel
 * starts animationCorregir, which ends by reopening play or by storing the next picture.
 * _STOP_GAME blocks painting, help and a second check meanwhile. arrayColors links picture, paint
 * and score, so it must be filled before start.
 */
#include "games/drag/game10_logic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/activity.h"
#include "app/game_helper.h"
#include "engine/animator.h"
#include "engine/collider2d.h"
#include "engine/object.h"
#include "engine/ui_graphics.h"
#include "engine/world.h"

namespace games {

namespace {

constexpr const char* kKey = "GAME10_LOGIC";
// The chosen button is the faded one, with an alpha of about 0.39 against 1 for the others.
constexpr engine::Color kSelected{1, 1, 1, 100 / 255.f};
constexpr engine::Color kUnselected{1, 1, 1, 1};
constexpr float kStepVolume = 0.05f;
constexpr float kPressed = 0.8f;

// Cell i of a grid: the grid's i-th child's picture, or none.
engine::RawImage* cellOf(const engine::Object* grid, int i) {
    if (!grid || i < 0 || std::size_t(i) >= grid->childCount()) return nullptr;
    return grid->child(std::size_t(i))->get<engine::RawImage>();
}

// toColor32 has to turn the result back into the same bytes, since scoring compares a painted cell
// with its palette entry.
engine::Color toColor(Game10_Logic::Color32 c) {
    return engine::Color::rgba8(c.r, c.g, c.b, c.a);
}

}  // namespace

Game10_Logic::Color32 Game10_Logic::toColor32(engine::Color c) {
    auto channel = [](float v) {
        v = v > 0 ? std::min(v, 1.f) : 0;  // not-a-number counts as 0
        // 0.5 becomes 127.5 and rounds to 128. Rounding rather than truncating keeps a small float
        // error from shifting a channel by one and spoiling a match.
        return int(std::nearbyint(v * 255));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

void Game10_Logic::onEnable() {
    app::TouchScript::OnTouchBegin.add(this, [this](const auto& e) { OnTouchBegin(e); });
    app::TouchScript::OnTouchMove.add(this, [this](const auto& e) { OnTouchMove(e); });
    app::TouchScript::OnTouchEnd.add(this, [this](const auto& e) { OnTouchEnd(e); });
}

void Game10_Logic::onDisable() {
    app::TouchScript::OnTouchBegin.remove(this);
    app::TouchScript::OnTouchMove.remove(this);
    app::TouchScript::OnTouchEnd.remove(this);
}

void Game10_Logic::start() {
    audioSrc = get<engine::AudioSource>();
    // Needs audioSrc, fetched just above, because choosing a colour also plays the touch sound.
    // With fewer than two palette colours the call does nothing and SELECTED_COLOR keeps its
    // value.
    changeColor(1);

    LEVEL_ACTUAL = world().settings.getInt(kKey, 0);
    // LEVEL_ACTUAL indexes LEVELS unchecked from here on, so a bad stored number must be caught
    // now: with 23 pictures, 22 is the last valid one.
    if (LEVEL_ACTUAL < 0 || LEVEL_ACTUAL >= NUM_LEVELS) {
        world().log.warning("Game10_Logic: stored picture " + std::to_string(LEVEL_ACTUAL) +
                            " is out of range, playing picture 0");
        LEVEL_ACTUAL = 0;
    }
    cargarPantalla();
}

void Game10_Logic::cargarPantalla() {
    for (int i = 0; i < kCells; ++i) {
        const std::size_t colour = std::size_t(LEVELS[LEVEL_ACTUAL][i]);
        // A cell without a palette entry keeps the colour it has.
        if (colour >= arrayColors.size()) continue;
        if (engine::RawImage* sample = cellOf(panelMuestra, i))
            sample->color = toColor(arrayColors[colour]);
        if (engine::RawImage* help = cellOf(panelAyuda, i)) {
            help->color = toColor(arrayColors[colour]);
            // Help cells start hidden to agree with _HELP_ACTIVE, which starts false.
            help->object().setActive(false);
        }
    }
}

void Game10_Logic::changeColor(int numColor) {
    if (numColor < 0 || std::size_t(numColor) >= arrayColors.size()) return;
    app::playOnce(audioSrc, soundTouch);
    SELECTED_COLOR = numColor;
    // Buttons and rings are matched to the palette by index; null entries are skipped.
    for (std::size_t i = 0; i < arrayBtnColors.size(); ++i)
        if (arrayBtnColors[i])
            arrayBtnColors[i]->color = int(i) == numColor ? kSelected : kUnselected;
    for (std::size_t i = 0; i < arrayBtnRings.size(); ++i)
        if (arrayBtnRings[i]) arrayBtnRings[i]->setActive(int(i) == numColor);
}

bool Game10_Logic::paintAt(engine::Vec2 position) {
    // The cast turns a negative index into a huge one, so this single test covers both ends.
    if (std::size_t(SELECTED_COLOR) >= arrayColors.size()) return false;
    const engine::Color paint = toColor(arrayColors[std::size_t(SELECTED_COLOR)]);
    bool hit = false;
    // Goes through the whole grid without stopping at a hit, so a point on a border shared by two
    // cells may paint both.
    for (int i = 0; i < kCells; ++i) {
        engine::RawImage* cell = cellOf(panelPintar, i);
        auto* collider = cell ? cell->get<engine::BoxCollider2D>() : nullptr;
        if (!collider || !collider->isActiveAndEnabled() ||
            !collider->bounds().contains({position.x, position.y, 0}))
            continue;
        cell->color = paint;
        hit = true;
    }
    return hit;
}

void Game10_Logic::OnTouchBegin(const app::TouchRecord& eventData) {
    if (_STOP_GAME) return;
    // A touch that misses the grid starts no stroke. A second finger landing on a cell takes the
    // stroke over, and moves of the first are then ignored.
    if (paintAt(eventData.position)) fingerID = eventData.fingerId;
}

void Game10_Logic::OnTouchMove(const app::TouchRecord& eventData) {
    if (_STOP_GAME || fingerID == -1 || eventData.fingerId != fingerID) return;
    // The result is ignored on purpose of the stroke's rule: sliding off the grid does not end it,
    // and painting resumes when the finger comes back.
    paintAt(eventData.position);
}

void Game10_Logic::OnTouchEnd(const app::TouchRecord& eventData) {
    if (fingerID == -1 || eventData.fingerId != fingerID) return;
    // The stroke ends even during a check, so that its finger cannot paint later from off the
    // grid.
    fingerID = -1;
    if (_STOP_GAME) return;
    const float score = calcularPuntuacionPanel();
    // The score is negative below 60 matching cells, so the bar stays empty up to 60; 80 matches
    // give 80 - 30 = 50 and fill half of it.
    if (imgProgreso) imgProgreso->fillAmount = std::clamp(score / 100, 0.f, 1.f);
    // The exact comparison works because scores are sums of 1 and -1.5, which a float holds
    // exactly at this size. One wrong cell already gives 97.5.
    if (score == 100) corregirPanel();
}

// With r matching cells out of 100 the score is 2.5 * r - 150, from -150 to 100. A missing cell
// counts as a mismatch.
float Game10_Logic::calcularPuntuacionPanel() {
    float score = 0;
    for (int i = 0; i < kCells; ++i) {
        const std::size_t colour = std::size_t(LEVELS[LEVEL_ACTUAL][i]);
        engine::RawImage* cell = cellOf(panelPintar, i);
        const bool same =
            cell && colour < arrayColors.size() && toColor32(cell->color) == arrayColors[colour];
        score += same ? 1 : -1.5f;
    }
    return score;
}

void Game10_Logic::imprimirPanel() {
    std::string line = "{ ";
    for (int i = 0; i < kCells; ++i) {
        engine::RawImage* cell = cellOf(panelPintar, i);
        if (!cell) continue;
        const Color32 painted = toColor32(cell->color);
        // A colour outside the palette adds nothing, so the printed list can be shorter than the
        // grid.
        for (std::size_t j = 0; j < arrayColors.size(); ++j)
            if (arrayColors[j] == painted) line += std::to_string(j) + ",";
    }
    world().log.info(line + "}");
}

void Game10_Logic::cargarAyuda() {
    if (_STOP_GAME) return;
    app::playOnce(audioSrc, soundTouch);
    // The flag is flipped after the loop, so the whole grid gets the same state.
    for (int i = 0; i < kCells; ++i)
        if (engine::RawImage* help = cellOf(panelAyuda, i)) help->object().setActive(!_HELP_ACTIVE);
    _HELP_ACTIVE = !_HELP_ACTIVE;
}

void Game10_Logic::corregirPanel() {
    if (_STOP_GAME) return;
    app::playOnce(audioSrc, soundTouch);
    // Set before the sweep starts, so that neither another check nor a stroke can change the grid
    // while it runs.
    _STOP_GAME = true;
    startRoutine(animationCorregir(0.03f));
}

engine::Routine Game10_Logic::animationCorregir(float time) {
    const float score = calcularPuntuacionPanel();
    // Each cell's wait ends at its own mark from the start, so that the sweep keeps its length
    // (100 cells, 3 s) whatever the frame rate rounds every single wait up to.
    const double begun = world().time.time;
    for (int i = 0; i < kCells; ++i) {
        engine::RawImage* cell = cellOf(panelPintar, i);
        if (cell) cell->object().localScale = {kPressed, kPressed, kPressed};
        app::playOnce(audioSrc, soundCorrectStep, kStepVolume);
        // Cell 9 ends 0.30 s after the start: if the clock stands at 0.28 s, the wait is 0.02 s
        // rather than a full 0.03 s.
        co_await engine::wait(float(begun + (i + 1) * double(time) - world().time.time));
        if (cell) cell->object().localScale = {1, 1, 1};
    }

    if (panelResultados) panelResultados->setActive(true);
    int grade = 0;
    // 50 points means 80 matching cells. Below that the panel closes after 1.5 s and play goes on
    // with the paint left in place.
    if (score < 50) {
        startRoutine(cerrarPanelResultados(1.5f));
        app::playOnce(audioSrc, soundFallo);
    } else {
        showStar("Star1");
        grade = 1;
        app::playOnce(audioSrc, soundWinIni);
        // More than 65 points takes at least 87 matches, as 86 give exactly 65.
        if (score > 65) {
            showStar("Star2");
            grade = 2;
        }
        // The third star and the top grade have different limits: 97 matches (92.5 points) light
        // the star, but grade 3 takes all 100. With 97 to 99 the text stays at grade 2.
        if (score > 90) showStar("Star3");
        if (score > 99) grade = 3;
        startRoutine(openWinLayer(3.0f));
    }
    // The text is picked by language and grade, so languageIndex must stay within the three rows
    // of notas.
    if (engine::Object* label = panelResultados ? panelResultados->find("Text") : nullptr)
        if (auto* text = label->get<engine::Text>())
            text->text = std::string(notas[std::size_t(app::GameHelper::languageIndex())][grade]);
}

void Game10_Logic::showStar(std::string_view name) {
    engine::Object* star = panelResultados ? panelResultados->find(name) : nullptr;
    if (auto* animator = star ? star->get<engine::Animator>() : nullptr) animator->setEnabled(true);
}

engine::Routine Game10_Logic::cerrarPanelResultados(float time) {
    co_await engine::wait(time);
    if (panelResultados) panelResultados->setActive(false);
    // Play reopens only once the panel is hidden. The winning path never gets here, so the board
    // stays locked under the win screen.
    _STOP_GAME = false;
}

engine::Routine Game10_Logic::openWinLayer(float time) {
    // Not a coroutine itself, so the next picture is stored as soon as this is called, before the
    // delay runs. After the last picture the number wraps to 0. The old picture is still on show,
    // but _STOP_GAME keeps it from being scored against the new number.
    LEVEL_ACTUAL = (LEVEL_ACTUAL + 1) % NUM_LEVELS;
    world().settings.setInt(kKey, LEVEL_ACTUAL);
    world().settings.save();
    return app::openWinLayer(WinLayer, time);
}

}  // namespace games
