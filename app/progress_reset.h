#pragma once

#include <array>

#include "app/phrase.h"
#include "app/registry.h"

namespace app {

// Progress a game keeps in the settings store, which the parents' screen offers to erase: a
// button "Reset" + name opens the dialog "Reset" + name + "Layer", which asks the question.
struct Progress {
    const char* name;
    Phrase button;
    std::array<Phrase, 2> question;
    const char* erasedLog;
    void (*erase)();
};

// Puts a game's progress on the parents' screen; the game's file holds one as a static:
//     const app::ProgressReset kProgress({"Letters", ..., DataManager::ResetGame});
struct ProgressReset {
    explicit ProgressReset(const Progress& progress) { registry<Progress>().push_back(progress); }
};

}  // namespace app
