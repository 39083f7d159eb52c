#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/world.h"
#include "platform/driver.h"
#include "platform/headless_backend.h"

namespace testing_support {

struct TestWorldOptions {
    std::string locale = "en_US";
    engine::Vec2 screenSize{1280, 720};
    bool appScenes = true;  // register every scene of the app
    bool mobile = false;
};

// A headless world for one test: its own settings store in a temporary
// folder, the built assets, simulated time. Every app static starts from its
// initial value when the world opens, restarts and closes.
class TestWorld {
  public:
    explicit TestWorld(const TestWorldOptions& options = {});
    ~TestWorld();

    engine::World& world() { return *world_; }
    platform::Driver& driver() { return *driver_; }
    const std::filesystem::path& dataDir() const { return dir_; }

    // Loads a scene at once and runs its first frame.
    void load(std::string_view scene);
    // A new world on the same settings file, as when the app is started again
    // (the app statics start afresh too).
    void restart();

    void step(int frames = 1) { driver_->step(frames); }
    void advance(float seconds) { driver_->advance(seconds); }
    void tap(engine::Vec2 p, int finger = 0) { driver_->tap(p, finger); }
    // One finger's touch at a screen point; each runs one frame.
    void down(engine::Vec2 p, int finger = 0);
    void move(engine::Vec2 p, int finger = 0);
    void up(engine::Vec2 p, int finger = 0);
    // Down at `from`, `steps` moves along the straight line ending at `to`, up at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to, int finger = 0, int steps = 4);
    bool click(std::string_view path) { return driver_->click(path); }
    std::string text(std::string_view path) const { return driver_->text(path); }
    // The active object at a path; hidden ones are not found.
    engine::Object* find(std::string_view path) { return world_->find(path); }
    // Whether the object at a path is there and active in the hierarchy.
    bool shown(std::string_view path) { return find(path) != nullptr; }
    bool logged(std::string_view line) const { return world_->log.contains(line); }
    // Clips played so far (paths), in order.
    std::vector<std::string> playedClips() const;
    // How many times the clip (a path) has played so far.
    int timesPlayed(std::string_view clip) const;
    bool played(std::string_view clip) const { return timesPlayed(clip) > 0; }

  private:
    void create();
    TestWorldOptions options_;
    std::filesystem::path dir_;
    std::unique_ptr<platform::HeadlessBackend> backend_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<platform::Driver> driver_;
};

}  // namespace testing_support
