#pragma once

// The one size rule of every scene, on every screen shape: a canvas is laid out so that the
// screen's shorter side is kShorterSide canvas units. The interface (exit button, dialogs,
// buttons, texts) is sized in those units, so it scales with the shorter side and keeps its
// proportions whether the device is held wide or upright; the play content fills what the
// interface leaves (app::playArea).
namespace app {

inline constexpr float kShorterSide = 720;
// The smallest a tappable thing may be across, and the largest the exit button may be.
inline constexpr float kSmallestTarget = kShorterSide / 12;
inline constexpr float kLargestExitButton = kShorterSide / 6;

}  // namespace app
