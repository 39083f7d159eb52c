#pragma once

#include <array>
#include <string>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/routine.h"

namespace engine {
class Object;
class Text;
class InputField;
}  // namespace engine

namespace app {

// The win screen: sound, message in the current language, then the buttons, or in score mode the
// score, the high-score table and the name dialog.
class WinScript : public engine::Component {
  public:
    engine::Clip soundWin;
    engine::Clip soundLose;
    engine::AudioSource* audioSource = nullptr;
    engine::Object* textWin = nullptr;
    engine::Object* menuExit = nullptr;
    bool WIN_TEXT = true;
    engine::Object* particleSystem = nullptr;
    engine::Text* txtContinue = nullptr;
    engine::Text* txtExit = nullptr;
    int _TIME = 5;
    std::string gameName;
    int scorePosition = -1;
    bool WIN_SCORE = false;
    engine::Object* scoreLayer = nullptr;
    std::array<engine::Text*, 10> array_hscore_name{};
    std::array<engine::Text*, 10> array_hscore_score{};
    engine::Text* dialogTxtNewHighscore = nullptr;
    engine::Text* dialogTxtPosition = nullptr;
    engine::Text* dialogTxtNameInput = nullptr;
    engine::Text* dialogTxtNameInputHelp = nullptr;
    engine::Object* dialogSaveScore = nullptr;
    engine::InputField* campoTexto = nullptr;

    static int SCORE;
    // The longest name the table keeps, in characters.
    static constexpr int kNameCharacters = 16;

    void clickContinue();
    void returnToMainMenu();
    void resetScene();
    void clickSaveScore();

    void initHighscoreList();
    void loadHighscoreList();
    // The row (0 to 9) that points would take, or -1.
    int isHisghScore(int points) const;

  protected:
    void onEnable() override;

  private:
    engine::Routine showMenu();
    std::string scoreKey(int row) const;
    std::string nameKey(int row) const;
};

}  // namespace app
