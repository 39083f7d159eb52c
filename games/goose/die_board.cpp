#include "games/goose/die_board.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/ui_rect.h"
#include "engine/world.h"
#include "games/goose/dice_swipe_control.h"
#include "games/goose/goose_art.h"

namespace games::die_board {

namespace {

using engine::Object;
using engine::Vec3;

// The whole board and a margin, half its side: what the die camera keeps in view.
constexpr float kSeen = kInside / 2 + kWall + 0.6f;
// Half the side seen around the hovering die, at the die.
constexpr float kHoverSeen = 0.85f * kDie;
// The hovering die shows inside its frame, this part of the spot in from each side.
constexpr float kFrameInset = 12.f / 150;

// Shows the die camera while a die is offered: in the frame of the die-throw object while the die
// hovers, over the whole screen from the throw until the value is given. Then the camera goes
// back home for the next die.
class DieCamera : public engine::Component {
  public:
    engine::Camera* lens = nullptr;

  protected:
    void awake() override {
        home_ = object().position();
        homeRotation_ = object().rotation();
    }

    void lateUpdate() override {
        if (!lens) return;
        const DiceSwipeControl* d = DiceSwipeControl::Instance;
        const bool showing = d && !d->informado();
        lens->setEnabled(showing);
        if (!showing) {
            object().setPosition(home_);
            object().setRotation(homeRotation_);
            return;
        }
        if (Object* frame = d->object().find("Marco")) frame->setActive(!d->lanzado());
        const engine::Vec2 screen = world().device.screenSize;
        lens->rect = {};
        if (!d->lanzado() && d->object().rect() && screen.x > 0 && screen.y > 0) {
            const engine::Bounds b = d->object().rect()->worldBounds();
            const engine::Vec2 inset = (b.max.xy() - b.min.xy()) * kFrameInset;
            lens->rect = {(b.min.x + inset.x) / screen.x, (b.min.y + inset.y) / screen.y,
                          (b.max.x - b.min.x - 2 * inset.x) / screen.x,
                          (b.max.y - b.min.y - 2 * inset.y) / screen.y};
        }
        // The hovering die fills most of its frame; the thrown one shows with the whole board,
        // whatever the screen's shape, from wherever the lens is.
        if (!d->lanzado()) {
            lens->fieldOfView = 2 * std::atan(kHoverSeen / kLens) * engine::kDegreesPerRadian;
            return;
        }
        const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
        const float height = std::max(1.f, lens->object().position().y - kPlace.y);
        lens->fieldOfView =
            2 * std::atan(kSeen / (height * std::min(aspect, 1.f))) * engine::kDegreesPerRadian;
    }

  private:
    Vec3 home_;
    engine::Quat homeRotation_;
};

engine::MeshRenderer& solid(Object& o, Vec3 at, Vec3 size, engine::Color color) {
    o.setLocalPosition(at);
    o.localScale = size;
    auto& mesh = o.add<engine::MeshRenderer>();
    mesh.color = color;
    return mesh;
}

void walls(Object& board) {
    constexpr engine::Color kWood = {0.93f, 0.55f, 0.24f, 1};
    constexpr float kOut = kInside / 2 + kWall / 2, kLong = kInside + 2 * kWall;
    struct Wall {
        const char* name;
        Vec3 at, size;
    };
    const Wall kWalls[] = {
        {"Norte", {0, kWallHeight / 2, kOut}, {kLong, kWallHeight, kWall}},
        {"Sur", {0, kWallHeight / 2, -kOut}, {kLong, kWallHeight, kWall}},
        {"Este", {kOut, kWallHeight / 2, 0}, {kWall, kWallHeight, kInside}},
        {"Oeste", {-kOut, kWallHeight / 2, 0}, {kWall, kWallHeight, kInside}},
    };
    for (const Wall& w : kWalls) {
        Object& o = board.addChild(w.name);
        solid(o, w.at, w.size, kWood);
        o.add<engine::BoxCollider>().friction = 0.4f;
    }
}

// A cube whose faces show the values the face reading gives.
std::shared_ptr<const MoldeDado> dieTemplate(engine::World& world) {
    CarasDado faces;
    for (int v = 1; v <= 6; ++v) faces.caras[v] = world.resources.texture(goose_art::cubeFace(v));
    return std::make_shared<MoldeDado>(faces, [](Object& parent, const CarasDado& look) -> Object& {
        Object& die = parent.addChild("Dado");
        die.tag = "Dice";
        die.localScale = {kDie, kDie, kDie};
        auto& body = die.add<engine::Rigidbody>();
        body.mass = 1;
        auto& box = die.add<engine::BoxCollider>();
        box.friction = 0.5f;
        box.bounciness = 0.5f;
        // A little bigger than the die: what it knocks against enters it.
        auto& touch = die.add<engine::BoxCollider>();
        touch.isTrigger = true;
        touch.size = {1.1f, 1.1f, 1.1f};
        die.add<Dice>();
        struct Face {
            Vec3 axis;
            engine::Quat turn;  // the face's +y to the axis
            int value;
        };
        const Face kFaces[] = {
            {{0, 0, 1}, engine::Quat::euler(90, 0, 0), 5},
            {{0, 0, -1}, engine::Quat::euler(-90, 0, 0), 2},
            {{0, 1, 0}, {}, 3},
            {{0, -1, 0}, engine::Quat::euler(180, 0, 0), 4},
            {{1, 0, 0}, engine::Quat::euler(0, 0, -90), 6},
            {{-1, 0, 0}, engine::Quat::euler(0, 0, 90), 1},
        };
        for (const Face& f : kFaces) {
            Object& face = die.addChild("Cara" + std::to_string(f.value));
            face.setLocalPosition(f.axis * 0.5f);
            face.localRotation = f.turn;
            auto& mesh = face.add<engine::MeshRenderer>();
            mesh.shape = engine::MeshRenderer::Shape::Face;
            mesh.texture = look.caras[f.value];
        }
        return die;
    });
}

}  // namespace

DieBoard build(engine::World& world) {
    DieBoard made;
    Object& board = world.createRoot("TableroDado");
    board.setPosition(kPlace);
    Object& floor = board.addChild("Suelo");
    solid(floor, {0, -0.5f, 0}, {kInside + 2 * kWall, 1, kInside + 2 * kWall}, {1, 1, 1, 1})
        .texture = world.resources.texture(goose_art::kCloth);
    floor.add<engine::BoxCollider>().friction = 0.6f;
    walls(board);
    made.board = &board;

    Object& point = world.createRoot("CamaraDado");
    point.setPosition(kPlace + Vec3{0, kHover, 0});
    point.setRotation(engine::Quat::euler(90, 0, 0));  // looking down on the board
    Object& lensObject = point.addChild("Lente");
    lensObject.setLocalPosition({0, 0, -kLens});
    auto& lens = lensObject.add<engine::Camera>();
    lens.depth = 1;
    lens.nearClip = 0.5f;
    lens.farClip = 60;
    lens.background = {1.0f, 0.93f, 0.72f, 1};
    lens.setEnabled(false);
    point.add<DieCamera>().lens = &lens;
    made.camera = &point;

    made.die = dieTemplate(world);
    return made;
}

}  // namespace games::die_board
