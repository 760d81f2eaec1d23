/*
 * Checks the printed report of a solved triangle character by character: three rows of sides,
 * three of angles and one for the area. Elements go into a solver state, reportTriangle writes
 * them to a text grid, and the tests read back rows and position. Ordinary values fix the layout;
 * the tables then push single fields into rounding, overflow, infinity and NaN. Rows read from the
 * grid count from the window's top, while the text position counts from the report region, which
 * starts at grid row 4.
 */
#include "report/report_triangle.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <string_view>

#include "app/dialogue/dialogue.h"
#include "app/window/text_grid.h"
#include "solver/solver_state.h"
#include "tests/support/printers.h"

namespace solvance {
namespace {

// Grid cells are Windows-1252 bytes: the degree mark is the one byte 0xBA,
// written "\xBA" in the expected rows below.

/// The 3-4-5 right triangle as the solver leaves it.
constexpr std::array<double, 6> rightTriangle = {
    3.0, 4.0, 5.0, 0.6435011087932844, 0.9272952180016122, 1.5707963267948966};

// The elements stand in the order AB, AC, BC, ACB, ABC, BAC, with sides in feet and angles in
// radians. The rest of the state keeps its defaults.
SolverState solved(const std::array<double, 6>& elements) { return {.elements{elements}}; }

/// A cleared grid with the report region, after one report.
TextGrid reported(const std::array<double, 6>& elements) {
  // The region must be set before the report, which writes at the current position and sets up no
  // region itself.
  TextGrid grid;
  grid.setTextRegion(reportRegion);
  reportTriangle(solved(elements), grid);
  return grid;
}

TEST(ReportTriangle, PrintsTheRightTriangleAndLeavesTheAreaLineOpen) {
  const TextGrid grid = reported(rightTriangle);
  // Rows 1 to 3 lie above the region and row 11 below the area line; all must stay blank. Trailing
  // blanks do not show in this text, so the position check has to prove the one after the area.
  EXPECT_EQ(grid.screen(1, 11),
            "\n\n\n"
            R"( Side AB =       3',   0.00"      3.0000
 Side AC =       4',   0.00"      4.0000
 Side BC =       5',   0.00"      5.0000
)"
            " Angle ACB =    36\xBA,  52.19'     36.8699       0.6435011 radians\n"
            " Angle ABC =    53\xBA,   7.81'     53.1301       0.9272952 radians\n"
            " Angle BAC =    90\xBA,   0.00'     90.0000       1.5707963 radians\n"
            " Area =          6 sq ft,   0.00 sq in         6.0000\n"
            "\n");
  // 53 characters and a blank, the position just after them on the same row
  EXPECT_EQ(grid.getTextPosition(), (TextPosition{7, 55}));
}

// Region row 9 is grid row 12, so the sides start there and the area lands six rows on, at 18. The
// "OR" row must survive, since a second triangle is printed below the first.
TEST(ReportTriangle, PrintsFromTheCurrentPositionWithoutSettingUpTheScreen) {
  TextGrid grid;
  grid.setTextRegion(reportRegion);
  grid.writeText("    OR");
  grid.setTextPosition({9, 1});
  reportTriangle(solved(rightTriangle), grid);
  EXPECT_EQ(grid.row(4).substr(0, 7), "    OR ");
  EXPECT_EQ(grid.screen(11, 12), "\n Side AB =       3',   0.00\"      3.0000\n");
  EXPECT_EQ(grid.row(18).substr(0, 8), " Area = ");
  EXPECT_EQ(grid.cursor(), (TextPosition{18, 55}));
}

// The elements need not form a triangle: a case sets the one under test and fills the others with
// plain numbers.
struct LineCase {
  std::string_view what;
  std::array<double, 6> elements;
  int row;  ///< grid row: 4 to 6 the sides, 7 to 9 the angles
  std::string_view expected;
};

TEST(ReportTriangle, PrintsSidesAndAnglesInFixedColumnsWithoutCarry) {
  constexpr double big = 1234567.25;
  constexpr double third = 1.0471975511965976;
  const LineCase cases[] = {
      {"minutes that round to 60.00 stay beside the lower degree",
       {3, 4, 5, 0.5235986010653731, 1, 1},
       7,
       " Angle ACB =    29\xBA,  60.00'     30.0000       0.5235986 radians"},
      {"a hair below a whole degree counts as it, tiny negative minutes show no sign",
       {3, 4, 5, 1, 0.7853981633974474, 1},
       8,
       " Angle ABC =    45\xBA,   0.00'     45.0000       0.7853982 radians"},
      {"inches that round to 12.00 stay beside the lower foot",
       {3, 4, 2.9996, 1, 1, 1},
       6,
       R"( Side BC =       2',  12.00"      2.9996)"},
      {"decimal feet too wide for their field",
       {big, big, big, third, third, third},
       4,
       R"( Side AB = 1234567',   3.00" ***********)"},
      {"whole feet too wide for their field",
       {100000000.0, 4, 5, 1, 1, 1},
       4,
       R"( Side AB =********',   0.00" ***********)"},
      {"beyond the 32-bit range the whole feet are -2147483648",
       {3e9, 3e9, 3e9, third, third, third},
       5,
       R"( Side AC =********', ******" ***********)"},
      {"a side that is not a number",
       {std::numeric_limits<double>::quiet_NaN(), 4, 5, 1, 1, 1},
       4,
       R"( Side AB =********',  NaN  "  NaN)"},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh grid for each case, so nothing left by an earlier report can hide a missing
    // character.
    const TextGrid grid = reported(c.elements);
    EXPECT_EQ(grid.screen(c.row, c.row), std::string(c.expected) + "\n");
  }
}

struct AreaCase {
  std::string_view what;
  std::array<double, 6> elements;
  std::string_view expected;  ///< everything written on the area row, its last blank included
};

TEST(ReportTriangle, WritesTheAreaWithItsWholePartAsAnInteger) {
  constexpr double big = 1234567.25;
  constexpr double third = 1.0471975511965976;
  constexpr double right = 1.5707963267948966;  // sin gives exactly 1.0
  // At 1e10 the whole part's 11 digits just fill their field, but the decimal form needs 16
  // characters and has 15. In the last case 1e200 * 1e200 exceeds the range of a double and
  // becomes infinite.
  const AreaCase cases[] = {
      {"whole square feet are truncated, not rounded",
       {1.0, 1.4, 5, 1, 1, right},
       " Area =          0 sq ft, 100.80 sq in         0.7000 "},
      {"from 1e10 the decimal field overflows first",
       {1e5, 2e5, 5, 1, 1, right},
       " Area =10000000000 sq ft,   0.00 sq in*************** "},
      {"overflowing whole square feet lose their last asterisk with the point",
       {big, big, big, third, third, third},
       " Area =*********** sq ft,  72.16 sq in*************** "},
      {"an area that is not a number keeps the layout",
       {3, 4, 5, 1, 1, std::numeric_limits<double>::quiet_NaN()},
       " Area = NaN        sq ft,  NaN   sq in NaN "},
      {"an infinite area",
       {1e200, 1e200, 1e200, third, third, third},
       " Area = Infinity   sq ft,  NaN   sq in Infinity "},
  };
  for (const AreaCase& c : cases) {
    SCOPED_TRACE(c.what);
    const TextGrid grid = reported(c.elements);
    const std::string_view areaRow = grid.row(10);
    EXPECT_EQ(areaRow.substr(0, c.expected.size()), c.expected);
    // The row is padded with blanks to its full width, so anything else past the expected text is
    // a stray character.
    EXPECT_EQ(areaRow.find_first_not_of(' ', c.expected.size()), std::string_view::npos);
    // The column follows from the text's length, because the NaN and infinity lines are shorter
    // than the usual 54 characters.
    EXPECT_EQ(grid.getTextPosition(), (TextPosition{7, static_cast<int>(c.expected.size()) + 1}));
  }
}

}  // namespace
}  // namespace solvance
