/*
 * Runs the sequence game from a table of 36 rows. loadGame turns the row at LEVEL into six places,
 * one of them an empty dark plate, and four candidates; onDrop then compares the dropped
 * candidate's value with the one its place should hold. A value is an index into the textures of
 * the level's family, so places and candidates have to read the same family in the same order.
 * finishLevel moves LEVEL on once the hole is filled, and openWinLayer stores it for start to read
 * on a later visit.
 */
#include "games/drag/game12_patterns.h"

#include <algorithm>

#include "app/activity.h"
#include "app/game_helper.h"
#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/ui_graphics.h"
#include "engine/world.h"

namespace games {

namespace {

constexpr int kFamilyColumn = 6;
constexpr int kPlaceColumn = 7;

// The family of level k is entry k mod 6.
constexpr std::array<int, 6> kFamilyCycle = {
    Game12_Patterns::TIPO_DADOS,    Game12_Patterns::TIPO_OBJETOS, Game12_Patterns::TIPO_FLECHAS,
    Game12_Patterns::TIPO_ANIMALES, Game12_Patterns::TIPO_DADOS,   Game12_Patterns::TIPO_PEGATINAS,
};

// Values of places 0 to 5, the family (filled in by the cycle), the place to fill.
constexpr std::array<std::array<int, 8>, Game12_Patterns::TOTAL_LEVELS> kLevels = {{
    {0, 1, 2, 3, 4, 5, 0, 1}, {0, 1, 2, 0, 1, 2, 0, 5}, {1, 1, 1, 3, 3, 3, 0, 4},
    {0, 0, 0, 1, 1, 1, 0, 5}, {5, 4, 3, 2, 1, 0, 0, 1}, {3, 3, 3, 3, 3, 3, 0, 2},
    {0, 1, 2, 3, 4, 5, 0, 2}, {1, 1, 2, 2, 3, 3, 0, 5}, {0, 1, 2, 3, 0, 1, 0, 5},
    {0, 1, 0, 1, 0, 1, 0, 5}, {5, 4, 3, 2, 1, 0, 0, 4}, {0, 1, 2, 3, 4, 5, 0, 2},
    {0, 1, 2, 3, 4, 5, 0, 0}, {0, 1, 2, 3, 1, 2, 0, 5}, {0, 0, 1, 1, 2, 2, 0, 1},
    {1, 2, 1, 2, 1, 2, 0, 5}, {5, 4, 3, 2, 1, 0, 0, 3}, {0, 1, 2, 3, 4, 5, 0, 5},
    {0, 1, 2, 3, 4, 5, 0, 3}, {0, 0, 0, 0, 0, 0, 0, 2}, {1, 3, 1, 3, 1, 3, 0, 5},
    {1, 1, 0, 1, 1, 0, 0, 4}, {5, 4, 3, 2, 1, 0, 0, 5}, {1, 1, 1, 2, 2, 2, 0, 1},
    {0, 1, 2, 3, 4, 5, 0, 4}, {0, 1, 2, 0, 1, 2, 0, 4}, {0, 1, 2, 3, 0, 1, 0, 4},
    {0, 0, 0, 1, 1, 1, 0, 3}, {5, 4, 3, 2, 1, 0, 0, 0}, {3, 3, 3, 3, 3, 3, 0, 0},
    {0, 1, 2, 3, 4, 5, 0, 5}, {0, 1, 1, 1, 1, 0, 0, 3}, {0, 0, 1, 1, 2, 2, 0, 3},
    {1, 2, 1, 2, 1, 2, 0, 2}, {5, 4, 3, 2, 1, 0, 0, 2}, {0, 1, 2, 3, 4, 5, 0, 3},
}};

constexpr engine::Color kHole{23 / 255.f, 23 / 255.f, 23 / 255.f, 1};
constexpr engine::Color kFilled{1, 1, 1, 1};

void setActive(engine::Object* o, bool active) {
    if (o) o->setActive(active);
}

void setColor(engine::Object* o, engine::Color c) {
    if (!o) return;
    if (auto* g = o->get<engine::Graphic>()) g->color = c;
}

// A value beyond the family's textures clears the picture instead of reading past the vector: with
// four textures loaded, value 5 gives null.
void setTexture(engine::Object* o, const Game12_Patterns::Textures& textures, int value) {
    if (!o) return;
    auto* picture = o->get<engine::RawImage>();
    if (!picture) return;
    picture->texture = value >= 0 && value < int(textures.size()) ? textures[value] : nullptr;
}

}  // namespace

// The rows of kLevels hold 0 in the family column, so pattern is usable only after this loop.
// Level 10 gets entry 10 mod 6 = 4, TIPO_DADOS, and level 35 gets entry 5, TIPO_PEGATINAS.
Game12_Patterns::Game12_Patterns() : pattern(kLevels) {
    for (int k = 0; k < TOTAL_LEVELS; ++k)
        pattern[k][kFamilyColumn] = kFamilyCycle[k % kFamilyCycle.size()];
}

void Game12_Patterns::start() {
    audioSrc = get<engine::AudioSource>();
    LEVEL = world().settings.getInt(kProgressKey, 0);
    if (LEVEL < 0 || LEVEL >= TOTAL_LEVELS) LEVEL = 0;  // a stored level off the table
    loadGame();
}

const Game12_Patterns::Textures& Game12_Patterns::family() const {
    switch (pattern[LEVEL][kFamilyColumn]) {
        case TIPO_DADOS:
            return arrayTexturasDados;
        case TIPO_OBJETOS:
            return arrayTexturasObjetos;
        case TIPO_FLECHAS:
            return arrayTexturasFlechas;
        case TIPO_ANIMALES:
            return arrayTexturasAnimales;
        default:
            return arrayTexturasPegatinas;
    }
}

bool Game12_Patterns::platesHidden() const {
    const int f = pattern[LEVEL][kFamilyColumn];
    return f == TIPO_DADOS || f == TIPO_ANIMALES;
}

// Reads the row twice: column 7 names the place, and the column of that number holds its value.
// Level 4 starts 5, 4, 3 and has place 1 to fill, so its answer is 4.
int Game12_Patterns::answer() const {
    return pattern[LEVEL][pattern[LEVEL][kPlaceColumn]];
}

void Game12_Patterns::loadGame() {
    // The shuffles must come before the first setTexture, or one value would show different
    // pictures in the row and among the candidates. Dice stay in order because entry k is the face
    // for value k; arrows are not shuffled either.
    app::GameHelper::RandomizeArray(arrayTexturasObjetos);
    app::GameHelper::RandomizeArray(arrayTexturasAnimales);
    app::GameHelper::RandomizeArray(arrayTexturasPegatinas);
    const Textures& textures = family();
    const std::array<int, 8>& level = pattern[LEVEL];

    for (int i = 0; i < kPlaces; ++i) {
        const bool hole = i == level[kPlaceColumn];
        posicionesRellenar[i] = hole;
        posicionesCorrectas[i] = !hole;
        if (hole) {
            setActive(piezas_pattern[i], false);
            setColor(piezas_fondo[i], kHole);
        } else {
            setActive(piezas_pattern[i], true);
        }
        // The hole keeps its plate even in a family that shows none, since its picture is off and
        // nothing else would mark the target. onDrop hides that plate again after filling it.
        setActive(piezas_fondo[i], hole || !platesHidden());
        setTexture(piezas_pattern[i], textures, level[i]);
    }

    for (int i = 0; i < kCandidates; ++i) {
        options[i] = i;
        returnToStart(i);
        setActive(piezas_mov[i], true);
    }
    // Candidates start as 0 to 3, so an answer of 4 or 5 replaces the 0. The values stay distinct
    // and exactly one candidate fits: answer 4 gives 4, 1, 2, 3 before the shuffle.
    if (answer() >= kCandidates) options[0] = answer();
    app::GameHelper::RandomizeArray(options);
    for (int i = 0; i < kCandidates; ++i) setTexture(piezas_mov[i], textures, options[i]);

    _STOP_GAME = false;
}

void Game12_Patterns::onPieceTouched(int) {
    app::playOnce(audioSrc, soundTouch);
}

void Game12_Patterns::onDrop(int i, engine::Vec3 at) {
    bool right = false;
    for (int p = 0; p < kPlaces; ++p) {
        if (!piezas_pattern[p] || !inZone(at, onBoard(*piezas_pattern[p]), {_RADIO, _RADIO}))
            continue;
        // Compares values, not candidate numbers, because options was shuffled. A place that was
        // full from the start has posicionesRellenar false, so a piece dropped there counts as a
        // miss even if its picture matches.
        if (posicionesRellenar[p] && pattern[LEVEL][p] == options[i]) {
            app::playOnce(audioSrc, soundAcierto);
            posicionesCorrectas[p] = true;
            setActive(piezas_mov[i], false);
            piezas_pattern[p]->setActive(true);
            setColor(piezas_fondo[p], kFilled);
            if (platesHidden()) setActive(piezas_fondo[p], false);
            right = true;
        } else {
            app::playOnce(audioSrc, soundFallo);
            returnToStart(i);
        }
    }
    if (!right) returnToStart(i);
    // Only the hole starts out false in posicionesCorrectas, so a single right drop completes the
    // level.
    if (std::all_of(posicionesCorrectas.begin(), posicionesCorrectas.end(),
                    [](bool c) { return c; }))
        finishLevel();
}

void Game12_Patterns::finishLevel() {
    app::playOnce(audioSrc, soundWinIni);
    // Advanced before finishRound, so that the next loadGame deals the new level and openWinLayer
    // stores the one still to be played; level 35 is followed by 0.
    LEVEL = (LEVEL + 1) % TOTAL_LEVELS;  // stored by openWinLayer after the last round
    finishRound();
}

// Not a coroutine itself, so the level is saved at the call and not when the returned routine
// runs. A visit left before this point keeps the level stored earlier.
engine::Routine Game12_Patterns::openWinLayer(float time) {
    world().settings.setInt(kProgressKey, LEVEL);
    world().settings.save();
    return DragAndReturn::openWinLayer(time);
}

}  // namespace games
