// The picture of the solved triangles beside the report, on terminals wide
// enough for it: drawn right of the grid, never over it, and following the
// dialogue and the terminal's size.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/coloured_screen.h"
#include "tests/e2e/expected_view.h"
#include "tests/e2e/tmux_session.h"

namespace solvance::e2e {
namespace {

constexpr Colour yellow{Colour::Kind::indexed, 226};
constexpr Colour blue{Colour::Kind::indexed, 21};

TmuxSession::Options wide(int columns = 120, int rows = 30) {
  TmuxSession::Options options;
  options.columns = columns;
  options.rows = rows;
  return options;
}

void typeLines(TmuxSession& session, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    session.typeLine(line);
  }
}

// The grid's columns as the in-memory window holds them, and the picture
// (or nothing) right of them.
testing::AssertionResult waitForPicture(const TmuxSession& session,
                                        const std::vector<std::string>& lines, int columns,
                                        DotForm form, int rows = 30) {
  return waitForView(session, expectedView(lines, "", rows),
                     expectedBesideGrid(lines, columns, form, rows), columns);
}

TEST(TerminalDrawing, DrawsTheSolvedTrianglesBesideTheReport) {
  struct Solved {
    const char* name;
    std::vector<std::string> lines;
  };
  const Solved cases[] = {
      {"a right triangle", {"3", "4", "5"}},
      {"the two triangles of an ambiguous case", {"5", "8", "", "30"}},
  };
  for (const Solved& c : cases) {
    SCOPED_TRACE(c.name);
    TmuxSession session({SOLVANCE_EXECUTABLE}, wide());
    ASSERT_TRUE(waitUntilReady(session));
    typeLines(session, c.lines);
    ASSERT_TRUE(waitForPicture(session, c.lines, 120, DotForm::braille));

    // The picture's box in the window's colours, the blank columns around it
    // and the rows above and below it in the terminal's own.
    const auto rows = colouredCells(session.screenWithAttributes());
    ASSERT_GE(rows.size(), 21U);
    for (std::size_t r = 0; r < 21; ++r) {
      const bool beside = r >= 3 && r <= 19;
      for (std::size_t col = 80; col < rows[r].size(); ++col) {
        const ColouredCell& cell = rows[r][col];
        SCOPED_TRACE("row " + std::to_string(r + 1) + ", column " + std::to_string(col + 1));
        const bool inBox = beside && col >= 81 && col <= 118;
        EXPECT_EQ(describe(cell.background), describe(inBox ? blue : Colour{}));
        if (cell.text != " ") {
          EXPECT_TRUE(inBox);
          EXPECT_EQ(describe(cell.foreground), describe(yellow));
        }
      }
    }
    session.typeLine("x");
    // The report stays on the terminal's own screen, without the picture.
    const int lastRow = c.lines.size() == 3 ? 10 : 18;
    EXPECT_TRUE(endsRestoringTheTerminal(session, 0, gridRows(c.lines, 4, lastRow)));
  }
}

TEST(TerminalDrawing, StaysWhileTheNextPassIsTypedAndGoesWithAMessage) {
  TmuxSession session({SOLVANCE_EXECUTABLE}, wide());
  ASSERT_TRUE(waitUntilReady(session));
  std::vector<std::string> lines = {"3", "4", "5"};
  typeLines(session, lines);
  ASSERT_TRUE(waitForPicture(session, lines, 120, DotForm::braille));

  // A refused line and the next answers leave the picture as it is.
  for (const char* line : {"abc", "6"}) {
    lines.push_back(line);
    session.typeLine(line);
    ASSERT_TRUE(waitForPicture(session, lines, 120, DotForm::braille)) << line;
  }
  EXPECT_EQ(session.row(2), " Re-enter or enter X to exit.");

  // The message takes the report's place, and the picture goes with it.
  const std::vector<std::string> unanswered(5, "");
  lines.insert(lines.end(), unanswered.begin(), unanswered.end());
  typeLines(session, unanswered);
  ASSERT_TRUE(waitForView(session, expectedView(lines), std::string(30, '\n'), 120));
  EXPECT_EQ(session.row(1), "  Insufficient number of arguments specified!");
}

TEST(TerminalDrawing, FollowsTheTerminalsWidth) {
  TmuxSession session({SOLVANCE_EXECUTABLE}, wide());
  ASSERT_TRUE(waitUntilReady(session));
  const std::vector<std::string> lines = {"3", "4", "5"};
  typeLines(session, lines);
  ASSERT_TRUE(waitForPicture(session, lines, 120, DotForm::braille));

  // One column short of room: the columns beside the grid are cleared.
  session.resize(99, 30);
  ASSERT_TRUE(waitForView(session, expectedView(lines), std::string(30, '\n'), 99));
  session.resize(80, 30);
  ASSERT_TRUE(waitForView(session, expectedView(lines)));
  // Widened again, the picture comes back, and at a larger size grows with it.
  session.resize(120, 30);
  ASSERT_TRUE(waitForPicture(session, lines, 120, DotForm::braille));
  session.resize(140, 40);
  ASSERT_TRUE(waitForPicture(session, lines, 140, DotForm::braille, 40));

  // Still typing on the same terminal.
  session.typeLine("x");
  EXPECT_TRUE(endsRestoringTheTerminal(session, 0, gridRows(lines, 4, 10)));
}

TEST(TerminalDrawing, DrawsInAsciiWhereBrailleCannotShow) {
  struct Terminal {
    const char* name;
    const char* term;
    const char* lang;
  };
  const Terminal terminals[] = {
      {"the Linux console", "linux", "C.UTF-8"},
      {"no UTF-8 locale", "xterm-256color", "C"},
  };
  for (const Terminal& terminal : terminals) {
    SCOPED_TRACE(terminal.name);
    TmuxSession::Options options = wide();
    options.term = terminal.term;
    options.environment["LANG"] = terminal.lang;
    TmuxSession session({SOLVANCE_EXECUTABLE}, options);
    // The Linux console has no title to wait for.
    ASSERT_TRUE(session.waitForText("  Side AB (feet, inches) =")) << session.screen();
    typeLines(session, {"3", "4", "5"});
    ASSERT_TRUE(waitForPicture(session, {"3", "4", "5"}, 120, DotForm::ascii));
  }
}

}  // namespace
}  // namespace solvance::e2e
