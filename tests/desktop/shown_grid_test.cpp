/*
 * Tests the rows shown while a line is being typed: the field's text is laid over a copy of the
 * grid's rows, and the cursor cell is worked out from the field alone.
 */
#include "app/desktop/shown_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace solvance {
namespace {

TEST(ShownGridRows, DrawsTheLineBeingTypedOverItsRow) {
  TextGrid grid;
  grid.setTextPosition({21, 1});
  grid.writeText("  Side AB (feet, inches) = ");
  grid.setTextPosition({22, 1});
  grid.writeText("below");
  const TypingField field{{21, 28}, "12,6", 2};

  const std::vector<std::string> rows = shownGridRows(grid, &field);
  ASSERT_EQ(rows.size(), 50u);
  // Positions count from 1, the vector from 0. The prompt fills 27 columns, so the field at column
  // 28 follows it directly.
  EXPECT_EQ(rows[20].substr(0, 33), "  Side AB (feet, inches) = 12,6  ");
  EXPECT_EQ(rows[21].substr(0, 6), "below ");
  EXPECT_EQ(rows[20].size(), 80u);
  // Without a field, the grid as it is.
  EXPECT_EQ(shownGridRows(grid, nullptr)[20], grid.row(21));
}

TEST(ShownGridRows, KeepsAFieldAtTheRightEdgeInsideTheRow) {
  TextGrid grid;
  const TypingField field{{3, 78}, "abcd", 4};
  // Columns 78 to 80 take "abc"; "d" is cut off, and the cursor, due at 82, stops at 80.
  const std::string row = shownGridRows(grid, &field)[2];
  EXPECT_EQ(row.size(), 80u);
  EXPECT_EQ(row.substr(76), " abc");
  EXPECT_EQ(field.cursorCell(), (TextPosition{3, 80}));
}

TEST(TypingField, CursorCellFollowsTheCursorInTheLine) {
  const TypingField field{{21, 28}, "12,6", 2};
  EXPECT_EQ(field.cursorCell(), (TextPosition{21, 30}));
}

}  // namespace
}  // namespace solvance
