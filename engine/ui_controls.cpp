/*
 * Turns pointer and keyboard input into the state of UI controls and shows that state on screen.
 * Button, Slider and ScrollView change their own fields in handlers and setters, and their
 * lateUpdate() carries these over to the graphics and rectangles they drive. InputField takes
 * typed text only while its object is the world's selected one, a state shared by all fields.
 * GridLayout and ScrollView place their children anew in each lateUpdate(), so positions set on
 * those children elsewhere do not last.
 */
#include "engine/ui_controls.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui_graphics.h"
#include "engine/ui_rect.h"
#include "engine/utf8.h"
#include "engine/world.h"

namespace engine {

void Button::onPointerClick(const PointerEvent&) {
    if (interactable) fire(onClick);
}

void Button::lateUpdate() {
    if (!targetGraphic) return;
    // Tested before pressed_, so a button made non-interactable while held shows the disabled
    // tint.
    if (!interactable)
        targetGraphic->stateTint = {0.78f, 0.78f, 0.78f, 0.5f};
    else if (pressed_)
        targetGraphic->stateTint = {0.78f, 0.78f, 0.78f, 1};
    else
        targetGraphic->stateTint = {};
}

void Button::onDisable() {
    // Otherwise a button disabled while held could come back looking pressed.
    pressed_ = false;
}

void Toggle::setIsOn(bool on) {
    // Compared before on_ is overwritten; listeners then run with the new state and checkmark in
    // place.
    const bool changed = on != on_;
    setIsOnWithoutNotify(on);
    if (changed) fire(onValueChanged, on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    if (checkmark) checkmark->setEnabled(on);
    on_ = on;
}

void Toggle::onPointerClick(const PointerEvent&) {
    if (interactable) setIsOn(!on_);
}

void Toggle::start() {
    // Brings a checkmark assigned after the state was set into line with it.
    if (checkmark) checkmark->setEnabled(on_);
}

// Needs minValue <= maxValue, as std::clamp does. With whole numbers from 0 to 10, 3.6 becomes 4
// and fires; 4.2 after it also becomes 4 and fires nothing.
void Slider::setValue(float v) {
    v = std::clamp(v, minValue, maxValue);
    if (wholeNumbers) v = std::round(v);
    if (v == value_) return;
    value_ = v;
    fire(onValueChanged, v);
}

void Slider::setFromPointer(Vec2 p) {
    Rect* r = object().rect();
    if (!interactable || !r) return;
    Bounds b = r->worldBounds();
    float width = b.max.x - b.min.x;
    if (width <= 0) return;
    float t = std::clamp((p.x - b.min.x) / width, 0.f, 1.f);
    // For a bar from x = 100 to 300 and values 0 to 10, a pointer at 150 gives t = 0.25 and the
    // value 2.5. Past either end t stays at 0 or 1.
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::onPointerDown(const PointerEvent& e) {
    setFromPointer(e.position);
}
void Slider::onDrag(const PointerEvent& e) {
    setFromPointer(e.position);
}

void Slider::lateUpdate() {
    // An empty range shows as 0 instead of dividing by zero.
    float t = maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
    if (fillRect) {
        fillRect->anchorMin = {0, 0};
        fillRect->anchorMax = {t, 1};
        fillRect->sizeDelta = {0, 0};
        fillRect->anchoredPosition = {0, 0};
    }
    if (handleRect) {
        // Unlike the fill, the handle keeps the sizeDelta it was given.
        handleRect->anchorMin = {t, 0};
        handleRect->anchorMax = {t, 1};
        handleRect->anchoredPosition = {0, 0};
    }
}

namespace {
// Counts the bytes that do not continue a UTF-8 character (10xxxxxx), so a two-byte letter counts
// once.
std::size_t characterCount(std::string_view s) {
    return std::size_t(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}
// Removes the last whole character: continuation bytes go until a lead byte has gone too. An empty
// string stays empty.
void popUtf8(std::string& s) {
    while (!s.empty()) {
        bool lead = (s.back() & 0xC0) != 0x80;
        s.pop_back();
        if (lead) break;
    }
}
}  // namespace

std::size_t InputField::limit() const {
    return characterLimit > 0 ? std::size_t(characterLimit)
                              : std::numeric_limits<std::size_t>::max();
}

std::size_t InputField::room() const {
    std::size_t used = characterCount(text_);
    // The text can be longer than a limit lowered later; the unsigned subtraction would then wrap
    // to a huge number.
    return used < limit() ? limit() - used : 0;
}

void InputField::setText(std::string_view text) {
    text_ = printableText(text, limit());
    show();
}

bool InputField::focused() const {
    return world().events.selected == &object();
}

void InputField::focus() {
    world().events.selected = &object();
}

void InputField::show() {
    if (textComponent) textComponent->text = text_;
    if (placeholder) placeholder->setEnabled(text_.empty());
}

void InputField::update() {
    if (!focused()) return;
    const Input& in = world().input;
    // Typed text goes in before Backspace is looked at, so both in one frame remove the last
    // character just typed.
    text_ += printableText(in.typedText(), room());
    if (in.keyDown(Key::Backspace)) popUtf8(text_);
    show();
    if (in.keyDown(Key::Return)) {
        // Deselected before the listeners run, so a listener can focus a field and have it stay
        // focused.
        world().events.selected = nullptr;
        fire<const std::string&>(onEndEdit, text_);
    }
}

void InputField::onDisable() {
    if (focused()) world().events.selected = nullptr;
}

void GridLayout::lateUpdate() {
    Rect* r = object().rect();
    if (!r) return;
    std::vector<Rect*> cells;
    for (const auto& c : object().children())
        if (c->activeSelf() && c->rect()) cells.push_back(c->rect());
    if (cells.empty()) return;
    int cols = columns;
    // n columns need n cells and n - 1 gaps, hence the extra spacing on top: width 340, cells of
    // 100 and gaps of 10 give 350 / 110, so 3 columns.
    if (cols <= 0) cols = std::max(1, int((r->size().x + spacing.x) / (cellSize.x + spacing.x)));
    // With fewer cells than columns the block shrinks to the cells there are, which keeps it
    // centred.
    cols = std::min<int>(cols, int(cells.size()));
    // Rounds up: 7 cells in 3 columns make 3 rows.
    int rows = (int(cells.size()) + cols - 1) / cols;
    float w = cols * cellSize.x + (cols - 1) * spacing.x;
    float h = rows * cellSize.y + (rows - 1) * spacing.y;
    // Cells are anchored at the parent's centre, so positions are offsets from it.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        int col = int(i) % cols, row = int(i) / cols;
        Rect* cell = cells[i];
        cell->anchorMin = cell->anchorMax = {0.5f, 0.5f};
        cell->sizeDelta = cellSize;
        // Three columns of 100 with gaps of 10 are 320 wide, so their centres lie at -110, 0 and
        // 110. Rows go down from the top.
        Vec2 cellCentre{-w / 2 + col * (cellSize.x + spacing.x) + cellSize.x / 2,
                        h / 2 - row * (cellSize.y + spacing.y) - cellSize.y / 2};
        // anchoredPosition places the pivot, so a pivot off the middle shifts it: pivot x 0 in a
        // cell 100 wide takes off 50.
        cell->anchoredPosition = {cellCentre.x + (cell->pivot.x - 0.5f) * cellSize.x,
                                  cellCentre.y + (cell->pivot.y - 0.5f) * cellSize.y};
    }
}

float ScrollView::pageWidth() const {
    Rect* r = object().rect();
    return r ? r->size().x : 0;
}

int ScrollView::pageCount() const {
    if (!content) return 0;
    int n = 0;
    for (const auto& c : content->object().children())
        if (c->activeSelf()) ++n;
    return n;
}

void ScrollView::setPage(int page, bool animate) {
    // The inner max keeps the range valid when there are no pages; the page is then 0.
    page = std::clamp(page, 0, std::max(0, pageCount() - 1));
    bool changed = page != page_;
    page_ = page;
    // Page 2 of pages 400 wide puts the content at -800. When animating, lateUpdate() slides it
    // there.
    if (!animate && content) content->anchoredPosition.x = -page_ * pageWidth();
    if (changed) fire(onPageChanged, page_);
}

void ScrollView::onDrag(const PointerEvent& e) {
    if (!content) return;
    if (!dragging_) {
        dragging_ = true;
        // onBeginDrag() does nothing, so the first move records the start, before its own delta is
        // added.
        dragStartX_ = content->anchoredPosition.x;
    }
    // The delta is divided by the scale so the content keeps up with the pointer: 30 at scale 2
    // moves it 15.
    float scale = object().lossyScale().x;
    content->anchoredPosition.x += e.delta.x / (scale != 0 ? scale : 1);
}

void ScrollView::onEndDrag(const PointerEvent&) {
    if (!content) return;
    dragging_ = false;
    // Negative when the content went left, towards the next page: with pages 400 wide, -70 passes
    // the threshold of 60.
    float moved = content->anchoredPosition.x - dragStartX_;
    float w = pageWidth();
    int target = page_;
    // A short swipe is enough to turn a page.
    if (moved < -w * 0.15f) target = page_ + 1;
    if (moved > w * 0.15f) target = page_ - 1;
    // setPage() clamps, so a swipe past the first or last page slides back.
    setPage(target);
}

void ScrollView::lateUpdate() {
    if (!content) return;
    float w = pageWidth();
    // Lay the pages side by side, each one viewport wide.
    int i = 0;
    for (const auto& c : content->object().children()) {
        // Skipped children leave no gap, as i counts only the pages placed.
        if (!c->activeSelf() || !c->rect()) continue;
        Rect* pr = c->rect();
        pr->anchorMin = {0, 0};
        pr->anchorMax = {0, 1};
        pr->pivot = {0, 0.5f};
        pr->sizeDelta = {w, 0};
        pr->anchoredPosition = {i * w, 0};
        ++i;
    }
    content->anchorMin = {0, 0};
    content->anchorMax = {0, 1};
    content->pivot = {0, 0.5f};
    content->sizeDelta = {w * float(std::max(1, i)), 0};
    // During a drag onDrag() alone moves the content.
    if (dragging_) return;
    float target = -page_ * w;
    float& x = content->anchoredPosition.x;
    // Covers a share of the remaining distance, a fifth in a frame of 1/60 s. The cap at 1 stops a
    // long frame from overshooting, and unscaled time keeps the slide going while the game is
    // paused.
    float step = (target - x) * std::min(1.f, world().time.unscaledDeltaTime * 12);
    // Snaps within half a unit, since shrinking steps alone would go on creeping towards the
    // target.
    x = std::abs(target - x) < 0.5f ? target : x + step;
}

}  // namespace engine
