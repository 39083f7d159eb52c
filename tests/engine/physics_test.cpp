/*
 * Runs small scenes of boxes through the physics simulation and checks where they end up and which
 * trigger reports they cause. A scene is built from box, which gives an object a collider, and
 * body, which adds the Rigidbody that lets it move. Expected places follow from simple motion
 * formulas, with tolerances because the simulation advances in steps. Trigger reports gather in
 * one shared list, emptied before each test of the fixture.
 */
#include "engine/physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/world.h"
#include "platform/physics_module.h"
#include "tests/support/test_world.h"

namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::Object;
using engine::Rigidbody;
using engine::Vec3;
using testing_support::TestWorld;

std::vector<std::string> reports;

// Notes what enters and leaves; destroys what enters when asked to.
class TriggerRecorder : public engine::Component {
  public:
    // Off by default. When set, the other object is destroyed from inside the callback, while the
    // simulation is still delivering its reports.
    bool destroyEntering = false;

  protected:
    void onTriggerEnter(Collider& other) override {
        reports.push_back(object().name + " enter " + other.object().name);
        if (destroyEntering) other.object().destroy();
    }
    void onTriggerExit(Collider& other) override {
        reports.push_back(object().name + " exit " + other.object().name);
    }
};

// Makes a box centred on the given point. Without a Rigidbody it stays where it is, like the floor
// and the gates below.
Object& box(engine::World& w, const char* name, Vec3 at, Vec3 size, bool trigger = false) {
    Object& o = w.createRoot(name);
    o.setPosition(at);
    auto& c = o.add<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return o;
}

Rigidbody& body(Object& o) {
    return o.add<Rigidbody>();
}

struct Physics : ::testing::Test {
    TestWorld tw{{.appScenes = false}};
    engine::World& w = tw.world();
    void SetUp() override { reports.clear(); }
    // Loading happens here and not in SetUp, so a test can still change the world's physics before
    // any body exists.
    void build(std::function<void(engine::World&)> scene) {
        w.registerScene("Scene", std::move(scene));
        tw.load("Scene");
    }
};

TEST_F(Physics, BodyFallsUnderGravityAndComesToRestOnAFloor) {
    build([](engine::World& world) {
        // One unit thick and centred at -0.5, so its top lies at 0 and a box of height 1 comes to
        // rest with its centre at 0.5.
        box(world, "Floor", {0, -0.5f, 0}, {20, 1, 20});
        body(box(world, "Box", {0, 5, 0}, {1, 1, 1}));
    });
    Object& b = *w.find("Box");
    tw.advance(0.5f);
    // After half a second the fall is 0.5 * 9.81 * 0.25, about 1.23, which puts the box near 3.77.
    // The floor is still far below.
    EXPECT_NEAR(b.position().y, 5 - 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_NEAR(b.get<Rigidbody>()->velocity().y, -9.81f * 0.5f, 0.2f);
    // The whole drop of 4.5 takes a little under a second, so the rest of this time is for
    // settling.
    tw.advance(3);
    EXPECT_NEAR(b.position().y, 0.5f, 0.05f);
    EXPECT_LT(b.get<Rigidbody>()->velocity().length(), 0.05f);
}

TEST_F(Physics, FrozenVerticalPositionHoversUntilTheConstraintIsRemoved) {
    build([](engine::World& world) {
        Rigidbody& r = body(box(world, "Die", {0, 3, 0}, {1, 1, 1}));
        // Only the vertical position is frozen: the sideways speed of 1 must still carry the die
        // about 1 unit in a second.
        r.setConstraints(engine::FreezePositionY);
        r.setVelocity({1, 0, 0});
    });
    Object& die = *w.find("Die");
    tw.advance(1);
    EXPECT_NEAR(die.position().y, 3, 1e-4f);
    EXPECT_NEAR(die.position().x, 1, 0.05f);
    die.get<Rigidbody>()->setConstraints(0);
    tw.advance(0.5f);
    // Half a second of free fall takes about 1.23 off the height of 3, which ends near 1.77.
    EXPECT_LT(die.position().y, 2);
}

TEST_F(Physics, WithoutGravityABodyKeepsItsVelocityAndSpin) {
    build([](engine::World& world) {
        Rigidbody& r = body(box(world, "Shot", {0, 0, 0}, {1, 1, 1}));
        r.useGravity = false;
        r.setVelocity({0, 0, 10});
        r.setAngularVelocity({0, 2, 0});
    });
    Object& shot = *w.find("Shot");
    tw.advance(1);
    // The tolerance of 0.25 leaves room for one fixed step more or less, 0.02 s at speed 10 being
    // 0.2.
    EXPECT_NEAR(shot.position().z, 10, 0.25f);
    EXPECT_NEAR(shot.position().y, 0, 1e-4f);
    EXPECT_NEAR(shot.get<Rigidbody>()->angularVelocity().y, 2, 0.1f);
}

TEST_F(Physics, MovingAnObjectByHandPlacesItsBodyThereKeepingItsVelocity) {
    build([](engine::World& world) {
        Rigidbody& r = body(box(world, "Ship", {0, 0, 0}, {1, 1, 1}));
        r.useGravity = false;
        r.setVelocity({1, 0, 0});
    });
    Object& ship = *w.find("Ship");
    tw.advance(0.5f);
    // Placed by hand halfway through. Another half second at speed 1 then leads from -10 to -9.5,
    // which shows both that the body followed and that it kept its speed.
    ship.setPosition({-10, 0, 0});
    tw.advance(0.5f);
    EXPECT_NEAR(ship.position().x, -9.5f, 0.1f);
    EXPECT_NEAR(ship.get<Rigidbody>()->velocity().x, 1, 1e-3f);
}

TEST_F(Physics, TriggersReportEnterAndExitToBothObjectsOnce) {
    build([](engine::World& world) {
        // The gate reaches from -0.5 to 0.5 and the ball has a half height of 0.5, so they touch
        // while the ball's centre is between 1 and -1. Falling from 3 it passes both heights
        // within the first second, and a trigger does not stop it.
        box(world, "Gate", {0, 0, 0}, {4, 1, 4}, true).add<TriggerRecorder>();
        Object& ball = box(world, "Ball", {0, 3, 0}, {1, 1, 1});
        ball.add<TriggerRecorder>();
        body(ball);
    });
    tw.advance(2);
    EXPECT_EQ(reports, (std::vector<std::string>{"Gate enter Ball", "Ball enter Gate",
                                                 "Gate exit Ball", "Ball exit Gate"}));
}

TEST_F(Physics, WithoutItsModuleNothingMovesOrReportsAndTheLogSaysSoOnce) {
    // Replaced before the scene is built, so that the bodies meet the module that cannot be
    // opened.
    w.physics.open = [] { return platform::openRigidWorld("/nonexistent/physics.so"); };
    build([](engine::World& world) {
        box(world, "Gate", {0, 0, 0}, {4, 1, 4}, true).add<TriggerRecorder>();
        // Two bodies, so that the single error counted below shows it is not repeated for each of
        // them.
        for (const char* name : {"Ball", "Rock"}) body(box(world, name, {0, 3, 0}, {1, 1, 1}));
    });
    tw.advance(2);
    EXPECT_EQ(w.find("Ball")->position().y, 3);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(w.physics.simulatedCount(), 0u);
    auto missing = std::ranges::count_if(w.log.entries(), [](const engine::LogEntry& e) {
        return e.level == engine::LogLevel::Error &&
               e.text.find("/nonexistent/physics.so") != std::string::npos;
    });
    EXPECT_EQ(missing, 1);
}

TEST_F(Physics, TriggersWithoutARigidBodyOnEitherSideReportNothing) {
    // All three overlap from the start, so only the lack of a Rigidbody can keep the list empty.
    build([](engine::World& world) {
        box(world, "Zone", {0, 0, 0}, {4, 4, 4}, true).add<TriggerRecorder>();
        box(world, "Rock", {0, 0, 0}, {1, 1, 1});
        box(world, "OtherZone", {0, 0, 0}, {1, 1, 1}, true);
    });
    tw.advance(0.5f);
    EXPECT_TRUE(reports.empty());
}

TEST_F(Physics, ObjectDestroyedOnEnteringLeavesTheSimulation) {
    build([](engine::World& world) {
        // The shield's top is at 2 and the rocks' undersides start at 4.5, so at speed 10 they
        // enter after about a quarter of a second.
        box(world, "Shield", {0, 0, 0}, {4, 4, 4}, true).add<TriggerRecorder>().destroyEntering =
            true;
        for (const char* name : {"Rock1", "Rock2"}) {
            Rigidbody& r = body(box(world, name, {0, 5, 0}, {1, 1, 1}));
            r.useGravity = false;
            r.setVelocity({0, -10, 0});
        }
    });
    tw.advance(1);
    // No exit appears for either rock: both are destroyed on entering.
    EXPECT_EQ(reports, (std::vector<std::string>{"Shield enter Rock1", "Shield enter Rock2"}));
    EXPECT_EQ(w.find("Rock1"), nullptr);
    // The shield is what remains: a collider counts as simulated even without a Rigidbody.
    EXPECT_EQ(w.physics.simulatedCount(), 1u);
}

TEST(PhysicsRepeat, TheSameSceneFallsTheSameWayEveryTime) {
    auto scene = [](engine::World& world) {
        box(world, "Floor", {0, -0.5f, 0}, {20, 1, 20});
        for (int i = 0; i < 5; ++i) {
            // Each box sits 0.3 further aside, 1.1 higher and 10 degrees more turned than the one
            // before, so they land on each other unevenly and a small difference would spread.
            Object& o = box(world, ("Box" + std::to_string(i)).c_str(),
                            {0.3f * float(i), 2.0f + 1.1f * float(i), 0}, {1, 1, 1});
            o.localRotation = engine::Quat::euler(10.0f * float(i), 20, 30);
            body(o);
        }
    };
    auto finalPlaces = [&scene] {
        // A world of its own for each run, so nothing carries over from the first to the second.
        TestWorld other{{.appScenes = false}};
        other.world().registerScene("Scene", scene);
        other.load("Scene");
        other.advance(3);
        std::vector<float> places;
        for (int i = 0; i < 5; ++i) {
            Vec3 p = other.world().find("Box" + std::to_string(i))->position();
            places.insert(places.end(), {p.x, p.y, p.z});
        }
        return places;
    };
    // Compares all 15 coordinates exactly, without a tolerance: the runs must agree to the last
    // bit and not just closely.
    EXPECT_EQ(finalPlaces(), finalPlaces());
}

}  // namespace
