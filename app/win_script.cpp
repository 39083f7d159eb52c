/*
 * Runs the win screen. Each activation resets the panels, plays a sound, sets the texts for the
 * current language and starts a routine that, after a wait, shows either the exit menu or the
 * score table. In score mode a score that beats a row opens the name dialog, and saving it moves
 * the lower rows down before the menu appears. The table lives in the settings store under keys
 * that begin with the scene's name, and ranking relies on its rows running from high to low.
 * scorePosition carries the row from the routine to the save.
 */
#include "app/win_script.h"

#include <string_view>

#include "app/game_helper.h"
#include "app/session_state.h"
#include "engine/animator.h"
#include "engine/ui_controls.h"
#include "engine/ui_graphics.h"
#include "engine/utf8.h"
#include "engine/world.h"

namespace app {

int WinScript::SCORE = 0;
const SessionState kSession(WinScript::SCORE);

namespace {

// The label arrays in the header hold ten entries and are indexed up to this count, so they must
// change together.
constexpr int kRows = 10;

constexpr std::array<std::string_view, kRows> kInitialNames = {
    "Michael_CPU", "Olivia_CPU", "James_CPU", "Sofia_CPU", "Lucas_CPU",
    "Parker_CPU",  "Taylor_CPU", "Liam_CPU",  "Mia_CPU",   "Ethan_CPU"};

struct InitialScores {
    std::string_view gameName;
    std::array<int, kRows> rows;
};

// Each list runs from high to low, because isHisghScore takes the first row that is lower.
constexpr std::array<InitialScores, 7> kInitialScores = {{
    {"Game1_Vellum", {5000, 3500, 2000, 1000, 500, 400, 300, 200, 100, 50}},
    {"Game2_Quince", {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}},
    {"Game4_Marlo", {50, 40, 30, 25, 20, 15, 10, 5, 4, 3}},
    {"Game5_Tessil", {80, 70, 60, 50, 40, 30, 20, 10, 5, 2}},
    {"Game6_Brambor", {150000, 100000, 50000, 10000, 5000, 4000, 1000, 500, 100, 50}},
    {"Game7_Ostrel", {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}},
    {"Game8_Kandry", {5000, 4000, 3000, 2500, 1500, 1000, 500, 350, 200, 100}},
}};

struct ScreenTexts {
    std::string_view message, continueLabel, exitLabel;
};

// By language code - 1.
constexpr std::array<ScreenTexts, 3> kTexts = {{
    {"GOOD JOB!", "Continue", "Exit"},
    {"¡BIEN HECHO!", "Continuar", "Salir"},
    {"BEM FEITO!", "Continuar", "Sair"},
}};

// The object fields start as null, so a layer built without some of the pieces still runs.
void show(engine::Object* o, bool visible) {
    if (o) o->setActive(visible);
}

void setText(engine::Text* label, std::string_view value) {
    if (label) label->text = value;
}

// The label on the object, or on one inside it (the message sits on its card).
engine::Text* label(engine::Object* o) {
    return o ? o->getInChildren<engine::Text>(true) : nullptr;
}

// A name as the table holds it, also one read from a damaged store: what the name field keeps.
std::string tableName(std::string_view name) {
    return engine::printableText(name, WinScript::kNameCharacters);
}

}  // namespace

// The scene name keeps the games' tables apart in one store: row 0 of Game2_Quince is
// "Game2_QuinceHScore0". gameName must be set first, and changing the format would lose the scores
// players already have.
std::string WinScript::scoreKey(int row) const {
    return gameName + "HScore" + std::to_string(row);
}

std::string WinScript::nameKey(int row) const {
    return gameName + "HScoreName" + std::to_string(row);
}

void WinScript::onEnable() {
    // Back to the opened look, also when the layer is shown again in the same scene.
    show(textWin, true);
    show(menuExit, false);
    show(scoreLayer, false);
    show(dialogSaveScore, false);

    gameName = world().activeScene();
    GameHelper::RequestInterstitial();

    audioSource = get<engine::AudioSource>();
    const engine::Clip& sound = WIN_TEXT ? soundWin : soundLose;
    if (audioSource && sound) audioSource->playOneShot(sound);

    startRoutine(showMenu());

    // IDIOMA counts from 1, so 2 picks "¡BIEN HECHO!". A value outside the table leaves the texts
    // the layer was built with.
    if (GameHelper::IDIOMA >= 1 && GameHelper::IDIOMA <= int(kTexts.size())) {
        const ScreenTexts& texts = kTexts[GameHelper::IDIOMA - 1];
        setText(label(textWin), texts.message);
        setText(txtContinue, texts.continueLabel);
        setText(txtExit, texts.exitLabel);
    }

    if (!WIN_TEXT) show(textWin, false);

    engine::SettingsStore& settings = world().settings;
    // PrimeraVez reads as 1 until it is stored as 0, so the starting table is written once for
    // each game and later scores are not overwritten.
    if (WIN_SCORE && settings.getInt(gameName + "PrimeraVez", 1) == 1) {
        world().log.info("CARGAR TABLA INICIAL");
        initHighscoreList();
        settings.setInt(gameName + "PrimeraVez", 0);
        settings.save();
    }
}

engine::Routine WinScript::showMenu() {
    co_await engine::wait(float(_TIME));
    if (!WIN_SCORE) {
        show(textWin, false);
        show(menuExit, true);
        co_return;
    }

    show(scoreLayer, true);
    setText(label(textWin), "YOUR SCORE \n " + std::to_string(SCORE));
    loadHighscoreList();
    int position = isHisghScore(SCORE);
    // No row was beaten: the table stays up for a moment, then the menu comes without the name
    // dialog.
    if (position < 0) {
        co_await engine::wait(3);
        show(textWin, false);
        show(menuExit, true);
        co_return;
    }

    // Kept for clickSaveScore, which runs later from the dialog. Rows count from 0 but are shown
    // from 1, so row 0 reads "Position: 1".
    scorePosition = position;
    show(dialogSaveScore, true);
    setText(dialogTxtPosition, "Position: " + std::to_string(position + 1));
    // Selecting the field takes the keyboard; on a phone the system keyboard opens.
    if (campoTexto) campoTexto->focus();
}

void WinScript::initHighscoreList() {
    engine::SettingsStore& settings = world().settings;
    const InitialScores* scores = nullptr;
    for (const InitialScores& entry : kInitialScores)
        if (entry.gameName == gameName) scores = &entry;
    for (int i = 0; i < kRows; ++i) {
        // A game without an entry above gets the names only; its scores are left untouched.
        if (scores) settings.setInt(scoreKey(i), scores->rows[i]);
        settings.setString(nameKey(i), kInitialNames[i]);
    }
}

void WinScript::loadHighscoreList() {
    const engine::SettingsStore& settings = world().settings;
    for (int i = 0; i < kRows; ++i) {
        setText(array_hscore_name[i], tableName(settings.getString(nameKey(i))));
        setText(array_hscore_score[i], std::to_string(settings.getInt(scoreKey(i))));
    }
}

int WinScript::isHisghScore(int points) const {
    // A tie ranks below the score already there: with 100, 90, 80 and so on, 90 points take row 2,
    // not row 1.
    for (int i = 0; i < kRows; ++i)
        if (world().settings.getInt(scoreKey(i)) < points) return i;
    return -1;
}

void WinScript::clickSaveScore() {
    std::string name = dialogTxtNameInput ? tableName(dialogTxtNameInput->text) : std::string();
    world().log.info("dialogTxtNameInput " + name);
    show(dialogSaveScore, false);

    if (scorePosition >= 0 && scorePosition < kRows) {
        engine::SettingsStore& settings = world().settings;
        // Works from the bottom up so that each row is copied before it is overwritten; the last
        // row drops out. For position 7, row 8 goes to 9 and row 7 to 8, then the new score takes
        // row 7. For position 9 nothing moves.
        for (int i = kRows - 2; i >= scorePosition; --i) {
            settings.setInt(scoreKey(i + 1), settings.getInt(scoreKey(i)));
            settings.setString(nameKey(i + 1), tableName(settings.getString(nameKey(i))));
        }
        settings.setInt(scoreKey(scorePosition), SCORE);
        settings.setString(nameKey(scorePosition), name.empty() ? "Player" : name);
        settings.save();
        loadHighscoreList();

        // The row objects are numbered from 1, so row 0 is "Linea1".
        engine::Object* row =
            scoreLayer ? scoreLayer->find("Puntuaciones/Linea" + std::to_string(scorePosition + 1))
                       : nullptr;
        if (auto* highlight = row ? row->get<engine::Animator>() : nullptr)
            highlight->setEnabled(true);
    }

    // The score is static and outlives the scene, so it is cleared once it has been dealt with.
    SCORE = 0;
    show(textWin, false);
    show(menuExit, true);
}

void WinScript::clickContinue() {
    GameHelper::ShowIntestitial();
    world().loadScene(world().activeScene());
}

void WinScript::returnToMainMenu() {
    GameHelper::ShowIntestitial();
    world().loadScene("MainMenu");
}

// Reloads the scene as clickContinue does, but without the interstitial.
void WinScript::resetScene() {
    world().loadScene(world().activeScene());
}

}  // namespace app
