#include "app/drawing/dot_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace solvance {
namespace {

using Rows = std::vector<std::string>;

// A right triangle on an 8 x 8 dot grid: its legs along x = 0 and y = 7, the
// hypotenuse the 45-degree diagonal from (6, 7) to (0, 1).
void drawSmallTriangle(DotCanvas& canvas) {
  canvas.drawLine({0, 1}, {0, 7}, LineStyle::solid);
  canvas.drawLine({0, 7}, {6, 7}, LineStyle::solid);
  canvas.drawLine({6, 7}, {0, 1}, LineStyle::solid);
}

TEST(DotCanvas, DrawsASmallTriangleInBrailleDotByDot) {
  DotCanvas canvas(4, 2, DotForm::braille);
  ASSERT_EQ(canvas.dotWidth(), 8);
  ASSERT_EQ(canvas.dotHeight(), 8);
  drawSmallTriangle(canvas);
  // Cell by cell, dots numbered as braille numbers them (1 2 3 7 down the
  // left column, 4 5 6 8 down the right):
  //   top left     x 0-1, y 0-3: (0,1) (0,2) (0,3) (1,2)  dots 2 3 7 6  U+2866
  //   top, 2nd     x 2-3, y 0-3: (2,3)                    dot 7        U+2840
  //   bottom left  x 0-1, y 4-7: x = 0 all, (1,7)         dots 1 2 3 7 8  U+28C7
  //   bottom, 2nd  x 2-3: (2,7) (3,7) (3,4)               dots 7 8 4   U+28C8
  //   bottom, 3rd  x 4-5: (4,7) (5,7) (4,5) (5,6)         dots 7 8 2 6 U+28E2
  //   bottom, 4th  x 6-7: (6,7)                           dot 7        U+2840
  EXPECT_EQ(canvas.rows(), (Rows{"\u2866\u2840  ", "\u28C7\u28C8\u28E2\u2840"}));
}

TEST(DotCanvas, DrawsTheSameTriangleInAsciiBySlope) {
  DotCanvas canvas(8, 8, DotForm::ascii);
  ASSERT_EQ(canvas.dotWidth(), 8);
  drawSmallTriangle(canvas);
  // Where lines meet, the steeper character stays: '|' over '\' over '-'.
  EXPECT_EQ(canvas.rows(), (Rows{
                               "        ",
                               "|       ",
                               "|\\      ",
                               "| \\     ",
                               "|  \\    ",
                               "|   \\   ",
                               "|    \\  ",
                               "|-----\\ ",
                           }));
}

TEST(DotCanvas, ChoosesAsciiCharactersByTheSlopeOnTheScreen) {
  // A cell is twice as tall as wide: 4 cells across and 1 down is a slope of
  // about 27 degrees on the screen, 2 across and 1 down 45, 3 across and 4 up
  // 69, 2 across and 4 up 76.
  struct SlopeCase {
    DotPoint to;  // from (0, 4)
    LineStyle style;
    char expected;
  };
  const SlopeCase cases[] = {
      {{8, 4}, LineStyle::solid, '-'},  {{8, 3}, LineStyle::solid, '-'},
      {{8, 2}, LineStyle::solid, '/'},  {{4, 2}, LineStyle::solid, '/'},
      {{3, 0}, LineStyle::solid, '/'},  {{2, 0}, LineStyle::solid, '|'},
      {{0, 0}, LineStyle::solid, '|'},  {{8, 6}, LineStyle::solid, '\\'},
      {{8, 8}, LineStyle::solid, '\\'}, {{8, 4}, LineStyle::dotted, '.'},
      {{4, 2}, LineStyle::dotted, '.'}, {{0, 0}, LineStyle::dotted, ':'},
      {{1, 8}, LineStyle::dotted, ':'},
  };
  for (const SlopeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "to (" << c.to.x << ", " << c.to.y << "), "
                                    << (c.style == LineStyle::solid ? "solid" : "dotted"));
    DotCanvas canvas(9, 9, DotForm::ascii);
    canvas.drawLine({0, 4}, c.to, c.style);
    EXPECT_EQ(canvas.rows()[4][0], c.expected);
  }
}

TEST(DotCanvas, DrawsADottedLineThinnerThanASolidOne) {
  // A dotted line along the top, then a solid one down the left edge across it.
  struct StyleCase {
    DotForm form;
    int columns;
    int rows;
    Rows dottedAlone;
    Rows withSolidAcross;
  };
  const StyleCase cases[] = {
      // every other dot (dot 1 of each cell); where they cross, the dots of both
      {DotForm::braille, 2, 2, {"\u2801\u2801", "  "}, {"\u2847\u2801", "\u2847 "}},
      // '.' in every cell; a solid line takes the cell they share
      {DotForm::ascii, 4, 3, {"....", "    ", "    "}, {"|...", "|   ", "|   "}},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.form == DotForm::braille ? "braille" : "ascii");
    DotCanvas canvas(c.columns, c.rows, c.form);
    canvas.drawLine({0, 0}, {3, 0}, LineStyle::dotted);
    EXPECT_EQ(canvas.rows(), c.dottedAlone);
    canvas.drawLine({0, 0}, {0, 7}, LineStyle::solid);
    EXPECT_EQ(canvas.rows(), c.withSolidAcross);
  }
}

TEST(DotCanvas, ClipsWhatFallsOutsideTheGrid) {
  DotCanvas canvas(4, 3, DotForm::ascii);
  canvas.drawLine({-3, 1}, {10, 1}, LineStyle::solid);
  canvas.drawLine({2, -50}, {2, 1e12}, LineStyle::solid);  // far out: still quick
  canvas.drawLine({0, 0}, {std::nan(""), 2}, LineStyle::solid);
  EXPECT_EQ(canvas.rows(), (Rows{"  | ", "--|-", "  | "}));
}

TEST(DotCanvas, WritesALabelJustOutsideItsVertex) {
  struct LabelCase {
    const char* name;
    const char* text;
    DotPoint vertex;
    LabelSide side;
    Rows expected;
  };
  // ASCII, 6 x 3 cells; the vertex is marked with a dot drawn on it.
  const LabelCase cases[] = {
      {"left", "B1", {3, 1}, LabelSide::left, {"      ", " B1.  ", "      "}},
      {"right", "B1", {3, 1}, LabelSide::right, {"      ", "   .B1", "      "}},
      {"above", "B1", {3, 1}, LabelSide::above, {"   B1 ", "   .  ", "      "}},
      {"below", "B1", {3, 1}, LabelSide::below, {"      ", "   .  ", "   B1 "}},
      // no room on the preferred side: the first of above, below, right, left with room
      {"left, at the edge", "B1", {1, 1}, LabelSide::left, {" B1   ", " .    ", "      "}},
      {"below, on the bottom row", "B1", {2, 2}, LabelSide::below, {"      ", "  B1  ", "  .   "}},
      {"right, in the top corner", "B", {5, 0}, LabelSide::right, {"     .", "     B", "      "}},
      // no room anywhere: pushed inside the grid, over the vertex if need be
      {"wider than the room beside",
       "ABCDEF",
       {3, 1},
       LabelSide::left,
       {"      ", "ABCDEF", "      "}},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.name);
    DotCanvas canvas(6, 3, DotForm::ascii);
    canvas.drawLine(c.vertex, c.vertex, LineStyle::dotted);
    canvas.placeLabel(c.text, c.vertex, c.side);
    EXPECT_EQ(canvas.rows(), c.expected);
  }
}

TEST(DotCanvas, KeepsLabelsApartAndAboveTheLines) {
  DotCanvas canvas(8, 4, DotForm::ascii);
  canvas.drawLine({0, 2}, {7, 2}, LineStyle::solid);
  // two vertices a cell apart, both labelled below: the second moves further down
  canvas.placeLabel("B1", {3, 1}, LabelSide::below);
  canvas.placeLabel("B2", {4, 1}, LabelSide::below);
  EXPECT_EQ(canvas.rows(), (Rows{"        ", "        ", "---B1---", "    B2  "}));

  // in braille a label's character replaces the cell's dots
  DotCanvas braille(3, 1, DotForm::braille);
  braille.drawLine({0, 0}, {5, 0}, LineStyle::solid);
  braille.placeLabel("A", {1, 5}, LabelSide::above);
  EXPECT_EQ(braille.rows(), (Rows{"A\u2809\u2809"}));
}

TEST(DotCanvas, ReadsBackBlankRowsOfTheRightWidth) {
  EXPECT_EQ(DotCanvas(3, 2, DotForm::braille).rows(), (Rows{"   ", "   "}));
  EXPECT_EQ(DotCanvas(0, 2, DotForm::ascii).rows(), (Rows{"", ""}));
  EXPECT_EQ(DotCanvas(-1, -1, DotForm::ascii).rows(), Rows{});
  DotCanvas empty(0, 0, DotForm::braille);
  empty.drawLine({0, 0}, {5, 5}, LineStyle::solid);
  empty.placeLabel("A", {0, 0}, LabelSide::left);
  EXPECT_EQ(empty.rows(), Rows{});
}

}  // namespace
}  // namespace solvance
