#pragma once

#include <variant>

#include "engine/math.h"
#include "engine/template.h"

namespace games {

// The enemy gun's timing: the one value of a hazard template that play changes.
struct GunSettings {
    float fireRate = 10;
    float delay = 20;
};
using HazardTemplate = engine::Template<GunSettings>;
// Shots and explosions: copies of a fixed look.
using EffectTemplate = engine::Template<std::monostate>;

// The scene's root for everything that flies, so a copy never moves with what made it.
engine::Object& spaceRoot(engine::World& world);

// A copy of the template at a place and turn, under the space root.
template <class Values>
engine::Object& copyAt(const engine::Template<Values>& t, engine::World& world, engine::Vec3 at,
                       engine::Quat rotation) {
    engine::Object& made = t.copy(spaceRoot(world));
    made.setPosition(at);
    made.setRotation(rotation);
    return made;
}

}  // namespace games
