#pragma once

// What the space shooter and its pictures and sounds share: the paths, and the pictures' sizes
// in pixels and in world units.
namespace games::space_art {

// Its button's place on the main menu, and the number the menu opens it by.
inline constexpr int kMenuSlot = 7;

inline constexpr const char* kSpaceRoot = "Space";

inline constexpr const char* kShip = "Textures/Game7_Space/ship";
inline constexpr const char* kEnemy = "Textures/Game7_Space/enemy";
inline constexpr const char* kZigZag = "Textures/Game7_Space/zigzag";
inline constexpr const char* kAsteroids[] = {"Textures/Game7_Space/asteroid1",
                                             "Textures/Game7_Space/asteroid2"};
inline constexpr const char* kShot = "Textures/Game7_Space/shot";
inline constexpr const char* kEnemyShot = "Textures/Game7_Space/enemy_shot";
inline constexpr const char* kExplosion = "Textures/Game7_Space/explosion";
inline constexpr const char* kHit = "Textures/Game7_Space/hit";
inline constexpr const char* kSpark = "Textures/Game7_Space/spark";
inline constexpr const char* kFlame = "Textures/Game7_Space/flame";
inline constexpr const char* kStars = "Textures/Game7_Space/stars";
inline constexpr const char* kPlanet = "Textures/Game7_Space/planet";
inline constexpr const char* kMoon = "Textures/Game7_Space/moon";
inline constexpr const char* kHeart = "Textures/Game7_Space/heart";
inline constexpr const char* kLifeFrame = "Textures/Game7_Space/life_frame";
inline constexpr const char* kLifeFill = "Textures/Game7_Space/life_fill";

inline constexpr const char* kSoundShot = "Sonidos/Game7_Space/shot";
inline constexpr const char* kSoundEnemyShot = "Sonidos/Game7_Space/enemy_shot";
inline constexpr const char* kSoundExplosion = "Sonidos/Game7_Space/explosion";
inline constexpr const char* kSoundHit = "Sonidos/Game7_Space/hit";

// Pictures of things that fly: square, this many pixels, drawn this many world units wide.
inline constexpr int kThingPixels = 256;
inline constexpr float kShipSize = 2.4f;
inline constexpr float kEnemySize = 2.2f;
inline constexpr float kAsteroidSize = 1.9f;
inline constexpr float kExplosionSize = 2.8f;
inline constexpr float kSparkSize = 0.6f;
// Shots: pixels and world units, across and along.
inline constexpr int kShotPixels[] = {80, 192};
inline constexpr float kShotSize[] = {0.5f, 1.2f};
inline constexpr int kEnemyShotPixels = 96;
inline constexpr float kEnemyShotSize = 0.6f;
// The flame behind the ship.
inline constexpr int kFlamePixels[] = {96, 160};
inline constexpr float kFlameSize[] = {0.6f, 1.0f};

// The starfield: an opaque square picture that repeats both ways without a seam, on the sky's
// colour.
inline constexpr int kStarPixels = 1024;
inline constexpr unsigned kSky = 0x130d38;
// Planets drift by nearer, and so faster, over it: world units wide.
inline constexpr float kPlanetSize = 7, kMoonSize = 3.5f;

// The life bar, in canvas units; the pictures are drawn at twice that.
inline constexpr float kLifeBarWidth = 240, kLifeBarHeight = 40, kHeartSide = 64;

}  // namespace games::space_art
