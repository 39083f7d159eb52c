#pragma once

#include <string>

#include "engine/component.h"

namespace engine {
class Animator;
class Object;
}  // namespace engine

namespace games {

class Pencil;
class Pointer;
class TableShape;

inline constexpr const char* kAlbumScene = "Game1_Menu";
inline constexpr const char* kTracingScene = "Game1_Alphabet";

namespace SceneLoader {
// Loads the scene in the background; an empty name does nothing.
engine::Routine LoadSceneAsync(std::string sceneName);
}  // namespace SceneLoader

// A dialog that pops in and out over a white background.
class Dialog : public engine::Component {
  public:
    engine::Animator* animator = nullptr;
    bool visible = false;
    engine::Animator* whiteAreaAnimator = nullptr;

    void Show();
    void Hide();

  protected:
    void start() override;
};

// The dimmed background behind the dialogs.
class Area : public engine::Component {
  public:
    static engine::Animator* AreaAnimator;
    static void Show();
    static void Hide();

  protected:
    void awake() override;
    void onEnable() override { Hide(); }
    void onDestroy() override;
};

// The Back key: leaves for a scene, or asks first with the exit dialog.
class EscapeEvent : public engine::Component {
  public:
    std::string sceneName;
    bool leaveTheApplication = false;

  protected:
    void update() override;
};

// What the buttons of the album and of the tracing scene do.
class UIEvents : public engine::Component {
  public:
    void AlbumShapeEvent(TableShape* tableShape);
    void LoadGameScene();
    void LoadAlbumScene();
    void LeaveApp();
    void PointerButtonEvent(Pointer* pointer);
    void NextClickEvent();
    void PreviousClickEvent();
    void SpeechClickEvent();
    void ResetShape();
    void PencilClickEvent(Pencil* pencil);
    void ResetConfirmDialogEvent(engine::Object* button);
    void ResetGame();
    // Opens a dialog by its object's name over the dimmed background; tracing pauses meanwhile.
    void OpenDialog(const std::string& name);

  private:
    void load(const char* scene);
};

}  // namespace games
