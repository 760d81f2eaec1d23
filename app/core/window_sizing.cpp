#include "app/core/window_sizing.h"

#include <algorithm>
#include <cmath>

#include "app/drawing/drawing_layout.h"
#include "app/window/text_grid.h"

namespace solvance {
namespace {

int gridWidthOf(const WindowGeometry& now) { return now.width - now.drawingWidth; }

/// How much the grid's width changes with one zoom step: a window pixel per cell.
int zoomStepWidth(const WindowMetrics& metrics) { return metrics.zoomStep * TextGrid::columnCount; }

GridPlacement cellsAcross(int gridWidth, const WindowMetrics& metrics) {
  const auto deviceWidth = static_cast<int>(std::floor(gridWidth * metrics.devicePixelRatio));
  return placeGrid(deviceWidth, 0, metrics.measure);
}

/// The window with a grid `gridWidth` wide, grown from one `height` tall
/// whose cells are `cellHeight` device pixels tall by as much as its rows
/// then grow, with or without the drawing panel; standing where it stands
/// now. Nothing when the grid's 80 columns do not fit.
std::optional<WindowSizing> sized(const WindowGeometry& now, int gridWidth, int height,
                                  int cellHeight, bool withDrawing, const WindowMetrics& metrics) {
  const GridPlacement then = cellsAcross(gridWidth, metrics);
  if (!then.everyColumnFits) {
    return std::nullopt;
  }
  // Every row grows or shrinks by as much as a cell, so the rows shown stay,
  // and zooming in and out again gives back the same size.
  const double ratio = metrics.devicePixelRatio;
  const auto heightChange =
      static_cast<int>(std::lround(now.grid.rowsShown * (then.cell.height - cellHeight) / ratio));
  WindowSizing sizing;
  sizing.grid = then;
  // The panel stays as many cells wide as it was.
  sizing.drawingWidth = withDrawing ? drawingPanelWidth(then.cell.width, ratio) : 0;
  sizing.width = gridWidth + sizing.drawingWidth;
  sizing.height = height + heightChange;
  sizing.frame = now.frame;
  return sizing;
}

/// Moves `sizing`'s frame as little as keeps it in the room; false when it is
/// too large for the room. The frame around the inside counts, as it stands
/// on the screen too.
bool placedInRoom(const WindowGeometry& now, WindowSizing& sizing) {
  const std::optional<ScreenRect> placed =
      fitOnScreen(now.frame, sizing.width + now.frame.width - now.width,
                  sizing.height + now.frame.height - now.height, now.room);
  if (!placed) {
    return false;
  }
  sizing.frame = *placed;
  return true;
}

/// sized() for `gridWidth`, or as few zoom steps smaller as fit the room,
/// zoomSteps counting them.
std::optional<WindowSizing> largestThatFits(const WindowGeometry& now, int gridWidth, int height,
                                            int cellHeight, bool withDrawing,
                                            const WindowMetrics& metrics) {
  for (int steps = 0;; --steps) {
    std::optional<WindowSizing> sizing = sized(now, gridWidth + steps * zoomStepWidth(metrics),
                                               height, cellHeight, withDrawing, metrics);
    if (!sizing) {
      return std::nullopt;
    }
    if (placedInRoom(now, *sizing)) {
      sizing->zoomSteps = steps;
      return sizing;
    }
  }
}

}  // namespace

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

std::optional<WindowSizing> zoomedWindow(const WindowGeometry& now, int steps,
                                         const WindowMetrics& metrics) {
  std::optional<WindowSizing> sizing =
      sized(now, gridWidthOf(now) + steps * zoomStepWidth(metrics), now.height,
            now.grid.cell.height, now.drawingWidth > 0, metrics);
  if (!sizing) {
    return std::nullopt;  // 80 columns would no longer fit
  }
  const int grown = sizing->grid.pixelSize - now.grid.pixelSize;
  if (steps == 0 || (steps > 0 ? grown <= 0 : grown >= 0)) {
    return std::nullopt;  // the smallest font already, or none larger fits the width
  }
  if (!placedInRoom(now, *sizing)) {
    return std::nullopt;
  }
  sizing->zoomSteps = steps;
  return sizing;
}

std::optional<WindowSizing> windowWithDrawing(const WindowGeometry& now,
                                              const WindowMetrics& metrics) {
  return largestThatFits(now, gridWidthOf(now), now.height, now.grid.cell.height, true, metrics);
}

WindowSizing windowWithoutDrawing(const WindowGeometry& now) {
  WindowSizing sizing;
  sizing.width = gridWidthOf(now);
  sizing.height = now.height;
  sizing.grid = now.grid;
  sizing.frame = now.frame;
  sizing.frame.width -= now.drawingWidth;
  return sizing;
}

std::optional<WindowSizing> actualSizeWindow(const WindowGeometry& now, int width, int height,
                                             const WindowMetrics& metrics) {
  // The settings' size itself, whatever rows the present one shows; the
  // smaller zooms shrink from it.
  return largestThatFits(now, width, height, cellsAcross(width, metrics).cell.height,
                         now.drawingWidth > 0, metrics);
}

int detailsGrowth(int panelHeight, const ScreenRect& frame, const ScreenRect& room) {
  const int below = room.top + room.height - (frame.top + frame.height);
  return std::clamp(panelHeight, 0, std::max(below, 0));
}

}  // namespace solvance
