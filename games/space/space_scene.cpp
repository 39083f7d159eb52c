/*
 * Builds the space shooter's scene and keeps it fitted to the window. The scene function creates
 * the camera, backdrop, play-area volume, ship, game rules and score display, then hands pointers
 * to them to a layout component. Shots, bursts and hazards are templates: each holds a function
 * that builds one fresh object under a given parent, so nothing of them flies until a copy is
 * made. Hazard templates share one swing field with the layout, which rewrites it when it runs,
 * and each copy of a swinging ship takes the values of that moment. The last two lines register
 * the scene and its menu button under the same name.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "app/canvas_layout.h"
#include "app/exit.h"
#include "app/menu_entry.h"
#include "app/scenes.h"
#include "app/ui_build.h"
#include "app/win_layer.h"
#include "engine/animator.h"
#include "engine/audio.h"
#include "engine/math.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/world.h"
#include "games/space/destroy_by_contact.h"
#include "games/space/game_controller.h"
#include "games/space/manoeuvres.h"
#include "games/space/markers.h"
#include "games/space/movers.h"
#include "games/space/player_controller.h"
#include "games/space/removers.h"
#include "games/space/space_art.h"
#include "games/space/weapon_controller.h"

namespace games {

namespace {

using engine::Object;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
namespace art = space_art;

constexpr float kPi = std::numbers::pi_v<float>;

// Any height between the clip planes looks the same, as the view has no perspective. From 20 up,
// the play plane lies at depth 20, the planets at 21 and the stars at 22, all between the near
// plane at 1 and the far plane at 60.
constexpr float kCameraHeight = 20;
// The middle of the view along z, and the least that every window shows around it.
constexpr float kViewCentreZ = 2.5f;
// Half sizes in world units, so a window shows at least 15 along and 13 across.
constexpr float kLeastHalfDepth = 7.5f, kLeastHalfWidth = 6.5f;
// Pictures lie flat on the plane, their top towards +z (up the screen).
const Quat kFlat = Quat::euler(90, 0, 0);
// Drawn back to front.
enum Layer { FarStars = -20, NearStars = -10, Hazards = 0, Shots = 1, Ship = 2, Bursts = 3 };

// Where hazards may swing; the layout widens it with the window, copies take it when made.
struct Field {
    // These values stand until the first layout replaces them.
    Boundary hazards{-5.5f, 5.5f, -5, 10};
};

// Hangs a flat sprite on the object. The layer decides what is drawn over what; `lift` raises the
// sprite towards the camera.
engine::SpriteRenderer& picture(Object& o, const char* texture, Vec2 size, int layer,
                                float lift = 0) {
    // The picture gets a child of its own so that laying it flat leaves the object's own axes
    // alone: +z must stay the way it flies, and banking turns the object rather than this fixed
    // tilt.
    Object& p = o.addChild("Picture");
    p.localRotation = kFlat;
    p.setLocalPosition({0, lift, 0});
    auto& sprite = p.add<engine::SpriteRenderer>();
    sprite.texture = o.world().resources.texture(texture);
    sprite.size = size;
    sprite.sortingOrder = layer;
    return sprite;
}

// A body that flies on the plane and reports what it touches.
void body(Object& o, Vec3 box, unsigned freeze = 0) {
    // The height is frozen for all bodies, since two things at different heights could pass
    // without touching. `freeze` adds further locks by OR. The box is a trigger, so contacts are
    // reported and nothing is pushed off course.
    auto& rb = o.add<engine::Rigidbody>();
    rb.useGravity = false;
    rb.setConstraints(freeze | engine::FreezePositionY);
    auto& collider = o.add<engine::BoxCollider>();
    collider.size = box;
    collider.isTrigger = true;
}

// A burst with sparks flying out that shrink away, and its sound.
std::shared_ptr<EffectTemplate> burst(engine::World& world, const char* name, const char* texture,
                                      const char* sound, float size) {
    // The function outlives this call, so it captures by value. The name and texture are kept as
    // bare pointers and must point to text that lasts, as the literals and constants passed here
    // do. The sound is looked up once, not at each burst.
    return std::make_shared<EffectTemplate>(
        std::monostate{},
        [name, texture, size, clip = world.resources.sound(sound)](
            Object& parent, const std::monostate&) -> Object& {
            Object& o = parent.addChild(name);
            auto& audio = o.add<engine::AudioSource>();
            audio.clip = clip;
            audio.playOnAwake = true;
            // Ends the burst's root, which carries the sound; the flash and sparks shrink away by
            // their own components.
            o.add<DestroyByTime>().lifetime = 1.5f;
            Object& flash = o.addChild("Flash");
            picture(flash, texture, {size, size}, Bursts, 0.5f);
            flash.add<ScaleDown>().multiplier = 0.96f;
            for (int i = 0; i < 6; ++i) {
                Object& spark = o.addChild("Spark");
                // Spreads the six sparks evenly, at 30, 90, 150, 210, 270 and 330 degrees. The
                // turn has to be on the spark itself, because its mover sends it along its own
                // forward direction.
                spark.localRotation = Quat::euler(0, 60.f * i + 30, 0);
                picture(spark, art::kSpark, {art::kSparkSize, art::kSparkSize}, Bursts, 0.4f);
                // The sparks have a body to move by but no collider, so they hit nothing.
                auto& rb = spark.add<engine::Rigidbody>();
                rb.useGravity = false;
                spark.add<Mover>().speed = 4.5f;
                spark.add<ScaleDown>().multiplier = 0.97f;
            }
            return o;
        });
}

// The bolt carries no contact component: whatever it strikes handles the hit, the explosion and
// the points.
std::shared_ptr<EffectTemplate> playerShot() {
    return std::make_shared<EffectTemplate>(
        std::monostate{}, [](Object& parent, const std::monostate&) -> Object& {
            Object& o = parent.addChild("Bolt");
            body(o, {art::kShotSize[0], 1, art::kShotSize[1]});
            o.add<Mover>().speed = 20;
            o.add<Bullet>();
            picture(o, art::kShot, {art::kShotSize[0], art::kShotSize[1]}, Shots);
            return o;
        });
}

// Copied by value into the template functions, which thereby share ownership of the effects they
// use.
struct Effects {
    std::shared_ptr<EffectTemplate> explosion, playerExplosion, enemyShot;
};

std::shared_ptr<EffectTemplate> enemyShot(const Effects& fx) {
    // The captured copy is taken before the caller stores the result in `fx.enemyShot`, so that
    // member is still null inside it. The template therefore doesn't own itself, which would keep
    // it alive for ever.
    return std::make_shared<EffectTemplate>(
        std::monostate{}, [fx](Object& parent, const std::monostate&) -> Object& {
            Object& o = parent.addChild("EnemyBolt");
            body(o, {art::kEnemyShotSize * 0.7f, 1, art::kEnemyShotSize * 0.7f});
            o.add<Mover>().speed = 9;  // turned to face down the screen by its gun
            o.add<EnemyBullet>();
            // The general explosion stays unset and the score stays 0: a shot that ends gives no
            // burst of its own and no points.
            auto& contact = o.add<DestroyByContact>();
            contact.playerExplosion = fx.playerExplosion;
            picture(o, art::kEnemyShot, {art::kEnemyShotSize, art::kEnemyShotSize}, Shots);
            return o;
        });
}

// Shared by all the hazards; `points` is what blowing this one up adds to the score.
void contact(Object& o, const Effects& fx, int points) {
    auto& c = o.add<DestroyByContact>();
    c.explosion = fx.explosion;
    c.playerExplosion = fx.playerExplosion;
    c.scoreValue = points;
}

// The first hazard: a flying saucer that dodges and, later in the game, fires back.
std::shared_ptr<HazardTemplate> enemyShip(engine::World& world, const Effects& fx,
                                          std::shared_ptr<const Field> field) {
    // The gun's timing arrives as an argument instead of being captured, so a change to the
    // template's settings can reach the next copies without rebuilding it.
    return std::make_shared<HazardTemplate>(
        GunSettings{},
        [fx, field, clip = world.resources.sound(art::kSoundEnemyShot)](
            Object& parent, const GunSettings& gun) -> Object& {
            Object& o = parent.addChild("EnemyShip");
            body(o, {art::kEnemySize * 0.75f, 1, art::kEnemySize * 0.6f});
            // Negative, so the saucer flies down the screen while its own +z, and the top of its
            // picture, still points up.
            o.add<Mover>().speed = -4;
            o.add<Enemy>();
            auto& evade = o.add<EvasiveManouver>();
            // A copy, not a link: a ship already flying keeps its old limits when the window
            // changes.
            evade.boundary = field->hazards;
            evade.startWait = {0.5f, 1};
            evade.manouverTime = {1, 2};
            evade.manouverWait = {1, 2};
            evade.dodge = 5;
            evade.smoothing = 7.5f;
            evade.tilt = 5;
            Object& spawn = o.addChild("ShotSpawn");
            spawn.setLocalPosition({0, 0, -0.9f});
            // Shots take this child's rotation. The half turn points their forward direction down
            // the screen, so their positive speed of 9 carries them towards the player, faster
            // than the saucer's 4.
            spawn.localRotation = Quat::euler(0, 180, 0);
            o.add<engine::AudioSource>().clip = clip;
            auto& weapon = o.add<WeaponController>();
            weapon.shot = fx.enemyShot;
            weapon.shotSpawn = &spawn;
            weapon.fireRate = gun.fireRate;
            weapon.delay = gun.delay;
            contact(o, fx, 20);
            picture(o, art::kEnemy, {art::kEnemySize, art::kEnemySize}, Hazards);
            return o;
        });
}

// Takes the gun settings but ignores them, so that all hazards have one template type and fit in
// the controller's single list.
std::shared_ptr<HazardTemplate> asteroid(const Effects& fx, const char* texture) {
    return std::make_shared<HazardTemplate>(
        GunSettings{}, [fx, texture](Object& parent, const GunSettings&) -> Object& {
            Object& o = parent.addChild("Asteroid");
            // It tumbles about the upright only, so its face stays turned to the camera.
            body(o, {art::kAsteroidSize * 0.7f, 1, art::kAsteroidSize * 0.7f},
                 engine::FreezeRotationX | engine::FreezeRotationZ);
            o.add<Mover>().speed = -5;
            o.add<RandomRotator>().tumble = 2.5f;
            contact(o, fx, 10);
            picture(o, texture, {art::kAsteroidSize, art::kAsteroidSize}, Hazards);
            return o;
        });
}

// Has no gun and ignores the settings. It is an enemy too, so enemy shots pass it.
std::shared_ptr<HazardTemplate> zigZagShip(const Effects& fx, std::shared_ptr<const Field> field) {
    return std::make_shared<HazardTemplate>(
        GunSettings{}, [fx, field](Object& parent, const GunSettings&) -> Object& {
            Object& o = parent.addChild("ZigZagShip");
            body(o, {art::kEnemySize * 0.7f, 1, art::kEnemySize * 0.6f});
            o.add<Mover>().speed = -3.5f;
            o.add<Enemy>();
            auto& swing = o.add<ZigZagManouver>();
            swing.boundary = field->hazards;
            swing.manouverTime = {1, 1.8f};
            swing.smoothing = 5;
            swing.tilt = 3;
            contact(o, fx, 15);
            picture(o, art::kZigZag, {art::kEnemySize, art::kEnemySize}, Hazards);
            return o;
        });
}

// The stars, a grid of tiles that the layout fits to the window, scroll slowly down the
// screen; a planet and a moon, nearer, drift by faster over them.
constexpr int kStarColumns = 6, kStarRows = 6;
// The distance between repeats of the planet and moon, and also the distance after which their
// drift wraps. The two must be equal or the pair would jump at each wrap.
constexpr float kPlanetTile = 40;

// Bare pointers to objects the world owns; they are valid only as long as the scene is.
struct Starfield {
    Object* stars = nullptr;
    BGScroller* scroller = nullptr;
    std::vector<Object*> tiles;
};

// The star tiles are made one unit wide and all at the same place; `layStars` later sets their
// size, their places and the scroller's start and wrap length. The planets don't depend on the
// window and are finished here.
Starfield starfield(engine::World& world) {
    Starfield field;
    field.stars = &world.createRoot("Stars");
    field.scroller = &field.stars->add<BGScroller>();
    field.scroller->scrollSpeed = -1.2f;
    for (int k = 0; k < kStarColumns * kStarRows; ++k) {
        Object& tile = field.stars->addChild("Tile");
        picture(tile, art::kStars, {1, 1}, FarStars);
        field.tiles.push_back(&tile);
    }
    Object& planets = world.createRoot("Planets");
    planets.setPosition({0, -1, kViewCentreZ - kPlanetTile / 2});
    // Three sets, 40 apart, so that after a slide of one whole tile each set lies where its
    // neighbour was and the wrap doesn't show.
    for (int i = -1; i <= 1; ++i) {
        const float z = i * kPlanetTile;
        Object& planet = planets.addChild("Planet");
        planet.setLocalPosition({5, 0, z + 8});
        picture(planet, art::kPlanet, {art::kPlanetSize, art::kPlanetSize}, NearStars);
        Object& moon = planets.addChild("Moon");
        moon.setLocalPosition({-5, 0, z + 28});
        picture(moon, art::kMoon, {art::kMoonSize, art::kMoonSize}, NearStars);
    }
    auto& drift = planets.add<BGScroller>();
    drift.scrollSpeed = -2.5f;
    drift.tileSizeZ = kPlanetTile;
    return field;
}

// Lays the star tiles out at one picture pixel per screen pixel, rows enough to cover the view
// however far they have scrolled. The software renderer then copies them; scaled, a picture cut
// by the screen's edge would be scaled whole every frame.
void layStars(const Starfield& field, float halfWidth, float halfDepth, float screenHeight) {
    if (!field.stars || screenHeight <= 0) return;
    // Screen height over view depth gives pixels per world unit. At 1500 pixels and a half depth
    // of 7.5 that is 100, so a tile is 1024.25 / 100, about 10.24 units.
    const float tile = (art::kStarPixels + 0.25f) / (screenHeight / (2 * halfDepth));
    // One row more than fills the view, for the part that scrolling uncovers. With tiles of 10.24
    // and a depth of 15 that is 2 + 1 = 3 rows. The caps are the numbers of tiles that were made.
    const int rows = std::min(kStarRows, int(std::ceil(2 * halfDepth / tile)) + 1);
    const int columns = std::min(kStarColumns, int(std::ceil(2 * halfWidth / tile)));
    // Puts the first row just below the view. The rows then cover it for any shift from nothing to
    // one tile up.
    const Vec3 start{0, -2, kViewCentreZ - halfDepth - tile / 2};
    field.stars->setPosition(start);
    field.scroller->startPosition = start;
    field.scroller->tileSizeZ = tile;
    for (int k = 0; k < int(field.tiles.size()); ++k) {
        Object& t = *field.tiles[k];
        const int row = k / kStarColumns, column = k % kStarColumns;
        // Tile 13, for instance, is row 2, column 1. Tiles beyond the needed grid are switched
        // off, not removed, since a later layout may want them again.
        t.setActive(row < rows && column < columns);
        t.setLocalPosition({(column - (columns - 1) / 2.f) * tile, 0, row * tile});
        t.localScale = {tile, 1, tile};
    }
}

// Fits the play to the window: the camera sees at least the least field, wide windows show more
// across and tall ones more along; the ship's room, the spawn line, the hazards' swing and the
// play-area volume follow. The score and life bar keep to the top right, clear of the exit.
class SpaceLayout : public app::CanvasLayout {
  public:
    engine::Camera* camera = nullptr;
    PlayerController* player = nullptr;
    GameController* game = nullptr;
    Object* boundary = nullptr;
    std::shared_ptr<Field> field;
    Object* hud = nullptr;
    Starfield stars;

  protected:
    void layout(Vec2 canvas) override {
        const float aspect = canvas.x / canvas.y;
        // A tall window of aspect 0.5 needs 6.5 / 0.5 = 13 of half depth to keep its half width at
        // 6.5. At aspect 1.6 the least depth of 7.5 wins and the half width becomes 12.
        const float halfDepth = std::max(kLeastHalfDepth, kLeastHalfWidth / aspect);
        const float halfWidth = halfDepth * aspect;
        if (camera) camera->orthographicSize = halfDepth;
        layStars(stars, halfWidth, halfDepth, world().device.screenSize.y);
        const float bottom = kViewCentreZ - halfDepth, top = kViewCentreZ + halfDepth;
        const float across = halfWidth - 1;
        // The ship keeps its wings and flame on screen.
        const float shipAcross = halfWidth - art::kShipSize * 0.55f;
        // At a half depth of 7.5 the view runs from -5 to 10 and the ship from -3.2 to 5.125,
        // which leaves the upper part to the hazards.
        if (player)
            player->boundary = {-shipAcross, shipAcross, bottom + art::kShipSize * 0.75f,
                                kViewCentreZ + 0.35f * halfDepth};
        // Writes into the object the hazard templates share, so the next copies pick it up.
        if (field) field->hazards = {-across, across, bottom, top};
        if (game) game->spawnValues = {across, 0, top + 2.5f};
        // The volume must contain the spawn line, as things are removed on leaving it. For a box
        // one unit in size and a half depth of 7.5 it runs from -8 to 16 along z, with hazards
        // appearing at 12.5.
        if (boundary) {
            boundary->setPosition({0, 0, kViewCentreZ + 1.5f});
            boundary->localScale = {2 * (halfWidth + 3), 10, 2 * halfDepth + 9};
        }
        if (hud) {
            // Full size from a canvas width of 620 up. At 510 the scale is 220 / 330, about 0.67,
            // and it stops shrinking at 0.55. The pivot in the top right corner keeps the display
            // in that corner as it shrinks.
            const float room = std::min(1.f, (canvas.x - 290) / 330);
            hud->localScale = {std::max(room, 0.55f), std::max(room, 0.55f), 1};
        }
    }
};

// Anchor and pivot are both the top right corner, so `at` is measured from there and negative y
// goes down. The text starts empty for the game controller to fill, and lets taps through.
engine::Text& label(Object& parent, const char* name, Vec2 at, float size) {
    Object& o = app::ui::element(parent, name, at, {330, size * 1.3f}, {1, 1});
    o.rect()->pivot = {1, 1};
    auto& t = app::ui::text(o, "", size, {1, 1, 1, 1});
    t.bold = true;
    t.outline = {0.23f, 0.18f, 0.31f, 1};
    t.align = engine::Text::Align::Right;
    t.shrinkToFit = true;
    t.raycastTarget = false;
    return t;
}

void buildSpaceScene(engine::World& world) {
    // Must exist before the ship is added and before any template is copied, as both go under it.
    world.createRoot(art::kSpaceRoot);
    auto field = std::make_shared<Field>();

    Object& cameraObject = world.createRoot("Main Camera");
    cameraObject.setPosition({0, kCameraHeight, kViewCentreZ});
    cameraObject.localRotation = kFlat;
    // Straight down without perspective, so the point under the finger is right under it at any
    // depth and the ship comes to rest beneath it.
    auto& camera = cameraObject.add<engine::Camera>();
    camera.orthographic = true;
    camera.background =
        engine::Color::rgba8(art::kSky >> 16, (art::kSky >> 8) & 0xff, art::kSky & 0xff);
    camera.nearClip = 1;
    camera.farClip = 60;
    const Starfield stars = starfield(world);

    Object& boundary = world.createRoot("Boundary");
    // Its size is left to the layout.
    boundary.add<engine::BoxCollider>().isTrigger = true;
    boundary.add<DestroyByBoundary>();

    Effects fx;
    fx.explosion =
        burst(world, "Explosion", art::kExplosion, art::kSoundExplosion, art::kExplosionSize);
    fx.playerExplosion =
        burst(world, "PlayerExplosion", art::kHit, art::kSoundHit, art::kExplosionSize * 1.1f);
    // Has to follow the line that makes the player's explosion, since the shot's template copies
    // `fx` as it is now. The hazards below copy it once all three are set.
    fx.enemyShot = enemyShot(fx);

    Object& ship = spaceRoot(world).addChild("Player");
    ship.tag = "Player";
    body(ship, {art::kShipSize * 0.55f, 1, art::kShipSize * 0.7f});
    ship.add<engine::AudioSource>().clip = world.resources.sound(art::kSoundShot);
    Object& flame = ship.addChild("Flame");
    flame.setLocalPosition({0, 0, -art::kShipSize * 0.5f});
    picture(flame, art::kFlame, {art::kFlameSize[0], art::kFlameSize[1]}, Ship);
    auto& flicker = flame.add<engine::Animator>();
    // One full sine per 0.24 second loop, so the end meets the start; the flame's length swings
    // between 0.82 and 1.18.
    flicker.addState("Flicker", {0.24f, true, [](Object& o, float t) {
                                     const float s = 1 + 0.18f * engine::sine(t / 0.24f * 2 * kPi);
                                     o.localScale = {1, 1, s};
                                 }});
    flicker.defaultState = "Flicker";
    picture(ship, art::kShip, {art::kShipSize, art::kShipSize}, Ship);
    Object& shotSpawn = ship.addChild("ShotSpawn");
    shotSpawn.setLocalPosition({0, 0, art::kShipSize * 0.5f});
    auto& player = ship.add<PlayerController>();
    player.speed = 10;
    player.tilt = 3;
    player.shot = playerShot();
    player.shotSpawn = &shotSpawn;
    ship.setPosition({0, 0, kViewCentreZ - 4.5f});

    Object& controller = world.createRoot("GameController");
    auto& game = controller.add<GameController>();
    // The saucer must stay first: the controller changes the gun settings of `hazards[0]`.
    game.hazards = {enemyShip(world, fx, field), asteroid(fx, art::kAsteroids[0]),
                    asteroid(fx, art::kAsteroids[1]), zigZagShip(fx, field)};
    game.startWait = 1.5f;
    game.spawnWait = 0.8f;
    game.waitWave = 3;

    Object& canvas = app::ui::canvas(world, "Canvas");
    Object& hud = app::ui::element(canvas, "Marcador", {-24, -20}, {330, 170}, {1, 1});
    hud.rect()->pivot = {1, 1};
    game.scoreText = &label(hud, "ScoreText", {0, 0}, 46);
    game.bestScoreText = &label(hud, "HighScoreText", {0, -62}, 34);
    Object& life = app::ui::element(hud, "Vida", {-art::kLifeBarWidth / 2, -136},
                                    {art::kLifeBarWidth, art::kLifeBarHeight}, {1, 1});
    app::ui::image(life, art::kLifeFrame).raycastTarget = false;
    Object& fill = app::ui::fill(life, "Cor");
    auto& bar = app::ui::image(fill, art::kLifeFill);
    // Filled along its width, so the controller can show the remaining life through `cor`.
    bar.fill = engine::Image::Fill::Horizontal;
    bar.raycastTarget = false;
    game.cor = &bar;
    // Anchored on the bar's left end, a little out from it.
    Object& heart =
        app::ui::element(life, "Corazon", {-6, 0}, {art::kHeartSide, art::kHeartSide}, {0, 0.5f});
    app::ui::image(heart, art::kHeart).raycastTarget = false;

    // Added after all it arranges is built. It gets the same `field` the hazard templates hold; a
    // separate one would leave their swing at the default limits.
    auto& layout = canvas.add<SpaceLayout>();
    layout.camera = &camera;
    layout.player = &player;
    layout.game = &game;
    layout.boundary = &boundary;
    layout.field = field;
    layout.hud = &hud;
    layout.stars = stars;

    app::addExitButton(canvas);
    game.WinLayer = &app::addWinLayer(world);
}

// The menu entry finds the scene by this name, so the two strings must match.
const app::SceneSetup kScene("Game7_Space", buildSpaceScene);
const app::MenuEntry kMenuEntry(space_art::kMenuSlot, "Game7_Space");

}  // namespace

}  // namespace games
