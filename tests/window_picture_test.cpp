/*
 * Checks how a text grid becomes the picture a window shows, and which rows a view of limited
 * height takes from it. Each picture comes from pictureOfGrid, given a grid and an optional typing
 * field that is drawn over its row and changes the status text and the followed row. Grid
 * positions count from 1, but picture.rows from 0, so grid row 21 is rows[20].
 */
#include "app/core/window_picture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace solvance {
namespace {

TEST(PictureOfGrid, DrawsTheLineBeingTypedOverItsRow) {
  WindowSettings settings;
  settings.statusWhileRunning = "working";
  settings.statusWhileAwaitingInput = "awaiting";
  TextGrid grid;
  grid.configure(settings);
  grid.setTextPosition({21, 1});
  grid.writeText("  Side AB (feet, inches) = ");
  grid.setTextPosition({22, 1});
  grid.writeText("below");

  // The prompt fills columns 1 to 27, so the typed text starts at 28.
  const WindowPicture typing = pictureOfGrid(grid, TypingField{{21, 28}, "12,6", 2});
  ASSERT_EQ(typing.rows.size(), 50u);
  EXPECT_EQ(typing.rows[20].substr(0, 33), "  Side AB (feet, inches) = 12,6  ");
  EXPECT_EQ(typing.rows[21].substr(0, 6), "below ");
  EXPECT_EQ(typing.rows[20].size(), 80u);
  EXPECT_EQ(typing.statusText, "awaiting");
  // The grid's own cursor is on row 22, so 21 can only come from the field.
  EXPECT_EQ(typing.followedRow(), 21);

  // Without a field, the grid as it is, followed at its cursor.
  const WindowPicture working = pictureOfGrid(grid, std::nullopt);
  EXPECT_EQ(working.rows[20], grid.row(21));
  EXPECT_EQ(working.statusText, "working");
  EXPECT_EQ(working.followedRow(), 22);
}

TEST(PictureOfGrid, KeepsAFieldAtTheRightEdgeInsideTheRow) {
  const TextGrid grid;
  const TypingField field{{3, 78}, "abcd", 4};
  const std::string row = pictureOfGrid(grid, field).rows[2];
  EXPECT_EQ(row.size(), 80u);
  // From column 78 only three cells remain, so "d" is cut off; the cursor, at 78 + 4 = 82, is held
  // at 80.
  EXPECT_EQ(row.substr(76), " abc");
  EXPECT_EQ(field.cursorCell(), (TextPosition{3, 80}));
}

TEST(TypingField, CursorCellFollowsTheCursorInTheLine) {
  const TypingField field{{21, 28}, "12,6", 2};
  EXPECT_EQ(field.cursorCell(), (TextPosition{21, 30}));
}

TEST(PictureLayout, MovesTheViewUpByTheOffsetAsFarAsTheTop) {
  TextGrid grid;
  grid.setTextPosition({26, 1});
  WindowPicture picture = pictureOfGrid(grid, std::nullopt);
  struct Case {
    const char* name;
    int offset;
    int firstFollowingRow;
  };
  // Ten rows: rows 1 and 2 pinned, eight that follow row 26.
  const Case cases[] = {{"following", 0, 19}, {"four up", 4, 15}, {"beyond the top", 99, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    picture.viewOffset = c.offset;
    const ViewLayout view = pictureLayout(picture, 10, 80, false);
    EXPECT_EQ(view.pinnedRows, 2);
    // Eight rows ending at 26 start at 26 - 8 + 1 = 19; an offset of 99 stops at 3, just below the
    // pinned rows.
    EXPECT_EQ(view.gridRowAt(2), c.firstFollowingRow);
  }
  // A status line among the rows takes one of them.
  picture.viewOffset = 0;
  picture.statusLineShown = true;
  EXPECT_EQ(pictureLayout(picture, 10, 80, true).statusRow, 9);
  EXPECT_EQ(pictureLayout(picture, 10, 80, false).statusRow, -1);
}

}  // namespace
}  // namespace solvance
