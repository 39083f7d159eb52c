#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace engine {

// What a state looks like: the scene setup gives its length and a function
// that poses the object at a time into the state.
struct AnimationState {
    float duration = 0;
    bool loop = false;
    std::function<void(Object&, float seconds)> pose;
};

// Plays named states on its object. Triggers and booleans switch states
// through transitions that the scene setup declares.
class Animator : public Component {
  public:
    std::string defaultState;  // played from its start whenever the animator is enabled

    void addState(std::string name, AnimationState state);
    void addTrigger(std::string trigger, std::string state);
    void addBoolTransition(std::string name, bool value, std::string state);

    void play(std::string_view state);
    void setTrigger(std::string_view trigger);
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    // Back to the default state's first pose.
    void reset();

    const std::string& state() const { return current_; }
    bool finished() const;

  protected:
    void onEnable() override;
    void update() override;

  private:
    void pose();
    std::map<std::string, AnimationState, std::less<>> states_;
    std::map<std::string, std::string, std::less<>> triggers_;
    std::map<std::pair<std::string, bool>, std::string> boolTransitions_;
    std::map<std::string, bool, std::less<>> bools_;
    std::string current_;
    float time_ = 0;
};

}  // namespace engine
