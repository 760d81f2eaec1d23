#pragma once

#include "app/drawing/drawing_layout.h"

namespace solvance {

/// The picture the web page draws the triangles in, in its own units: one
/// unit a CSS pixel of a 16-pixel screen font, so that the picture, scaled
/// to the screen's height, writes its labels as large as the screen's text.
/// It is as tall as the rows the page shows and as wide as 40 of its cells.
struct WebDrawingUnits {
  static constexpr double fontSize = 16.0;
  static constexpr double rowHeight = 1.25 * fontSize;  ///< as the page's style sheet sets it
  /// The screen font's measures at fontSize: DejaVu Sans Mono's proportions.
  static constexpr FontMeasures font{0.6021 * fontSize, 0.9282 * fontSize, 0.2358 * fontSize};
  static constexpr int columns = 40;
};

/// The space of the page's drawing for a report whose first row is
/// `reportTop`: the drawing's top edge level with it.
PanelSpace webDrawingSpace(int reportTop);

}  // namespace solvance
