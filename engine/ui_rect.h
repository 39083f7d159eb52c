#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A UI rectangle: anchors in the parent rectangle, pivot, size and anchored
// position. Positions are in the parent's units; a screen-space canvas makes
// world units screen pixels (origin bottom left, y up).
class Rect : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 anchoredPosition;

    Vec2 size() const;
    void setSize(Vec2 size);
    // Fill the parent rectangle.
    void stretch();
    // The point that anchoredPosition is measured from, relative to the parent's pivot.
    Vec2 anchorReference() const;
    Bounds worldBounds() const;
    bool contains(Vec2 worldPoint) const;

  private:
    Vec2 parentSize() const;
};

// The root of a screen-space UI layer. With a reference resolution the scale
// factor follows the screen (matching width and height half and half, or the
// shorter sides of both); otherwise scaleFactor is used as set.
class Canvas : public Component {
  public:
    float scaleFactor = 1;
    Vec2 referenceResolution{0, 0};
    float matchWidthOrHeight = 0.5f;
    bool matchShorterSide = false;  // then matchWidthOrHeight is not used
    int sortOrder = 0;

    void layout(Vec2 screenSize);
};

// Clips the drawing and the pointer hits of its descendants to its rectangle.
class Mask : public Component {};

}  // namespace engine
