#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A line drawn on through the points added to it, one segment at a time: each new point is
// reached `drawTime` seconds after it is added. It shows through every LineRenderer on its object
// (a wide dark one under a narrow bright one gives an outlined line).
class AnimatedLine : public Component {
  public:
    float drawTime = 0.06f;

    // World positions.
    void addPoint(Vec3 point);
    // Removes every point, and so the whole line, `seconds` from now.
    void clearAfter(float seconds);
    const std::vector<Vec3>& points() const { return points_; }

  protected:
    void update() override;

  private:
    void show();
    std::vector<Vec3> points_;
    float sinceLastPoint_ = 0;
};

}  // namespace engine
