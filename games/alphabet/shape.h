#pragma once

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/math.h"

namespace engine {
class Animator;
class BoxCollider2D;
class Image;
class Object;
}  // namespace engine

namespace games {

class Path;

// A letter on screen: its strokes in tracing order, its spoken name and its star times.
class Shape : public engine::Component {
  public:
    std::vector<Path*> paths;
    // The spoken name, indexed by language code - 1.
    std::vector<engine::Clip> clip;
    int threeStarsTimePeriod = 10;
    int twoStarsTimePeriod = 20;
    bool completed = false;

    void Spell();
    void ShowPathNumbers(int index);
    int GetCurrentPathIndex() const;
    bool IsCurrentPath(const Path* path) const;
    void EnableTracingHand();
    void DisableTracingHand();
    // The object name's part before the first "-".
    std::string GetTitle() const;
    // The hint's trigger for path i: its name with "Path" replaced by the title.
    std::string hintName(int index) const;
    void cancelHint();

  protected:
    void start() override;
};

// One stroke of a letter, and how its fill follows the finger.
class Path : public engine::Component {
  public:
    enum class FillMethod { Radial = 0, Linear = 1, Point = 2 };
    enum class Type { Horizontal = 0, Vertical = 1 };

    bool flip = false;
    bool completed = false;
    FillMethod fillMethod = FillMethod::Radial;
    Type type = Type::Vertical;
    float offset = 90;
    float completeOffset = 0.85f;
    engine::Object* firstNumber = nullptr;
    engine::Object* secondNumber = nullptr;
    bool autoFill = false;
    bool quarterRestriction = true;
    float radialAngleOffset = 0;

    void AutoFill();
    void Reset();
    void SetNumbersStatus(bool status);
    void SetNumbersVisibility(bool visible);
    void EnableStartCollider();
    void DisableStartCollider();
    // Stops a running fill or release animation.
    void stopFilling();
    engine::Image* fillImage() const;
    engine::BoxCollider2D* startCollider() const;
    std::vector<engine::Object*> numbers() const;
    // F and T of the name "Path-F-T"; false when the name is not of that form.
    static bool readNumbers(const std::string& name, int& from, int& to);

  private:
    engine::Routine fillTo(float target, float step, float interval);
    engine::RoutineId filling_ = 0;
};

}  // namespace games
