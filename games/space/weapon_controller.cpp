/*
 * Schedules repeated shots at start; each copies the template at the spawn point, if both are set,
 * and plays the sound source, if any.
 */
#include "games/space/weapon_controller.h"

#include "engine/object.h"
#include "engine/world.h"

namespace games {

void WeaponController::start() {
    audioSource = get<engine::AudioSource>();
    invokeRepeating([this] { Fire(); }, delay, fireRate);
}

void WeaponController::Fire() {
    if (shot && shotSpawn) copyAt(*shot, world(), shotSpawn->position(), shotSpawn->rotation());
    if (audioSource) audioSource->play();
}

}  // namespace games
