/*
 * Switches a pencil's selected look through the Animator bool "RunScale"; without an Animator both
 * calls do nothing.
 */
#include "games/alphabet/pencil.h"

#include "engine/animator.h"
#include "engine/object.h"

namespace games {

void Pencil::EnableSelection() {
    if (auto* animator = get<engine::Animator>()) animator->setBool("RunScale", true);
}

void Pencil::DisableSelection() {
    if (auto* animator = get<engine::Animator>()) animator->setBool("RunScale", false);
}

}  // namespace games
