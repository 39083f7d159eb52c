/*
 * Lets open dialogs take the Back key before it can leave the screen. Each dialog handles the key
 * in lateUpdate, while code that leaves asks backLeaves, which refuses as long as one dialog is
 * open. addDialog builds a dialog hidden, so whoever wants it shown must activate its object.
 */
#include "app/dialog.h"

#include "app/ui_build.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/world.h"

namespace app {

bool Dialog::isOpen() const {
    return isActiveAndEnabled() && (!showing || showing());
}

void Dialog::onEnable() {
    if (!showing) object().setAsLastSibling();
}

void Dialog::lateUpdate() {
    const bool open = isOpen();
    if (open && wasOpen_ && world().input.keyDown(engine::Key::Back)) {
        if (onBack)
            onBack();
        else
            object().setActive(false);
    }
    // Asked again, because onBack may just have closed the dialog; a stale true would let a
    // reopened one take Back too early.
    wasOpen_ = isOpen();
}

bool backLeaves(engine::World& world) {
    if (!world.input.keyDown(engine::Key::Back)) return false;
    for (const Dialog* dialog : world.findObjectsOfType<Dialog>())
        if (dialog->isOpen()) return false;
    return true;
}

engine::Object& addDialog(engine::Object& canvas, std::string name, engine::Color shade,
                          std::function<void()> onBack) {
    engine::Object& dialog = ui::fill(canvas, std::move(name));
    ui::image(dialog, "", shade);
    dialog.add<Dialog>().onBack = std::move(onBack);
    dialog.setActive(false);
    return dialog;
}

}  // namespace app
