#include "tests/support/test_world.h"

#include <cstdlib>

#include "app/scenes.h"

namespace testing_support {

TestWorld::TestWorld(const TestWorldOptions& options) : options_(options) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tumbleroo-test-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) dir_ = made;
    create();
}

TestWorld::~TestWorld() {
    driver_.reset();
    world_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void TestWorld::create() {
    driver_.reset();
    world_.reset();
    backend_ = std::make_unique<platform::HeadlessBackend>(
        [this] { return world_ ? world_->time.unscaledTime : 0.0; });
    engine::WorldOptions o;
    o.assetsDir = TUMBLEROO_BUILD_ASSETS;
    o.settingsFile = dir_ / "settings.db";
    o.locale = options_.locale;
    o.screenSize = options_.screenSize;
    o.mobile = options_.mobile;
    o.echoLog = std::getenv("TUMBLEROO_TEST_LOG") != nullptr;
    world_ = std::make_unique<engine::World>(*backend_, o);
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

std::vector<std::string> TestWorld::playedClips() const {
    std::vector<std::string> clips;
    for (const auto& p : world_->audio.played()) clips.push_back(p.clip);
    return clips;
}

}  // namespace testing_support
