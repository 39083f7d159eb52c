/*
 * Owns the objects of the running scenes and drives them through each frame. A component goes
 * through awake, onEnable, start, the update passes, onDisable and onDestroy; awoken_, live_ and
 * started_ record how far it has come. frame runs input, UI events, starts, fixed steps, updates,
 * scheduled calls and late updates, then checks visibility. Destruction and requested scene
 * changes wait for endOfFrame, so the passes before it can keep using plain pointers to
 * components. liveVersion_ moves whenever a component goes live or stops, which tells the cached
 * lists here and in other systems to rebuild.
 */
#include "engine/world.h"

#include <algorithm>

#include "engine/ui_rect.h"

namespace engine {

namespace {
World* currentWorld = nullptr;
// More than a stalled frame's worth (see the window's loop) of fixed steps in one frame.
constexpr int kMostFixedSteps = 8;
}  // namespace

World::World(Backend& backend, const WorldOptions& options)
    : dataDir(options.settingsFile.parent_path()),
      log(options.echoLog),
      audio(backend),
      resources(backend, log, options.assetsDir),
      settings(options.settingsFile, log),
      files(log) {
    device.locale = options.locale;
    device.screenSize = options.screenSize;
    device.mobile = options.mobile;
    ads = std::make_unique<DesktopAdvertisingSdk>(*this);
    consent = std::make_unique<DesktopConsentSdk>(*this);
    android = std::make_unique<DesktopAndroidBridge>(*this, options.openUrls);
    packages = std::make_unique<AssetPackages>();
    currentWorld = this;
}

World::~World() {
    // Done in the destructor's body, while all members still exist, because the onDestroy
    // callbacks may use them.
    for (auto& r : roots_) r->destroyed_ = true;
    sweepDestroyed(roots_);
    if (currentWorld == this) currentWorld = nullptr;
}

World& World::current() {
    // Needs a living current world: there is none before the first is built or after the current
    // one is destroyed.
    return *currentWorld;
}

void World::makeCurrent() {
    currentWorld = this;
}

void World::registerScene(std::string name, SceneBuilder builder, std::string package) {
    builders_[std::move(name)] = {std::move(builder), std::move(package)};
}

bool World::hasScene(std::string_view name) const {
    return builders_.contains(name);
}

const std::string& World::scenePackage(std::string_view name) const {
    // Static, so that a reference can be returned for an unknown name. sceneReady takes an empty
    // package name as nothing to wait for.
    static const std::string none;
    auto it = builders_.find(name);
    return it == builders_.end() ? none : it->second.package;
}

bool World::sceneReady(std::string_view name) const {
    const std::string& package = scenePackage(name);
    return package.empty() || packages->ready(package);
}

std::vector<std::string> World::sceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, scene] : builders_) names.push_back(name);
    return names;
}

void World::loadScene(std::string_view name) {
    if (!hasScene(name)) {
        log.error("scene not found: " + std::string(name));
        return;
    }
    // Only noted here; endOfFrame makes the switch once the package is ready. A later call before
    // then replaces the name.
    pendingScene_ = std::string(name);
    if (!sceneReady(name)) packages->hurry(scenePackage(name));
}

std::shared_ptr<SceneLoad> World::loadSceneAsync(std::string_view name) {
    auto handle = std::make_shared<SceneLoad>();
    if (!hasScene(name)) {
        log.error("scene not found: " + std::string(name));
        return handle;
    }
    // The frame number keeps the load from finishing in the frame that asked for it. An unknown
    // scene returns a handle too, but nothing is queued for it.
    asyncLoads_.push_back({std::string(name), handle, time.frameCount});
    if (!sceneReady(name)) packages->hurry(scenePackage(name));
    return handle;
}

void World::loadSceneNow(std::string_view name) {
    if (!hasScene(name)) {
        log.error("scene not found: " + std::string(name));
        return;
    }
    // Switches during the call: roots not kept across scenes are freed before it returns, so the
    // caller must not touch them afterwards.
    switchScene(std::string(name));
}

void World::switchScene(const std::string& name) {
    for (auto& r : roots_)
        if (!r->liveAcrossScenes_) r->destroyed_ = true;
    sweepDestroyed(roots_);
    // Each scene has an event system of its own, with the default drag threshold.
    events = EventSystem{};
    activeScene_ = name;
    ++scenesLoaded_;
    releaseUnused_ = true;
    // Roots kept from the old scene are at the front by now, so the new scene's start at this
    // index and the kept ones are not activated again.
    std::size_t first = roots_.size();
    beginBuild();
    builders_.at(name).build(*this);
    --building_;
    // Wake the new scene only now, so every reference the setup made is in place.
    for (std::size_t i = first; i < roots_.size(); ++i)
        if (roots_[i]->activeSelf()) activateTree(*roots_[i]);
}

void World::endBuild(Object& built) {
    // Builds can nest, and only the end of the outermost one wakes anything. During switchScene
    // the count stays above zero, so the scene wakes as a whole afterwards.
    if (--building_ == 0 && built.activeInHierarchy()) activateTree(built);
}

Object& World::createRoot(std::string name) {
    roots_.push_back(std::make_unique<Object>(*this, std::move(name), nullptr));
    return *roots_.back();
}

Object* World::find(std::string_view nameOrPath) const {
    if (nameOrPath.find('/') != std::string_view::npos) {
        auto slash = nameOrPath.find('/');
        std::string_view head = nameOrPath.substr(0, slash);
        // Several roots may share the name, so the search goes on to the next when the rest of the
        // path is not found under one.
        for (const auto& r : roots_)
            if (r->activeSelf() && r->name == head)
                if (Object* o = r->find(nameOrPath.substr(slash + 1)); o && o->activeInHierarchy())
                    return o;
        return nullptr;
    }
    Object* found = nullptr;
    visit([&](Object& o) { return o.name == nameOrPath && (found = &o); }, false);
    return found;
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    visit(
        [&](Object& o) {
            if (o.tag == tag) found.push_back(&o);
            return false;
        },
        true);
    return found;
}

void World::wakeAndEnable(Component& c) {
    // awake runs once, and even for a disabled component. The conditions for going live are read
    // after it because awake may change them.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    if (c.enabled_ && !c.live_ && !c.object_->destroyed_ && c.object_->activeInHierarchy()) {
        // Set before onEnable, so a nested call for the same component does not enable it twice.
        c.live_ = true;
        ++liveVersion_;
        // Only a live one waits for its start: one that never goes live costs no frame anything.
        if (!c.started_ && !c.waitsForStart_) {
            c.waitsForStart_ = true;
            c.startSlot_ = pendingStart_.size();
            pendingStart_.push_back(&c);
        }
        c.onEnable();
    }
}

void World::disable(Component& c) {
    // Keeps the calls paired: onDisable reaches only a component that went live.
    if (!c.live_) return;
    c.live_ = false;
    ++liveVersion_;
    c.onDisable();
}

void World::activateTree(Object& o) {
    // Index loops: wake and enable may add components or children.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        // Checked before each component, since the one before may have switched the object off.
        if (!o.activeInHierarchy()) return;
        wakeAndEnable(*o.components_[i]);
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i)
        if (o.children_[i]->activeSelf() && o.activeInHierarchy()) activateTree(*o.children_[i]);
}

void World::deactivateTree(Object& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        disable(c);
        // Done for components that were not live as well, as they may have routines or calls
        // waiting too.
        scheduler_.stopRoutines(&c);
        scheduler_.cancelCalls(&c);
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i)
        if (o.children_[i]->activeSelf()) deactivateTree(*o.children_[i]);
}

void World::destroyTree(Object& o) {
    // Comes first, so no callback below can leave the UI pointing at an object about to be freed.
    events.forget(&o);
    if (o.activeInHierarchy()) deactivateTree(o);
    for (auto& c : o.components_) {
        // A component that never woke hears no onDestroy.
        if (c->awoken_) c->onDestroy();
        // Needed even after deactivateTree, which an inactive object skips and after which
        // onDestroy may have begun new routines.
        scheduler_.stopRoutines(c.get());
        scheduler_.cancelCalls(c.get());
        forgetStart(*c);
    }
    for (auto& child : o.children_) destroyTree(*child);
}

void World::sweepDestroyed(std::vector<std::unique_ptr<Object>>& list) {
    // All callbacks for the list run before anything in it is freed. The survivors are then
    // searched for destroyed children.
    for (auto& o : list)
        if (o->destroyed_) destroyTree(*o);
    std::erase_if(list, [](const auto& o) { return o->destroyed_; });
    for (auto& o : list) sweepDestroyed(o->children_);
}

void World::forgetStart(Component& c) {
    std::size_t slot = c.startSlot_;
    // The slot number may be out of date, so it counts only if this component is really there. The
    // entry is emptied rather than removed, which keeps the other slot numbers and the loops in
    // runStarts valid.
    if (slot < pendingStart_.size() && pendingStart_[slot] == &c) pendingStart_[slot] = nullptr;
    c.waitsForStart_ = false;
}

void World::runStarts() {
    if (pendingStart_.empty()) return;
    // Those that go live during these starts wait for the next pass.
    for (std::size_t i = 0, due = pendingStart_.size(); i < due; ++i) {
        Component* c = pendingStart_[i];
        if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        // Starting does not move liveVersion_, yet the lists hold started components only, so they
        // must be marked stale by hand.
        liveFound_ = false;
        c->start();
    }
    // One that stopped being live before its start waits again when it goes live again.
    std::size_t kept = 0;
    // Packs the list in place. From a started component, an empty slot and a waiting one, the last
    // moves to slot 0 and the size becomes 1. Writing never overtakes reading.
    for (Component* c : pendingStart_) {
        if (!c) continue;
        if (c->started_ || !c->isActiveAndEnabled()) {
            c->waitsForStart_ = false;
            continue;
        }
        c->startSlot_ = kept;
        pendingStart_[kept++] = c;
    }
    pendingStart_.resize(kept);
}

template <class F>
void World::forEachLive(Component::Pass pass, F&& f) {
    if (!liveFound_ || liveListVersion_ != liveVersion_) {
        for (auto& list : live_) list.clear();
        visit(
            [&](Object& o) {
                for (const auto& c : o.components())
                    if (c->live_ && c->started_)
                        for (int p = 0; p < Component::kPasses; ++p)
                            if (c->inPass_[p]) live_[p].push_back(c.get());
                return false;
            },
            false);
        liveFound_ = true;
        liveListVersion_ = liveVersion_;
    }
    // By index: what f does may make the list stale, but it is found again only by the next call.
    const std::vector<Component*>& list = live_[pass];
    for (std::size_t i = 0, n = list.size(); i < n; ++i)
        if (list[i]->live_) f(*list[i]);
}

void World::frame(float dt) {
    time.unscaledDeltaTime = dt;
    time.deltaTime = dt * time.timeScale;
    time.unscaledTime += dt;
    time.time += time.deltaTime;
    ++time.frameCount;
    settings.logWriterReports();
    files.logReports();
    animating_ = false;
    // What these queue waits for the frame after.
    for (auto& fn : std::exchange(nextFrame_, {})) fn();

    input.beginFrame();
    events.process(*this);

    runStarts();
    // A long frame (the window slept through a still screen) is not replayed step by step.
    fixedAccumulator_ =
        std::min(fixedAccumulator_ + time.deltaTime, double(kMostFixedSteps) * time.fixedDeltaTime);
    // The small margin keeps rounding from pushing a step that is due into the next frame.
    while (fixedAccumulator_ + 1e-6 >= time.fixedDeltaTime) {
        fixedAccumulator_ -= time.fixedDeltaTime;
        forEachLive(Component::kFixedUpdate, [](Component& c) { c.fixedUpdate(); });
        physics.step(time.fixedDeltaTime);
    }
    // Starts what went live during the fixed steps, so it gets its first update in this frame.
    runStarts();
    // Once a new scene has started, what it loaded is held by its objects.
    if (std::exchange(releaseUnused_, false)) resources.releaseUnused();
    forEachLive(Component::kUpdate, [](Component& c) { c.update(); });
    scheduler_.run(clock());
    forEachLive(Component::kLateUpdate, [](Component& c) { c.lateUpdate(); });
    // Must come before endOfFrame, which frees destroyed objects that the walk may still name.
    visibility_.update(*this);
    endOfFrame();
}

double World::secondsUntilDue() {
    bool starting = std::any_of(pendingStart_.begin(), pendingStart_.end(), [](Component* c) {
        return c && !c->started_ && c->isActiveAndEnabled();
    });
    // Each of these needs a frame at once. Otherwise the wait lasts until the next scheduled call
    // or the end of a sound, whichever is sooner.
    if (animating_ || starting || !nextFrame_.empty() || !pendingScene_.empty() ||
        !asyncLoads_.empty() || destroyPending_ || !input.still())
        return 0;
    return std::min(scheduler_.secondsUntilDue(clock(), time.timeScale),
                    audio.secondsUntilSoundEnds(time.unscaledTime));
}

void World::endOfFrame() {
    if (destroyPending_) {
        // Cleared before the sweep, so a request made by an onDestroy callback is not lost but
        // handled next frame.
        destroyPending_ = false;
        sweepDestroyed(roots_);
    }
    for (auto it = asyncLoads_.begin(); it != asyncLoads_.end(); ++it) {
        if (it->frame < time.frameCount && sceneReady(it->scene)) {
            // Copied and erased before the switch, because the scene being built may queue loads
            // of its own and upset the iterator.
            AsyncLoad done = *it;
            asyncLoads_.erase(it);
            switchScene(done.scene);
            done.handle->done = true;
            // The frame is drawn after this: what it shows has started, as on a cold start.
            runStarts();
            // One switch per frame: other finished loads and a pending scene wait for a later one.
            return;
        }
    }
    if (pendingScene_.empty() || !sceneReady(pendingScene_)) return;
    // The name is emptied before the switch, so a loadScene call made while the new scene is built
    // is kept for a later frame.
    switchScene(std::exchange(pendingScene_, {}));
    runStarts();
}

}  // namespace engine
