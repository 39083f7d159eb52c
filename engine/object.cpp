/*
 * Computes where a scene object stands in the world and carries changes of its state through to
 * its components. Transforms are stored relative to the parent, and world values are worked out by
 * recursion through the parents on each call, so there is no cache to refresh. Waking,
 * deactivation and removal are left to the World; the code here keeps the flags that they depend
 * on.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/ui_rect.h"
#include "engine/world.h"

namespace engine {

Object::Object(World& world, std::string objectName, Object* parent)
    : name(std::move(objectName)), world_(&world), parent_(parent) {}

Object::~Object() = default;

Vec3 Object::localPosition() const {
    if (rect_ && parent_ && parent_->rect_) {
        Vec2 p = rect_->anchorReference() + rect_->anchoredPosition;
        return {p.x, p.y, localPosition_.z};
    }
    return localPosition_;
}

void Object::setLocalPosition(Vec3 p) {
    // Stored even for a UI object, whose z has no other place; its x and y are read back from the
    // anchored position.
    localPosition_ = p;
    if (rect_ && parent_ && parent_->rect_)
        rect_->anchoredPosition = p.xy() - rect_->anchorReference();
}

// Scale, then rotation, then translation: with scale 2, no rotation and position (1, 0, 0), the
// point (3, 0, 0) becomes (7, 0, 0) in the parent.
Vec3 Object::transformPoint(Vec3 p) const {
    Vec3 inParent = localPosition() + localRotation.rotate(scale(localScale, p));
    return parent_ ? parent_->transformPoint(inParent) : inParent;
}

Vec3 Object::inverseTransformPoint(Vec3 w) const {
    Vec3 inParent = parent_ ? parent_->inverseTransformPoint(w) : w;
    Vec3 d = localRotation.inverse().rotate(inParent - localPosition());
    // An axis scaled to 0 has lost its coordinate, so it gives 0 instead of a division by zero.
    auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    return {div(d.x, localScale.x), div(d.y, localScale.y), div(d.z, localScale.z)};
}

Vec3 Object::position() const {
    return transformPoint({});
}

void Object::setPosition(Vec3 w) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(w) : w);
}

Quat Object::rotation() const {
    return parent_ ? parent_->rotation() * localRotation : localRotation;
}

void Object::setRotation(Quat w) {
    localRotation = parent_ ? parent_->rotation().inverse() * w : w;
}

// Multiplied axis by axis without regard to rotation, so it is inexact for a rotated child of an
// unevenly scaled parent.
Vec3 Object::lossyScale() const {
    return parent_ ? scale(parent_->lossyScale(), localScale) : localScale;
}

Object* Object::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

Object& Object::addChild(std::string childName) {
    children_.push_back(std::make_unique<Object>(*world_, std::move(childName), this));
    return *children_.back();
}

Object* Object::find(std::string_view path) const {
    if (path.empty()) return nullptr;
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (const auto& c : children_) {
        if (c->name != head) continue;
        if (slash == std::string_view::npos) return c.get();
        // Siblings may share a name: if the first "A" has no "B", the search for "A/B" goes on to
        // the next "A".
        if (Object* o = c->find(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

std::size_t Object::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void Object::setAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : world_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    // Keeps the order of the others: moving b in a, b, c, d gives a, c, d, b.
    if (it != list.end()) std::rotate(it, it + 1, list.end());
    ++world_->liveVersion_;
}

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

bool Object::activeInHierarchy() const {
    return active_ && (!parent_ || parent_->activeInHierarchy());
}

void Object::setActive(bool active) {
    if (active == active_ || destroyed_) return;
    // Under an inactive parent both this and the later reading are false, so only the flag
    // changes.
    bool was = activeInHierarchy();
    active_ = active;
    bool now = activeInHierarchy();
    if (was && !now) world_->deactivateTree(*this);
    if (!was && now && !world_->building()) world_->activateTree(*this);
}

Component& Object::attach(std::unique_ptr<Component> component) {
    // Set before waking, since the component reaches its object through this pointer.
    component->object_ = this;
    components_.push_back(std::move(component));
    Component& c = *components_.back();
    if (auto* r = dynamic_cast<Rect*>(&c)) rect_ = r;
    if (!world_->building() && activeInHierarchy()) world_->wakeAndEnable(c);
    return c;
}

void Object::destroy() {
    destroyed_ = true;
    world_->destroyPending_ = true;
}

void Object::setLiveAcrossScenes() {
    Object* root = this;
    while (root->parent_) root = root->parent_;
    root->liveAcrossScenes_ = true;
}

void Object::sendMessage(std::string_view message) {
    // Walked by index because onMessage may add components, and a reallocated vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->isActiveAndEnabled()) components_[i]->onMessage(message);
}

}  // namespace engine
