#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "engine/routine.h"

namespace engine {

class Object;
class World;
class Collider;

// Behaviour attached to a scene object. The world calls wake once, enable when
// the component becomes active and enabled, start before its first frame, then
// every frame; disable when it stops being active; destroy at the end.
class Component {
  public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    World& world() const;
    template <class T>
    T* get() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Starts a delayed routine; its first steps run at once.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Timed calls of the component's own operations.
    void invoke(std::function<void()> fn, float delay);
    void invokeRepeating(std::function<void()> fn, float delay, float interval);
    void cancelInvokes();
    bool isInvoking() const;

  protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    // One without its own says so when first called, and is left out of that pass from then on.
    virtual void update() { leavePass(kUpdate); }
    virtual void fixedUpdate() { leavePass(kFixedUpdate); }
    virtual void lateUpdate() { leavePass(kLateUpdate); }
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // A message sent by name to the object; components that do not know it ignore it.
    virtual void onMessage(std::string_view) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    // No camera sees the object any more (engine/visibility.h).
    virtual void onBecameInvisible() {}

  private:
    enum Pass { kFixedUpdate, kUpdate, kLateUpdate, kPasses };
    void leavePass(Pass pass);
    friend class Object;
    friend class World;
    friend class Physics;
    friend class Visibility;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;           // enable has run, disable has not
    bool waitsForStart_ = false;  // on the world's start list
    std::size_t startSlot_ = 0;   // where it waits there
    bool inPass_[kPasses] = {true, true, true};
};

}  // namespace engine
