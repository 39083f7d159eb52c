#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace app {

// An open dialog covers everything: nothing under its shade takes a tap, and the Back key runs
// `onBack` (the dialog's own way to close) instead of leaving the screen.
class Dialog : public engine::Component {
  public:
    // None: Back hides the dialog.
    std::function<void()> onBack;
    // For a dialog that stays active while it is hidden (shrunk away): whether it shows. Without
    // it a dialog is open while its object is active, and it opens over everything on its canvas.
    std::function<bool()> showing;

    bool isOpen() const;

  protected:
    void onEnable() override;
    void onDisable() override { wasOpen_ = false; }
    // After every update, so that a Back that opened the dialog this frame does not close it.
    void lateUpdate() override;

  private:
    bool wasOpen_ = false;
};

// The Back key, for what leaves a screen: pressed this frame, and no dialog takes it.
bool backLeaves(engine::World& world);

// A hidden dialog named `name` over the whole canvas: a shade of `shade` that takes every tap
// under it, to hold the dialog's panel; Back runs `onBack`.
engine::Object& addDialog(engine::Object& canvas, std::string name, engine::Color shade,
                          std::function<void()> onBack = {});

}  // namespace app
