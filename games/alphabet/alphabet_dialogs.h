#pragma once

#include <functional>
#include <string>

namespace engine {
class Object;
}

namespace games {

class UIEvents;
class WinDialog;

// The dimmed background behind the dialogs, named "Area"; hidden until a dialog opens.
engine::Object& addDimmedArea(engine::Object& canvas);

// A yes/no dialog named `name` with a message tagged "Message" and the buttons "YesButton" and
// "NoButton"; each answer calls `answer` with its button.
engine::Object& addConfirmDialog(engine::Object& canvas, const std::string& name, UIEvents& ui,
                                 std::function<void(engine::Object& button)> answer);

// The stars dialog of a finished letter, with buttons to the next letter, again and the album.
WinDialog& addWinDialog(engine::Object& canvas, UIEvents& ui);

}  // namespace games
