/*
 * Turns the world's touches into process-wide events: update() fills a record for each touch and
 * raises the event of its phase, which calls the handlers on its list.
 */
#include "app/touch_script.h"

#include <algorithm>

#include "app/session_state.h"
#include "engine/world.h"

namespace app {

TouchEvent TouchScript::OnTouchBegin;
TouchEvent TouchScript::OnTouchMove;
TouchEvent TouchScript::OnTouchEnd;
// The copy saved here shares its list with the live event; it keeps its first value because add()
// and remove() swap lists and never change one in place.
const SessionState kSession(TouchScript::OnTouchBegin, TouchScript::OnTouchMove,
                            TouchScript::OnTouchEnd);

void TouchEvent::add(const void* owner, OnClickEvent handler) {
    auto next = handlers_ ? std::make_shared<Handlers>(*handlers_) : std::make_shared<Handlers>();
    next->emplace_back(owner, std::move(handler));
    handlers_ = std::move(next);
}

void TouchEvent::remove(const void* owner) {
    if (!handlers_) return;
    auto next = std::make_shared<Handlers>(*handlers_);
    std::erase_if(*next, [owner](const auto& entry) { return entry.first == owner; });
    handlers_ = std::move(next);
}

void TouchEvent::raise(const TouchRecord& record) const {
    // Holding the list keeps it whole while handlers subscribe or unsubscribe.
    std::shared_ptr<const Handlers> list = handlers_;
    if (!list) return;
    // A handler that an earlier one removes during this raise is still called, as the held list
    // has it.
    for (const auto& [owner, handler] : *list) handler(record);
}

void TouchScript::update() {
    TouchRecord record;
    for (const engine::Touch& touch : world().input.touches()) {
        record.position = touch.position;
        record.fingerId = touch.fingerId;
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                OnTouchBegin.raise(record);
                break;
            case engine::TouchPhase::Moved:
                OnTouchMove.raise(record);
                break;
            case engine::TouchPhase::Stationary:
                break;
            case engine::TouchPhase::Ended:
            // A cancelled touch ends like a lifted one, so handlers that follow a finger can let
            // go of it.
            case engine::TouchPhase::Cancelled:
                OnTouchEnd.raise(record);
                break;
        }
    }
}

}  // namespace app
