/*
 * Runs the counting game. loadGame deals four different counts and creates that many pictures in
 * each panel's grid, which makes tile k the answer to count k. onDrop checks a dropped tile
 * against the panels' zones and ends the set once the four flags in arrayAciertosPanel are true.
 * Meanwhile two timers from the deal call ocultarNumeros to fade the tiles that fit no panel. The
 * spoken help holds _STOP_GAME while it counts and releases it at the end.
 */
#include "games/drag/game9_math.h"

#include <algorithm>
#include <string>

#include "app/activity.h"
#include "app/game_helper.h"
#include "app/number_voices.h"
#include "app/ui_build.h"
#include "engine/animator.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/world.h"

namespace games {

namespace {

constexpr float kHelpScale = 1.3f;

void setColor(engine::Object* o, engine::Color c) {
    if (!o) return;
    if (auto* g = o->get<engine::Graphic>()) g->color = c;
}

void play(engine::Animator* animator, const char* state) {
    if (animator) animator->play(state);
}

}  // namespace

void Game9_Math::start() {
    audioSrc = get<engine::AudioSource>();
    const int language = app::GameHelper::languageIndex();
    for (int n = 0; n < kTiles; ++n)
        arraySonidoNumeros[n] = world().resources.sound(app::spokenNumber(language, n));
    loadGame();
}

void Game9_Math::loadGame() {
    for (int i = 0; i < kPanels; ++i) {
        if (grid[i])
            for (const auto& child : grid[i]->children()) {
                child->setActive(false);  // gone from the layout before it is swept away
                child->destroy();
            }
        arrayAciertosPanel[i] = false;
        if (arrayTextResultados[i]) arrayTextResultados[i]->text.clear();
    }
    // Undoes both changes of the last set: placed tiles were hidden, and tiles without a panel
    // were faded.
    for (engine::Object* tile : piezas_mov) {
        if (tile) tile->setActive(true);
        setColor(tile, {1, 1, 1, 1});
    }

    app::GameHelper::RandomizeArray(arrayTexturas);
    app::GameHelper::RandomizeArray(arrayCantitatsPar);
    app::GameHelper::RandomizeArray(arrayCantitatsImpar);
    // The first four entries of the shuffled pool are dealt, so a pool needs at least four. Its
    // entries must differ: a placed tile is hidden, and a second panel with the same count could
    // not be answered.
    const std::vector<int>& pool = ACIERTOS % 2 == 0 ? arrayCantitatsPar : arrayCantitatsImpar;
    for (int i = 0; i < kPanels; ++i) arrayCantitats[i] = pool[i];

    for (int i = 0; i < kPanels; ++i) {
        if (!grid[i]) continue;
        auto* layout = grid[i]->get<engine::GridLayout>();
        // Four pictures read best as two pairs; other counts fill rows of three.
        if (layout) layout->columns = arrayCantitats[i] == 4 ? 2 : 3;
        const engine::Vec2 cell = layout ? layout->cellSize : engine::Vec2{100, 100};
        // A count of 0 leaves the panel empty, and tile 0 answers it.
        for (int n = 0; n < arrayCantitats[i]; ++n) {
            engine::Object& o =
                app::ui::element(*grid[i], "Imagen" + std::to_string(n + 1), {}, cell);
            auto& picture = o.add<engine::RawImage>();
            if (i < int(arrayTexturas.size())) picture.texture = arrayTexturas[i];
            picture.raycastTarget = false;
        }
    }

    _STOP_GAME = false;
    // Starts again at the weaker fade, because ocultarNumeros left 80 here in the last set.
    TRANSPARENCIA = 150;
    invoke([this] { ocultarNumeros(); }, 10);
    invoke([this] { ocultarNumeros(); }, 15);
}

// Fades in two steps: the first call uses alpha 150 / 255, about 0.59, and leaves 80 for the
// second, about 0.31.
void Game9_Math::ocultarNumeros() {
    for (int k = 0; k < kTiles; ++k)
        if (std::find(arrayCantitats.begin(), arrayCantitats.end(), k) == arrayCantitats.end())
            setColor(piezas_mov[k], {1, 1, 1, TRANSPARENCIA / 255.f});
    TRANSPARENCIA = 80;
}

void Game9_Math::onPieceTouched(int i) {
    app::playOnce(audioSrc, arraySonidoNumeros[i]);
}

void Game9_Math::onDrop(int i, engine::Vec3 at) {
    for (int p = 0; p < kPanels; ++p) {
        if (!arrayZonaResultados[p]) continue;
        // Each panel is tested on its own, so the tile is sent home once per panel it missed; a
        // drop outside all zones makes no sound.
        if (!inZone(at, onBoard(*arrayZonaResultados[p]), {_RADIO, _RADIO})) {
            returnToStart(i);
        } else if (arrayCantitats[p] == i) {
            app::playOnce(audioSrc, soundAcierto);
            arrayAciertosPanel[p] = true;
            // Sent home before it is hidden, since loadGame only shows the tile again and does not
            // place it.
            returnToStart(i);
            piezas_mov[i]->setActive(false);
            if (arrayTextResultados[p]) arrayTextResultados[p]->text = std::to_string(i);
            play(animatorPanels[p], "AciertoAnimation");
        } else {
            app::playOnce(audioSrc, soundFallo);
            returnToStart(i);
            play(animatorPanels[p], "ErrorAnimation");
        }
    }
    if (std::all_of(arrayAciertosPanel.begin(), arrayAciertosPanel.end(), [](bool a) { return a; }))
        finishSet();
}

void Game9_Math::finishSet() {
    // A set solved early still has fades pending, which would otherwise dim the tiles of the next
    // set too soon.
    cancelInvokes();
    finishRound();
}

void Game9_Math::helpPanel(int num) {
    if (_STOP_GAME || num < 0 || num >= kPanels) return;
    // Set before the routine starts, so a second press cannot begin another count over this one.
    _STOP_GAME = true;
    startRoutine(animationHelp(0.8f, num));
}

engine::Routine Game9_Math::animationHelp(float time, int num) {
    std::vector<engine::Object*> pictures;
    if (num >= 0 && num < kPanels && grid[num])
        for (const auto& child : grid[num]->children())
            if (child->activeSelf() && !child->destroyed()) pictures.push_back(child.get());
    for (std::size_t k = 0; k < pictures.size(); ++k) {
        // Picture k is spoken as k + 1, so clip 0 is not used here; nine pictures end on clip 9.
        if (k + 1 < arraySonidoNumeros.size()) app::playOnce(audioSrc, arraySonidoNumeros[k + 1]);
        pictures[k]->localScale = {kHelpScale, kHelpScale, kHelpScale};
        co_await engine::wait(time);
        pictures[k]->localScale = {1, 1, 1};
    }
    _STOP_GAME = false;
}

}  // namespace games
