#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ui_events.h"

namespace engine {

class Graphic;
class Text;
class Rect;

template <class... Args>
using Listeners = std::vector<std::function<void(Args...)>>;

template <class... Args>
void fire(const Listeners<Args...>& listeners, Args... args) {
    auto copy = listeners;  // a listener may add or remove listeners
    for (auto& f : copy) f(args...);
}

class Button : public Component,
               public PointerClickHandler,
               public PointerDownHandler,
               public PointerUpHandler {
  public:
    bool interactable = true;
    Listeners<> onClick;
    Graphic* targetGraphic = nullptr;  // tinted while pressed or not interactable

    void onPointerClick(const PointerEvent&) override;
    void onPointerDown(const PointerEvent&) override { pressed_ = true; }
    void onPointerUp(const PointerEvent&) override { pressed_ = false; }

  protected:
    void lateUpdate() override;
    void onDisable() override;

  private:
    bool pressed_ = false;
};

class Toggle : public Component, public PointerClickHandler {
  public:
    bool interactable = true;
    Graphic* checkmark = nullptr;  // shown while on
    Listeners<bool> onValueChanged;

    bool isOn() const { return on_; }
    void setIsOn(bool on);
    // Changes what it shows without telling the listeners: for the code, not a tap.
    void setIsOnWithoutNotify(bool on);
    void onPointerClick(const PointerEvent&) override;

  protected:
    void start() override;

  private:
    bool on_ = false;
};

class Slider : public Component, public PointerDownHandler, public DragHandler {
  public:
    bool interactable = true;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Rect* fillRect = nullptr;    // stretched from the left to the value
    Rect* handleRect = nullptr;  // placed at the value
    Listeners<float> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    void onPointerDown(const PointerEvent& e) override;
    void onDrag(const PointerEvent& e) override;

  protected:
    void lateUpdate() override;

  private:
    void setFromPointer(Vec2 p);
    float value_ = 0;
};

// A one-line text entry. Takes typed text while selected (a tap selects it;
// on a phone the system keyboard opens). It keeps printable UTF-8 only, whole characters up to
// the limit.
class InputField : public Component, public PointerClickHandler {
  public:
    Text* textComponent = nullptr;
    Text* placeholder = nullptr;
    int characterLimit = 0;  // in characters; 0 means none
    Listeners<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    bool focused() const;
    void focus();
    void onPointerClick(const PointerEvent&) override { focus(); }

  protected:
    void update() override;
    void onDisable() override;

  private:
    void show();
    std::size_t limit() const;
    // How many more characters the limit lets in.
    std::size_t room() const;
    std::string text_;
};

// Places the active children in rows of cells, centred in the rectangle.
class GridLayout : public Component {
  public:
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    int columns = 0;  // 0: as many as fit

  protected:
    void lateUpdate() override;
};

// A horizontally paged view: dragging the content moves it, letting go settles
// on a page. The content's children are the pages, each one viewport wide.
class ScrollView : public Component, public DragHandler {
  public:
    Rect* content = nullptr;
    Listeners<int> onPageChanged;

    int page() const { return page_; }
    int pageCount() const;
    void setPage(int page, bool animate = true);
    void onBeginDrag(const PointerEvent&) override {}
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent& e) override;

  protected:
    void lateUpdate() override;

  private:
    float pageWidth() const;
    int page_ = 0;
    bool dragging_ = false;
    float dragStartX_ = 0;
};

// Binds pointer events of one element to callbacks set by the scene setup.
class PointerCallbacks : public Component,
                         public PointerDownHandler,
                         public PointerUpHandler,
                         public PointerEnterHandler,
                         public PointerLeaveHandler {
  public:
    std::function<void()> down, up, enter, leave;
    void onPointerDown(const PointerEvent&) override {
        if (down) down();
    }
    void onPointerUp(const PointerEvent&) override {
        if (up) up();
    }
    void onPointerEnter(const PointerEvent&) override {
        if (enter) enter();
    }
    void onPointerLeave(const PointerEvent&) override {
        if (leave) leave();
    }
};

}  // namespace engine
