#include "app/core/cell_metrics.h"

#include <algorithm>
#include <cmath>

#include "app/window/text_grid.h"

namespace solvance {

CellSize cellFor(const FontMeasures& font) {
  const int width = std::max(1, static_cast<int>(std::lround(font.advance)));
  const int height = std::max(1, static_cast<int>(std::ceil(font.ascent + font.descent)));
  // The baseline is rounded too, so that a glyph's bottom stays inside the cell.
  const int baseline = std::clamp(static_cast<int>(std::lround(font.ascent)), 0, height);
  return {width, height, baseline};
}

GridPlacement placeGrid(int width, int height,
                        const std::function<FontMeasures(int pixelSize)>& measure) {
  const auto fits = [&](int size) {
    return cellFor(measure(size)).width * TextGrid::columnCount <= width;
  };
  // A font's advance grows with its size, so the sizes that fit come first.
  int low = smallestPixelSize;
  int high = largestPixelSize;
  while (low < high) {
    const int middle = low + (high - low + 1) / 2;
    if (fits(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  GridPlacement placement;
  placement.pixelSize = low;
  placement.cell = cellFor(measure(low));
  placement.everyColumnFits = fits(low);
  placement.left = std::max(0, (width - placement.cell.width * TextGrid::columnCount) / 2);
  placement.rowsShown = std::clamp(height / placement.cell.height, 0, TextGrid::rowCount);
  const int spare = height - placement.rowsShown * placement.cell.height;
  placement.top = std::clamp(spare / 2, 0, placement.left);
  return placement;
}

int narrowestGridWidth(const std::function<FontMeasures(int pixelSize)>& measure) {
  return cellFor(measure(smallestPixelSize)).width * TextGrid::columnCount;
}

int lowestGridHeight(const std::function<FontMeasures(int pixelSize)>& measure) {
  // In the font the narrowest grid takes, which may be a size above the
  // smallest whose advance rounds the same.
  return placeGrid(narrowestGridWidth(measure), 0, measure).cell.height * passRowCount;
}

}  // namespace solvance
