#include "app/window/view_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace solvance {
namespace {

// The grid rows a layout shows, top to bottom.
std::vector<int> shownRows(const ViewLayout& layout) {
  std::vector<int> rows;
  for (int t = 0; t < layout.gridRowsShown; ++t) {
    rows.push_back(layout.gridRowAt(t));
  }
  return rows;
}

std::vector<int> span(int first, int last) {
  std::vector<int> rows;
  for (int r = first; r <= last; ++r) {
    rows.push_back(r);
  }
  return rows;
}

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(LayoutView, ShowsTheGridAsItIsWhenTheCursorFits) {
  struct FitCase {
    int rows;
    bool status;
    int cursorRow;
    int shown;
    int statusRow;
  };
  const FitCase cases[] = {
      {50, false, 26, 50, -1}, {60, false, 26, 50, -1},
      {60, true, 26, 50, 50},  // the status line right below the grid, not at the bottom
      {27, true, 26, 26, 26},  {27, false, 26, 27, -1},
      {24, false, 21, 24, -1},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.rows << " rows, status " << c.status << ", cursor " << c.cursorRow);
    const ViewLayout layout = layoutView(c.rows, 80, c.status, c.cursorRow);
    EXPECT_FALSE(layout.tooNarrow);
    EXPECT_EQ(shownRows(layout), span(1, c.shown));
    EXPECT_EQ(layout.statusRow, c.statusRow);
    EXPECT_EQ(layout.terminalRowOf(c.cursorRow), c.cursorRow - 1);
  }
}

TEST(LayoutView, FollowsTheCursorOnAShortTerminal) {
  struct FollowCase {
    int rows;
    bool status;
    int cursorRow;
    std::vector<int> shown;
  };
  const FollowCase cases[] = {
      // 80x24 at the fifth and sixth prompts: messages pinned, heading in view
      {24, false, 25, span(1, 2) + span(4, 25)},
      {24, false, 26, span(1, 2) + span(5, 26)},
      {24, true, 26, span(1, 2) + span(6, 26)},
      // ten rows still show the heading and all six prompts below the messages
      {10, false, 26, span(1, 2) + span(19, 26)},
      // below that, the cursor's rows alone
      {9, false, 26, span(18, 26)},
      {1, false, 26, {26}},
      {1, true, 26, {26}},
  };
  for (const FollowCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.rows << " rows, status " << c.status << ", cursor " << c.cursorRow);
    const ViewLayout layout = layoutView(c.rows, 80, c.status, c.cursorRow);
    EXPECT_EQ(shownRows(layout), c.shown);
    EXPECT_EQ(layout.terminalRowOf(c.cursorRow), layout.gridRowsShown - 1);
    for (int t = 0; t < layout.gridRowsShown; ++t) {
      EXPECT_EQ(layout.terminalRowOf(layout.gridRowAt(t)), t);
    }
  }
  // a row between the pinned rows and the band is not shown anywhere
  EXPECT_EQ(layoutView(24, 80, false, 26).terminalRowOf(3), -1);
}

TEST(LayoutView, FlagsATerminalNarrowerThanTheGrid) {
  EXPECT_TRUE(layoutView(30, 79, false, 21).tooNarrow);
  EXPECT_TRUE(layoutView(10, 40, false, 21).tooNarrow);
  EXPECT_FALSE(layoutView(30, 80, false, 21).tooNarrow);
  EXPECT_EQ(layoutView(0, 80, true, 21).gridRowsShown, 0);
}

}  // namespace
}  // namespace solvance
