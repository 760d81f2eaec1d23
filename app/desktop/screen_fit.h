#pragma once

#include <optional>

namespace solvance {

/// A rectangle of the screen in logical pixels, x to the right and y downward.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenRect&) const = default;
};

/// Where a window whose frame stands at `frame` goes when its frame becomes
/// `width` by `height` pixels: where it stands, moved left and up no further
/// than it takes to keep it inside `room` (the screen's available area), and
/// moved right and down into `room` when it starts outside. Nothing when it
/// is wider or taller than `room`: the window must then keep its size.
/// Example: fitOnScreen({1200, 100, 570, 420}, 650, 480, {0, 0, 1600, 1000})
/// == ScreenRect{950, 100, 650, 480}.
std::optional<ScreenRect> fitOnScreen(const ScreenRect& frame, int width, int height,
                                      const ScreenRect& room);

}  // namespace solvance
