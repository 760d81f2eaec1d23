#pragma once

#include <functional>

#include "app/drawing/font_measures.h"

namespace solvance {

// The arithmetic of the desktop window's grid: which font size fits, how big a
// cell is and where the grid stands. Everything is in device pixels, so that
// every cell starts on a whole pixel at any device pixel ratio.

/// The cell each character is drawn in, in whole pixels.
struct CellSize {
  int width = 0;
  int height = 0;
  int baseline = 0;  ///< from the cell's top edge
  bool operator==(const CellSize&) const = default;
};

/// The cell for a font: its advance rounded to the nearest pixel (a glyph may
/// reach a fraction of a pixel into its neighbour, but nothing drifts), and
/// ascent plus descent rounded up.
CellSize cellFor(const FontMeasures& font);

/// The font sizes the window chooses from, in pixels.
inline constexpr int smallestPixelSize = 6;
inline constexpr int largestPixelSize = 400;

/// Where the 80-column grid stands in an area, and in which font size.
struct GridPlacement {
  int pixelSize = 0;
  CellSize cell;
  int left = 0;                  ///< the grid's left edge: centred across the area
  int top = 0;                   ///< the grid's top edge: a margin no wider than the left one
  int rowsShown = 0;             ///< whole rows that fit below the top edge (0 to 50)
  bool everyColumnFits = false;  ///< false when even the smallest font cuts the grid off
  bool operator==(const GridPlacement&) const = default;
};

/// Places the grid in an area `width` by `height` pixels in the largest font
/// size whose 80 cells fit the width (the smallest size when none does);
/// `measure` gives the font's measures at a size.
GridPlacement placeGrid(int width, int height,
                        const std::function<FontMeasures(int pixelSize)>& measure);

/// The narrowest width in pixels that shows all 80 columns: 80 cells of the
/// smallest font.
int narrowestGridWidth(const std::function<FontMeasures(int pixelSize)>& measure);

/// The grid rows a whole pass stands in: its report or message (from row 1,
/// both triangles of two with the line between them) down to its last prompt
/// (row 26).
inline constexpr int passRowCount = 26;

/// The lowest height in pixels that shows a whole pass's rows in the
/// narrowest grid: 26 of its cells.
int lowestGridHeight(const std::function<FontMeasures(int pixelSize)>& measure);

}  // namespace solvance
