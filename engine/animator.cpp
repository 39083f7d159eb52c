/*
 * Runs one current state against a clock. Triggers, booleans, enabling and reset all switch
 * through play, which restarts the clock and poses at once, so the object does not wait for the
 * next update.
 */
#include "engine/animator.h"

#include <cmath>

#include "engine/world.h"

namespace engine {

void Animator::addState(std::string name, AnimationState state) {
    states_[std::move(name)] = std::move(state);
}

void Animator::addTrigger(std::string trigger, std::string state) {
    triggers_[std::move(trigger)] = std::move(state);
}

void Animator::addBoolTransition(std::string name, bool value, std::string state) {
    boolTransitions_[{std::move(name), value}] = std::move(state);
}

// An unknown name still becomes current; it poses nothing and counts as finished.
void Animator::play(std::string_view state) {
    current_ = std::string(state);
    time_ = 0;
    pose();
}

void Animator::setTrigger(std::string_view trigger) {
    if (auto it = triggers_.find(trigger); it != triggers_.end()) play(it->second);
}

// Setting the value it already has plays the transition's state again from the start.
void Animator::setBool(std::string_view name, bool value) {
    bools_[std::string(name)] = value;
    if (auto it = boolTransitions_.find({std::string(name), value}); it != boolTransitions_.end())
        play(it->second);
}

bool Animator::getBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::reset() {
    if (!defaultState.empty()) play(defaultState);
}

bool Animator::finished() const {
    auto it = states_.find(current_);
    return it == states_.end() || (!it->second.loop && time_ >= it->second.duration);
}

void Animator::onEnable() {
    if (!defaultState.empty()) play(defaultState);
}

void Animator::update() {
    auto it = states_.find(current_);
    // A finished state returns before keepAnimating, so it asks for no more frames.
    if (it == states_.end() || (!it->second.loop && time_ >= it->second.duration)) return;
    time_ += world().time.deltaTime;
    pose();
    world().keepAnimating();
}

// A looping state of 2 seconds at time 5 is posed at 1; one that plays once is held at its
// duration, so its last pose is exact.
void Animator::pose() {
    auto it = states_.find(current_);
    if (it == states_.end() || !it->second.pose) return;
    const AnimationState& s = it->second;
    float t = time_;
    if (s.loop && s.duration > 0) t = std::fmod(t, s.duration);
    if (!s.loop && t > s.duration) t = s.duration;
    s.pose(object(), t);
}

}  // namespace engine
