/*
 * Declares the node of the scene tree and defines the templates that add components to it and look
 * them up by type. An object owns its children and components through unique_ptr, while its world,
 * parent and rectangle are plain pointers that own nothing. A lookup walks the components in
 * stored order with dynamic_cast, then recurses into the children in theirs, so both orders decide
 * which match comes first.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

class World;
class Rect;

// A scene object: a named node of the scene tree with a transform, an active
// flag and components. Children keep their order.
class Object {
  public:
    Object(World& world, std::string name, Object* parent);
    ~Object();
    // An object is known by its address: Physics keys its entries by Object*, so a copy would be a
    // different object to it.
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag;
    // Plain fields, so writing them notifies nothing; the physics compares rotation() and
    // lossyScale() with the values it last noted before each step.
    Quat localRotation;
    Vec3 localScale{1, 1, 1};

    World& world() const { return *world_; }

    // Transform. A UI object's local position is the pivot's place in its
    // parent rectangle, derived from the anchors and anchored position.
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 p);
    Vec3 position() const;
    void setPosition(Vec3 world);
    Quat rotation() const;
    void setRotation(Quat world);
    Vec3 lossyScale() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Hierarchy.
    Object* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    Object* child(std::size_t index) const;
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    Object& addChild(std::string childName);
    // A descendant by relative path ("Puntuaciones/Linea3"); inactive ones too.
    Object* find(std::string_view path) const;
    std::size_t siblingIndex() const;
    void setAsLastSibling();
    std::string path() const;

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    template <class T, class... Args>
    T& add(Args&&... args);
    template <class T>
    T* get() const;
    template <class T>
    T* getInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const;
    // The live vector, not a copy. Adding a component may reallocate it and invalidate iterators,
    // so a loop that calls into components goes by index, as Physics::step does.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Removed at the end of the frame.
    void destroy();
    bool destroyed() const { return destroyed_; }
    void setLiveAcrossScenes();

    void sendMessage(std::string_view message);

    Rect* rect() const { return rect_; }

  private:
    friend class World;
    friend class Rect;
    friend class Visibility;
    Component& attach(std::unique_ptr<Component> component);

    World* world_;
    Object* parent_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPosition_;
    Rect* rect_ = nullptr;
    bool active_ = true;
    bool destroyed_ = false;
    bool liveAcrossScenes_ = false;
    bool seen_ = false;  // by a camera, at the end of the last frame
};

template <class T, class... Args>
T& Object::add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    // The downcast is unchecked and relies on attach returning the component it was given.
    return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

// The first match wins, and a base class matches what derives from it: get<Collider>() finds a
// BoxCollider. Null if there is none.
template <class T>
T* Object::get() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

// Depth first, starting with this object: a match deep under the first child comes before one on
// the second child itself. The filter looks at objects only, so a disabled component on an active
// object is still found.
template <class T>
T* Object::getInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = get<T>()) return t;
    for (const auto& child : children_)
        if (T* t = child->getInChildren<T>(includeInactive)) return t;
    return nullptr;
}

// Same walk as getInChildren, but it gathers every match: with two on this object and one on each
// of two children, the order is both own, first child's, second child's.
template <class T>
std::vector<T*> Object::getAllInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy()) return found;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    for (const auto& child : children_) {
        auto more = child->getAllInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

// Defined here because the call needs Object to be complete. The search covers the whole object,
// so a component can find itself.
template <class T>
T* Component::get() const {
    return object_->get<T>();
}

}  // namespace engine
