#pragma once

#include <functional>
#include <optional>

#include "app/core/cell_metrics.h"

namespace solvance {

// How a desktop window's size follows its zoom and its panels, the same for
// every platform that gives the grid a window of its own (Qt's, Win32's):
// the platform measures its window and its screen and carries out the size
// decided here. Sizes are in the pixels the platform sizes its windows in,
// its window pixels (Qt's logical pixels, a Win32 window's device pixels);
// the grid's cells, as placeGrid places them, are in device pixels.

/// A rectangle of the screen in window pixels, x to the right and y downward.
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

/// How a platform measures its window.
struct WindowMetrics {
  /// Device pixels per window pixel: Qt's device pixel ratio, 1 for a window
  /// sized in device pixels.
  double devicePixelRatio = 1.0;
  /// The window pixels a cell grows by with each zoom step: one logical pixel.
  int zoomStep = 1;
  /// The grid's font at a pixel size, in device pixels.
  std::function<FontMeasures(int pixelSize)> measure;
};

/// A window as it stands.
struct WindowGeometry {
  /// Its outer rectangle on the screen, with the frame that the window
  /// manager or the system draws around it.
  ScreenRect frame;
  /// Its inside, which the grid shares with the panels, menus and status bar.
  int width = 0;
  int height = 0;
  /// The drawing panel's share of that width: 0 while it is hidden.
  int drawingWidth = 0;
  /// Where the grid stands in it now.
  GridPlacement grid;
  /// The screen's available area (without its task bars and panels).
  ScreenRect room;
};

/// A size for the window to take.
struct WindowSizing {
  ScreenRect frame;  ///< where its outer rectangle goes on the screen
  int width = 0;     ///< its inside
  int height = 0;
  int drawingWidth = 0;  ///< the drawing panel's share of the width, 0 without it
  GridPlacement grid;    ///< the grid's font and cells then (not its rows)
  int zoomSteps = 0;     ///< the zoom steps it takes, counted as each call says
};

/// The window `steps` zoom steps larger (smaller when negative): every cell
/// `steps` logical pixels wider, the window as many rows of the grid tall as
/// now, and the drawing panel, when shown, as many cells wide as before;
/// moved as little as keeps it in the room. zoomSteps is `steps`. Nothing
/// when the grid's 80 columns would no longer fit, the font would not change
/// size that way, or the window would not fit the room.
std::optional<WindowSizing> zoomedWindow(const WindowGeometry& now, int steps,
                                         const WindowMetrics& metrics);

/// The window widened by the drawing panel, 40 of the grid's cells, the grid
/// keeping its size, or, where the room is too narrow for both, zoomed out by
/// as few steps as make room (zoomSteps counts them, 0 or less). Nothing when
/// even the smallest font leaves too little room.
std::optional<WindowSizing> windowWithDrawing(const WindowGeometry& now,
                                              const WindowMetrics& metrics);

/// The window narrowed by the drawing panel's width; the grid keeps its size.
WindowSizing windowWithoutDrawing(const WindowGeometry& now);

/// The window at the size its settings give, `width` by `height` inside (a
/// shown details panel's growth included), the drawing panel, when shown,
/// beside a grid of that width; zoomed out by as few steps as fit the room
/// where that does not (zoomSteps counts them from the settings' size, 0 or
/// less). Nothing when no zoom fits.
std::optional<WindowSizing> actualSizeWindow(const WindowGeometry& now, int width, int height,
                                             const WindowMetrics& metrics);

/// How much taller a window whose frame stands at `frame` grows for a details
/// panel `panelHeight` tall: as much, as far as `room` has space below the
/// window, so that the grid keeps its rows and the report stays in view.
/// Example: detailsGrowth(240, {200, 100, 570, 420}, {0, 0, 1600, 600}) == 80.
int detailsGrowth(int panelHeight, const ScreenRect& frame, const ScreenRect& room);

}  // namespace solvance
