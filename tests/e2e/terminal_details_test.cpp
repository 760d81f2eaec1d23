// The details of the solved triangles (F4): beside the grid in place of the
// drawing on a terminal wide enough, as a box over a narrower one that any
// key closes; never in the grid's columns.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/expected_view.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/last_outcome.h"

namespace solvance::e2e {
namespace {

constexpr int wideColumns = 140;

// What a terminal wideColumns wide shows right of the grid with the details
// shown, once the dialogue has taken `lines`: from column 81 on, a blank
// column, then the details from the top row down.
std::string expectedDetailsBeside(const std::vector<std::string>& lines) {
  const std::optional<ShownOutcome> outcome = lastOutcomeOf(lines);
  const std::vector<std::string> details =
      outcome ? outcome->detailsLines : std::vector<std::string>{};
  std::string screen;
  for (std::size_t row = 0; row < 30; ++row) {
    if (row < details.size()) {
      std::string line = " " + details[row];
      line.erase(line.find_last_not_of(' ') + 1);
      screen += line;
    }
    screen += '\n';
  }
  return screen;
}

void typeLines(TmuxSession& session, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    session.typeLine(line);
  }
}

TEST(TerminalDetails, F4SwitchesBetweenTheDrawingAndTheDetailsBesideTheGrid) {
  TmuxSession::Options options;
  options.columns = wideColumns;
  TmuxSession session({SOLVANCE_EXECUTABLE}, options);
  ASSERT_TRUE(waitUntilReady(session));
  // Asked for before any report, they show nothing.
  session.pressKeys({"F4"});
  ASSERT_TRUE(waitForView(session, expectedView({}), std::string(30, '\n'), wideColumns));

  std::vector<std::string> typed = {"3", "4", "5"};
  typeLines(session, typed);
  ASSERT_TRUE(waitForView(session, expectedView(typed), expectedDetailsBeside(typed), wideColumns));
  const std::string withDetails = session.screen();

  // F4 again brings the drawing back, and again the details.
  session.pressKeys({"F4"});
  ASSERT_TRUE(waitForView(session, expectedView(typed),
                          expectedBesideGrid(typed, wideColumns, DotForm::braille), wideColumns));
  session.pressKeys({"F4"});
  ASSERT_TRUE(session.waitUntil([&] { return session.screen() == withDetails; }));

  // Two triangles: each one's details, the sentence on how it was found
  // broken where it is wider than the room beside the grid. That makes 31
  // lines on 30 rows: the last row says so.
  const std::vector<std::string> pair = {"5", "8", "", "30"};
  typeLines(session, pair);
  typed.insert(typed.end(), pair.begin(), pair.end());
  ASSERT_TRUE(session.waitForText("the second of two"));
  EXPECT_EQ(screenColumns(session.screen(), 1, 80), expectedView(typed).screen);
  // Columns 81 on, a row a line.
  const std::string beside = screenColumns(session.screen(), 81, wideColumns);
  EXPECT_EQ(beside.substr(0, beside.find("Kind")),
            "  Found from two sides and an angle opposite one of them,\n"
            "   the first of two\n  ");
  EXPECT_NE(beside.find("\n\n  Found from two sides and an angle opposite one of them,\n"
                        "   the second of two\n  Kind"),
            std::string::npos)
      << beside;
  EXPECT_NE(beside.find("\n (2 more lines: F4 shows them all)\n"), std::string::npos) << beside;

  // F4 shows them all in a box that moves; the key that closes it is not
  // typed, and the drawing comes back.
  session.pressKeys({"F4"});
  ASSERT_TRUE(session.waitForText("Lines 1-24 of 29"));
  session.pressKeys({"PPage"});
  session.pressKeys({"NPage"});
  ASSERT_TRUE(session.waitForText("Lines 6-29 of 29"));
  EXPECT_NE(session.screen().find(" Circumradius    =       5',   0.00\"      5.0000"),
            std::string::npos);
  session.type("x");
  ASSERT_TRUE(waitForView(session, expectedView(typed),
                          expectedBesideGrid(typed, wideColumns, DotForm::braille), wideColumns));
  // While they do not fit beside the grid, F4 opens the box again.
  session.pressKeys({"F4"});
  ASSERT_TRUE(session.waitForText("Lines 1-24 of 29"));
  session.type("x");
  ASSERT_TRUE(waitForView(session, expectedView(typed),
                          expectedBesideGrid(typed, wideColumns, DotForm::braille), wideColumns));

  // A message takes the report's place, and the details go with it.
  const std::vector<std::string> noTriangle = {"1", "1", "5"};
  typeLines(session, noTriangle);
  typed.insert(typed.end(), noTriangle.begin(), noTriangle.end());
  ASSERT_TRUE(waitForView(session, expectedView(typed), std::string(30, '\n'), wideColumns));
}

TEST(TerminalDetails, OpenAsABoxOnANarrowerTerminalThatAnyKeyCloses) {
  for (const int columns : {80, 130}) {
    SCOPED_TRACE(columns);
    TmuxSession::Options options;
    options.columns = columns;
    TmuxSession session({SOLVANCE_EXECUTABLE}, options);
    ASSERT_TRUE(waitUntilReady(session));
    const std::vector<std::string> lines = {"3", "4", "5"};
    typeLines(session, lines);
    session.type("1");
    session.pressKeys({"F4"});
    ASSERT_TRUE(session.waitForText("Found from three sides"));
    const std::string screen = session.screen();
    EXPECT_NE(screen.find(" Kind            = right, scalene"), std::string::npos) << screen;
    EXPECT_NE(screen.find(" Circumradius    =       2',   6.00\"      2.5000"), std::string::npos)
        << screen;
    EXPECT_NE(screen.find("Press any key to return."), std::string::npos) << screen;

    // The key that closes it is not typed; the line goes on where it was.
    session.type("x");
    if (columns == 80) {
      ASSERT_TRUE(waitForView(session, expectedView(lines, "1")));
    } else {
      ASSERT_TRUE(waitForView(session, expectedView(lines, "1"),
                              expectedBesideGrid(lines, columns, DotForm::braille), columns));
    }
  }
}

}  // namespace
}  // namespace solvance::e2e
