/*
 * Settles a contact between the object carrying this component and whatever enters its collider.
 * Every instance shares one controller, looked up on start and told about hits and points. Pairs
 * that should pass through each other are filtered out before anything happens.
 */
#include "games/space/destroy_by_contact.h"

#include "engine/object.h"
#include "engine/physics.h"
#include "engine/world.h"
#include "games/space/game_controller.h"
#include "games/space/markers.h"

namespace games {

GameController* DestroyByContact::gameController = nullptr;

void DestroyByContact::start() {
    if (!gameController) gameController = world().findObjectOfType<GameController>();
}

bool DestroyByContact::ignores(const engine::Object& other) const {
    return (get<Bullet>() && other.get<Bullet>()) || other.name == "Boundary" ||
           (other.get<Enemy>() && get<EnemyBullet>()) || (other.get<EnemyBullet>() && get<Enemy>());
}

void DestroyByContact::onTriggerEnter(engine::Collider& collider) {
    engine::Object& other = collider.object();
    // Already blown up in this frame: one contact is all it gets.
    if (object().destroyed() || other.destroyed() || ignores(other)) return;
    if (explosion) copyAt(*explosion, world(), object().position(), object().rotation());
    if (other.tag == "Player") {
        if (playerExplosion) copyAt(*playerExplosion, world(), other.position(), other.rotation());
        if (gameController) gameController->GameOver();
    }
    if (gameController) gameController->AddScore(scoreValue);
    object().destroy();
    // GameOver() has already lowered the life above, so the hit that empties it also removes the
    // ship, while earlier hits leave it flying.
    if (gameController && gameController->life <= 0) other.destroy();
}

}  // namespace games
