#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads.h"
#include "engine/android_bridge.h"
#include "engine/asset_packages.h"
#include "engine/audio.h"
#include "engine/backend.h"
#include "engine/consent.h"
#include "engine/device.h"
#include "engine/file_writer.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics_world.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/settings_store.h"
#include "engine/time.h"
#include "engine/ui_events.h"
#include "engine/visibility.h"

namespace engine {

using SceneBuilder = std::function<void(World&)>;

// Completion of a background scene load.
struct SceneLoad {
    bool isDone() const { return done; }
    bool done = false;
};

struct WorldOptions {
    std::filesystem::path assetsDir;
    std::filesystem::path settingsFile;
    std::string locale = "en_US";
    Vec2 screenSize{1280, 720};
    bool mobile = false;
    bool echoLog = true;
    // Let the desktop Android bridge hand links to the system's handler.
    bool openUrls = false;
};

// The engine: the scene tree, the frame loop and every service the games use.
// One world is current at a time (the app's, or a test's).
class World {
  public:
    World(Backend& backend, const WorldOptions& options);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    static World& current();
    // Current again after another world came and went (a page's scripted session beside its app).
    void makeCurrent();

    // The user's data folder: the settings file's, where games keep their own files too.
    const std::filesystem::path dataDir;
    Log log;
    Time time;
    Input input;
    Device device;
    Audio audio;
    Resources resources;
    SettingsStore settings;
    // Games' own files in the data folder, written off the frame.
    FileWriter files;
    EventSystem events;
    Physics physics;
    // Outside services: desktop implementations unless the platform puts others in.
    std::unique_ptr<AdvertisingSdk> ads;
    std::unique_ptr<ConsentSdk> consent;
    std::unique_ptr<AndroidBridge> android;
    std::unique_ptr<AssetPackages> packages;

    // Scenes.
    // A scene's assets are in the named package (none: they are always there).
    void registerScene(std::string name, SceneBuilder builder, std::string package = {});
    bool hasScene(std::string_view name) const;
    std::vector<std::string> sceneNames() const;
    // The scene's package: "" for an unknown scene or one with none.
    const std::string& scenePackage(std::string_view name) const;
    // Whether the scene's package is in; a load of a scene whose package is not waits for it.
    bool sceneReady(std::string_view name) const;
    // Takes effect at the end of the frame once the scene's package is in (which is hurried);
    // an unknown name logs an error and changes nothing.
    void loadScene(std::string_view name);
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name);
    const std::string& activeScene() const { return activeScene_; }
    // Grows with every scene loaded, the same one again included.
    std::uint64_t scenesLoaded() const { return scenesLoaded_; }
    // Loads at once, outside a frame (app start, tests).
    void loadSceneNow(std::string_view name);

    Object& createRoot(std::string name);
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

    // Finding active objects: by name or by path from a root ("Canvas/WinLayer").
    Object* find(std::string_view nameOrPath) const;
    // By tag, hidden objects too: what is tagged to be cleared away must go even while a screen
    // that holds it is hidden.
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType() const;
    template <class T>
    std::vector<T*> findObjectsOfType() const;

    // Objects created between begin and end wake together when the build ends.
    void beginBuild() { ++building_; }
    void endBuild(Object& built);
    bool building() const { return building_ > 0; }

    void frame(float dt);
    // Starts the components that have woken, as the next frame would before anything else: a
    // window does so while its display starts up, so that what the starts load is under way.
    void runStarts();
    // Unscaled seconds until the world has something to do without new input: 0 when the next
    // frame has (a start, a routine waiting a frame, a scene to load, a finger down, something
    // animating), else the next routine, timed call or sound end; infinity when nothing is due.
    double secondsUntilDue();
    // For what moves with time on its own (an animation): the next frame is due even if this
    // one drew nothing new.
    void keepAnimating() { animating_ = true; }
    // Grows whenever a component goes live or stops being live, or siblings change order: lists
    // of live components kept elsewhere are found again when it moved.
    std::uint64_t liveVersion() const { return liveVersion_; }
    Clock clock() const { return {time.time, time.unscaledTime, time.frameCount}; }
    Scheduler& scheduler() { return scheduler_; }

    // Runs fn at the start of the next frame, on the main thread (service completions).
    void runNextFrame(std::function<void()> fn) { nextFrame_.push_back(std::move(fn)); }

  private:
    friend class Object;
    friend class Component;
    void activateTree(Object& o);
    void deactivateTree(Object& o);
    void wakeAndEnable(Component& c);
    void disable(Component& c);
    void destroyTree(Object& o);
    void sweepDestroyed(std::vector<std::unique_ptr<Object>>& list);
    void forgetStart(Component& c);
    template <class F>
    void forEachLive(Component::Pass pass, F&& f);
    void switchScene(const std::string& name);
    void endOfFrame();
    template <class F>
    void visit(F&& f, bool includeInactive) const;

    Scheduler scheduler_;
    Visibility visibility_;
    std::vector<std::unique_ptr<Object>> roots_;
    // Live and not started yet, in the order they went live; a destroyed one leaves a null behind.
    std::vector<Component*> pendingStart_;
    // The live, started components in tree order that have each pass, found again when
    // liveVersion_ moved, something started or something left a pass since.
    std::vector<Component*> live_[Component::kPasses];
    std::uint64_t liveListVersion_ = 0;
    bool liveFound_ = false;
    struct Scene {
        SceneBuilder build;
        std::string package;
    };
    std::map<std::string, Scene, std::less<>> builders_;
    std::string activeScene_;
    std::string pendingScene_;
    struct AsyncLoad {
        std::string scene;
        std::shared_ptr<SceneLoad> handle;
        std::int64_t frame;
    };
    std::vector<AsyncLoad> asyncLoads_;
    std::vector<std::function<void()>> nextFrame_;
    int building_ = 0;
    bool destroyPending_ = false;
    bool animating_ = false;
    // A scene was switched to: what only the old one used goes once the new one has started.
    bool releaseUnused_ = false;
    std::uint64_t liveVersion_ = 0;
    std::uint64_t scenesLoaded_ = 0;
    double fixedAccumulator_ = 0;
};

template <class F>
void World::visit(F&& f, bool includeInactive) const {
    std::function<bool(Object&)> walk = [&](Object& o) -> bool {
        if (!includeInactive && !o.activeSelf()) return false;
        if (f(o)) return true;
        for (const auto& c : o.children())
            if (walk(*c)) return true;
        return false;
    };
    for (const auto& r : roots_)
        if (walk(*r)) return;
}

template <class T>
T* World::findObjectOfType() const {
    T* found = nullptr;
    visit(
        [&](Object& o) {
            for (const auto& c : o.components())
                if (auto* t = dynamic_cast<T*>(c.get()); t && c->enabled())
                    return (found = t), true;
            return false;
        },
        false);
    return found;
}

template <class T>
std::vector<T*> World::findObjectsOfType() const {
    std::vector<T*> found;
    visit(
        [&](Object& o) {
            for (const auto& c : o.components())
                if (auto* t = dynamic_cast<T*>(c.get()); t && c->enabled()) found.push_back(t);
            return false;
        },
        false);
    return found;
}

// Shorthand for the current world.
inline World& world() {
    return World::current();
}

}  // namespace engine
