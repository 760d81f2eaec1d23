#include "app/desktop/screen_fit.h"

#include <algorithm>

namespace solvance {

std::optional<ScreenRect> fitOnScreen(const ScreenRect& frame, int width, int height,
                                      const ScreenRect& room) {
  if (width > room.width || height > room.height) {
    return std::nullopt;
  }
  // The window keeps its place as long as it can, so that a zoom does not
  // make it jump; it gives way at the right and bottom edges.
  const int left = std::clamp(frame.left, room.left, room.left + room.width - width);
  const int top = std::clamp(frame.top, room.top, room.top + room.height - height);
  return ScreenRect{left, top, width, height};
}

}  // namespace solvance
