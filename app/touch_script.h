#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"

namespace app {

// What a touch handler is given: the screen position and the finger. The hub reuses one record
// for every touch of a frame, so a handler copies what it keeps.
struct TouchRecord {
    engine::Vec2 position;
    int fingerId = 0;
};

using OnClickEvent = std::function<void(const TouchRecord&)>;

// A process-wide touch event. Subscribing or unsubscribing replaces the handler list, so a raise
// keeps working on the list it started with.
class TouchEvent {
  public:
    // Handlers are called in the order added; the owner key is what remove() takes.
    void add(const void* owner, OnClickEvent handler);
    // Removes every handler of that owner; an owner with none is ignored.
    void remove(const void* owner);
    void raise(const TouchRecord& record) const;

  private:
    using Handlers = std::vector<std::pair<const void*, OnClickEvent>>;
    std::shared_ptr<const Handlers> handlers_;
};

// Reads the touches every frame and raises begin, move and end for each.
class TouchScript : public engine::Component {
  public:
    static TouchEvent OnTouchBegin, OnTouchMove, OnTouchEnd;

  protected:
    void update() override;
};

}  // namespace app
