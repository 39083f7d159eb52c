#pragma once

#include <memory>

#include "engine/math.h"
#include "games/goose/dice.h"

namespace engine {
class Object;
class World;
}  // namespace engine

// The die's own little world, away from the goose board and out of its camera's sight: a board
// walled all round, the die camera over it, and the die that is copied for each throw.
namespace games::die_board {

inline constexpr engine::Vec3 kPlace{100, 0, 0};  // the floor's centre
inline constexpr float kInside = 10;              // the floor between the walls, square
inline constexpr float kWall = 1, kWallHeight = 4;
inline constexpr float kDie = 2;
inline constexpr float kHover = 8;  // the die camera's point above the floor
inline constexpr float kLens = 6;   // the lens behind that point

struct DieBoard {
    engine::Object* camera = nullptr;  // the die camera's point; its lens a child
    engine::Object* board = nullptr;
    std::shared_ptr<const MoldeDado> die;
};

DieBoard build(engine::World& world);

}  // namespace games::die_board
