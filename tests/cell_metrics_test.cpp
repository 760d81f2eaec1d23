#include "app/core/cell_metrics.h"

#include <gtest/gtest.h>

namespace solvance {
namespace {

// DejaVu Sans Mono's proportions: 7.22 px wide at 12 px, 11.14 above the
// baseline and 2.83 below.
FontMeasures dejaVuSansMono(int pixelSize) {
  return {0.6016 * pixelSize, 0.9282 * pixelSize, 0.2358 * pixelSize};
}

TEST(CellFor, RoundsTheAdvanceAndRoundsTheHeightUp) {
  struct Case {
    FontMeasures font;
    CellSize expected;
  };
  const Case cases[] = {
      {{7.219, 11.141, 2.828}, {7, 14, 11}},    // DejaVu at 12 px
      {{7.812, 12.062, 3.062}, {8, 16, 12}},    // at 13 px: the advance rounds up
      {{14.438, 22.281, 5.656}, {14, 28, 22}},  // at 24 px, a 12 px font at a ratio of 2
      {{0.2, 0.4, 0.1}, {1, 1, 0}},             // never an empty cell
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "advance " << c.font.advance);
    EXPECT_EQ(cellFor(c.font), c.expected);
  }
}

TEST(PlaceGrid, TakesTheLargestFontWhose80CellsFit) {
  struct Case {
    int width;
    int height;
    int pixelSize;
    int cellWidth;
    int left;
    bool everyColumnFits = true;
  };
  const Case cases[] = {
      {560, 400, 12, 7, 0},     // exactly 80 cells of 7 pixels
      {570, 400, 12, 7, 5},     // the settings' window: the spare pixels split left and right
      {639, 400, 12, 7, 39},    // one pixel short of 80 cells of 8 pixels
      {640, 400, 14, 8, 0},     // 14 px is the largest font whose advance rounds to 8
      {1140, 800, 24, 14, 10},  // the settings' window at a device pixel ratio of 2
      {320, 400, 7, 4, 0},      // the narrowest that shows every column, 7 px rounding to 4
      {319, 400, smallestPixelSize, 4, 0, false},  // one pixel less: the smallest font, cut off
      {100, 400, smallestPixelSize, 4, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const GridPlacement placement = placeGrid(c.width, c.height, dejaVuSansMono);
    EXPECT_EQ(placement.pixelSize, c.pixelSize);
    EXPECT_EQ(placement.cell.width, c.cellWidth);
    EXPECT_EQ(placement.left, c.left);
    EXPECT_EQ(placement.everyColumnFits, c.everyColumnFits);
  }
  EXPECT_EQ(narrowestGridWidth(dejaVuSansMono), 320);
  // A whole pass's 26 rows in the font of the narrowest grid, 7 px: its
  // 8.15 pixels rounded up.
  EXPECT_EQ(lowestGridHeight(dejaVuSansMono), 234);
}

TEST(PlaceGrid, ShowsTheWholeRowsThatFitUnderASmallMargin) {
  struct Case {
    int height;
    int rows;
    int top;
  };
  const Case cases[] = {
      {399, 28, 3},   // 570 x 420 less a menu bar: 28 rows of 14 pixels, 7 to spare
      {392, 28, 0},   // no pixel to spare
      {13, 0, 5},     // not one row, the margin no wider than the left one
      {2000, 50, 5},  // never more than the grid's 50 rows
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "height " << c.height);
    const GridPlacement placement = placeGrid(570, c.height, dejaVuSansMono);
    EXPECT_EQ(placement.rowsShown, c.rows);
    EXPECT_EQ(placement.top, c.top);
  }
}

}  // namespace
}  // namespace solvance
