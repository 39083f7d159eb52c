/*
 * Builds a headless app around a temporary folder and drives it frame by frame. The constructor
 * and restart() share create(), which stacks backend, world and driver, each built on the one
 * before. Touches go through the driver, and each is followed by a step so that the world handles
 * it before the next.
 */
#include "tests/support/test_world.h"

#include <cstdlib>

#include "app/scenes.h"
#include "app/session_state.h"
#include "platform/physics_module.h"

namespace testing_support {

TestWorld::TestWorld(const TestWorldOptions& options) : options_(options) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tumbleroo-test-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) dir_ = made;
    create();
}

// The driver goes before the world it refers to, and the backend outlives both. The error code
// keeps a failed removal from throwing out of the destructor.
TestWorld::~TestWorld() {
    driver_.reset();
    world_.reset();
    app::resetSessionState();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void TestWorld::create() {
    driver_.reset();
    world_.reset();
    app::resetSessionState();
    // The clock reads the world through `this`, so it gives 0 while no world exists, as during the
    // world's own construction.
    backend_ = std::make_unique<platform::HeadlessBackend>(
        [this] { return world_ ? world_->time.unscaledTime : 0.0; });
    engine::WorldOptions o;
    o.assetsDir = TUMBLEROO_BUILD_ASSETS;
    // The folder is made once per TestWorld, so settings survive restart().
    o.settingsFile = dir_ / "settings.db";
    o.locale = options_.locale;
    o.screenSize = options_.screenSize;
    o.mobile = options_.mobile;
    o.echoLog = std::getenv("TUMBLEROO_TEST_LOG") != nullptr;
    world_ = std::make_unique<engine::World>(*backend_, o);
    world_->physics.open = platform::physicsOpener();
    driver_ = std::make_unique<platform::Driver>(*world_);
    if (options_.appScenes) app::registerScenes(*world_);
}

void TestWorld::restart() {
    create();
}

void TestWorld::load(std::string_view scene) {
    world_->loadSceneNow(scene);
    step();
}

void TestWorld::down(engine::Vec2 p, int finger) {
    driver_->touchDown(p, finger);
    step();
}

void TestWorld::move(engine::Vec2 p, int finger) {
    driver_->touchMove(p, finger);
    step();
}

void TestWorld::up(engine::Vec2 p, int finger) {
    driver_->touchUp(p, finger);
    step();
}

// With 4 steps the moves land at 1/4, 1/2, 3/4 and the end, six frames with down and up.
void TestWorld::drag(engine::Vec2 from, engine::Vec2 to, int finger, int steps) {
    down(from, finger);
    for (int i = 1; i < steps; ++i) move(from + (to - from) * (float(i) / float(steps)), finger);
    move(to, finger);  // exactly there, whatever the rounding on the way
    up(to, finger);
}

std::vector<std::string> TestWorld::playedClips() const {
    std::vector<std::string> clips;
    for (const auto& p : world_->audio.played()) clips.push_back(p.clip);
    return clips;
}

int TestWorld::timesPlayed(std::string_view clip) const {
    int times = 0;
    for (const auto& p : world_->audio.played()) times += p.clip == clip;
    return times;
}

}  // namespace testing_support
