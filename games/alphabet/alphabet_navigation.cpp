/*
 * Carries out what the buttons and the Back key ask for: changing scenes, opening and closing
 * dialogs, and passing commands on to the running game. UIEvents looks up its target in the world
 * at each call, so a command does nothing when the scene has no such object. Scene changes go
 * through one coroutine that waits until the load is done. A dialog opened with OpenDialog pauses
 * the game, and ResetConfirmDialogEvent closes it and lets the game go on, so the two belong
 * together.
 */
#include "games/alphabet/alphabet_navigation.h"

#include "app/dialog.h"
#include "app/session_state.h"
#include "engine/animator.h"
#include "engine/world.h"
#include "games/alphabet/data_manager.h"
#include "games/alphabet/game_manager.h"
#include "games/alphabet/pencil.h"
#include "games/alphabet/shape.h"
#include "games/alphabet/shapes_manager.h"
#include "games/alphabet/shapes_table.h"

namespace games {

// Shared by the static Show and Hide. It is set in awake and null while no Area is alive, which
// turns both into no-ops.
engine::Animator* Area::AreaAnimator = nullptr;
const app::SessionState kSession(Area::AreaAnimator);

namespace SceneLoader {

// The name is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle after the first wait.
engine::Routine LoadSceneAsync(std::string sceneName) {
    if (sceneName.empty()) co_return;
    auto loading = engine::world().loadSceneAsync(sceneName);
    while (loading && !loading->isDone()) co_await engine::nextFrame();
}

}  // namespace SceneLoader

void Dialog::start() {
    if (!animator) animator = get<engine::Animator>();
    if (!whiteAreaAnimator)
        if (engine::Object* white = world().find("WhiteArea"))
            whiteAreaAnimator = white->get<engine::Animator>();
}

void Dialog::Show() {
    visible = true;
    if (whiteAreaAnimator) whiteAreaAnimator->setTrigger("Running");
    if (animator) {
        // addPopStates ties "Off" at false to Hidden and "On" to Shown, so the flag is cleared
        // first and the trigger to Shown comes last.
        animator->setBool("Off", false);
        animator->setTrigger("On");
    }
}

void Dialog::Hide() {
    visible = false;
    if (whiteAreaAnimator) whiteAreaAnimator->setBool("Running", false);
    if (animator) {
        animator->setBool("On", false);
        animator->setTrigger("Off");
    }
}

void Area::awake() {
    AreaAnimator = get<engine::Animator>();
}

void Area::onDestroy() {
    // The Area of a new scene may already have put its own animator here before the old one is
    // destroyed; that pointer must survive.
    if (AreaAnimator == get<engine::Animator>()) AreaAnimator = nullptr;
}

void Area::Show() {
    if (AreaAnimator) AreaAnimator->setTrigger("Running");
}

void Area::Hide() {
    if (AreaAnimator) AreaAnimator->setBool("Running", false);
}

void EscapeEvent::update() {
    if (!app::backLeaves(world())) return;
    if (!leaveTheApplication) {
        startRoutine(SceneLoader::LoadSceneAsync(sceneName));
        return;
    }
    engine::Object* o = world().find("ExitConfirmDialog");
    auto* dialog = o ? o->get<Dialog>() : nullptr;
    // Shown once: a dialog already open stays as it is.
    if (dialog && !dialog->visible) {
        dialog->Show();
        Area::Show();
    }
}

void UIEvents::load(const char* scene) {
    startRoutine(SceneLoader::LoadSceneAsync(scene));
}

void UIEvents::AlbumShapeEvent(TableShape* tableShape) {
    if (!tableShape || tableShape->isLocked) return;
    // Set before the load starts. Being static, the choice outlasts the album scene and its
    // objects.
    TableShape::selectedShape = tableShape->ID;
    LoadGameScene();
}

void UIEvents::LoadGameScene() {
    load(kTracingScene);
}

void UIEvents::LoadAlbumScene() {
    load(kAlbumScene);
}

void UIEvents::LeaveApp() {
    load("MainMenu");
}

void UIEvents::PointerButtonEvent(Pointer* pointer) {
    if (!pointer) return;
    if (auto* slider = world().findObjectOfType<ScrollSlider>()) slider->GoToGroup(pointer->group);
}

void UIEvents::NextClickEvent() {
    if (auto* game = world().findObjectOfType<GameManager>()) game->NextShape();
}

void UIEvents::PreviousClickEvent() {
    if (auto* game = world().findObjectOfType<GameManager>()) game->PreviousShape();
}

void UIEvents::SpeechClickEvent() {
    if (auto* game = world().findObjectOfType<GameManager>(); game && game->shape)
        game->shape->Spell();
}

void UIEvents::ResetShape() {
    if (auto* game = world().findObjectOfType<GameManager>()) game->ResetShape();
}

void UIEvents::PencilClickEvent(Pencil* pencil) {
    if (auto* game = world().findObjectOfType<GameManager>()) game->PencilClickEvent(pencil);
}

void UIEvents::OpenDialog(const std::string& name) {
    engine::Object* o = world().find(name);
    auto* dialog = o ? o->get<Dialog>() : nullptr;
    // Checked before the game is paused: a missing dialog would otherwise leave it disabled with
    // no button to enable it again.
    if (!dialog || dialog->visible) return;
    if (auto* game = world().findObjectOfType<GameManager>()) game->DisableGameManager();
    Area::Show();
    dialog->Show();
}

void UIEvents::ResetConfirmDialogEvent(engine::Object* button) {
    if (!button) return;
    if (button->name == "YesButton") {
        world().log.info("Reset Confirm Dialog : Yes button clicked");
        ResetShape();
    } else if (button->name == "NoButton") {
        world().log.info("Reset Confirm Dialog : No button clicked");
        Area::Hide();
    }
    // The dialog is found by climbing from the pressed button to the nearest ancestor with a
    // Dialog. Its Hide also clears the shade when it holds that animator, which covers the yes
    // answer, where Area::Hide is not called above.
    for (engine::Object* a = button; a; a = a->parent())
        if (auto* dialog = a->get<Dialog>()) {
            dialog->Hide();
            break;
        }
    if (auto* game = world().findObjectOfType<GameManager>()) game->EnableGameManager();
}

void UIEvents::ResetGame() {
    DataManager::ResetGame();
}

}  // namespace games
