// The details of the solved triangles (F4): beside the grid in place of the
// drawing on a terminal wide enough, as a box over a narrower one that any
// key closes; never in the grid's columns.

#include <gtest/gtest.h>

#include "app/window/windows1252.h"

#include <optional>
#include <string>
#include <vector>

#include "app/core/line_wrap.h"
#include "app/core/terminal_screen.h"
#include "app/core/window_picture.h"
#include "tests/e2e/expected_view.h"
#include "tests/e2e/tmux_session.h"
#include "tests/support/last_outcome.h"

namespace solvance::e2e {
namespace {

constexpr int wideColumns = 140;

// The details of the outcome once the dialogue has taken `lines`, with the
// working, as the terminal shows them.
std::vector<std::string> detailsOf(const std::vector<std::string>& lines) {
  const std::optional<ShownOutcome> outcome = lastOutcomeOf(lines, true);
  return outcome ? outcome->detailsLines : std::vector<std::string>{};
}

// What a terminal wideColumns wide and 30 rows high shows right of the grid
// with the details shown, once the dialogue has taken `lines`: from column
// 81 on, a blank column, then the details from the top row down, broken to
// the room there; when they take more rows, the last row says how many more
// there are.
std::string expectedDetailsBeside(const std::vector<std::string>& lines) {
  std::vector<std::string> details =
      wrappedLines(detailsOf(lines), static_cast<std::size_t>(detailsColumnsBeside(wideColumns)));
  if (details.size() > 30) {
    const std::size_t more = details.size() - 29;
    details.resize(29);
    details.push_back(std::string("(") + std::to_string(more) + " more lines: F4 shows them all)");
  }
  std::string screen;
  for (std::size_t row = 0; row < 30; ++row) {
    if (row < details.size()) {
      std::string line(1, ' ');
      line += details[row];
      line.erase(line.find_last_not_of(' ') + 1);
      screen += cellsToUtf8(line);
    }
    screen += '\n';
  }
  return screen;
}

// The box's line of keys with the first `room` of the details' lines shown,
// counted as the box breaks them.
std::string boxKeysLine(const std::vector<std::string>& lines, int first) {
  const int count = static_cast<int>(wrappedLines(detailsOf(lines), detailsBoxTextColumns).size());
  const int room = detailsBoxLinesShown(30);
  return "Lines " + std::to_string(first) + "-" + std::to_string(first + room - 1) + " of " +
         std::to_string(count);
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
  // The lengths for the trades follow the details, and the steps them: more
  // rows than the terminal has, as its last row says. F4 then shows them all
  // in a box that moves, headed by what it shows; the key that closes it is
  // not typed, and the drawing comes back.
  EXPECT_NE(withDetails.find(" In metres, and in inches to the nearest 1/16:"), std::string::npos);
  EXPECT_NE(withDetails.find(" more lines: F4 shows them all)"), std::string::npos);
  session.pressKeys({"F4"});
  ASSERT_TRUE(session.waitForText(boxKeysLine(typed, 1)));
  EXPECT_NE(session.screen().find(" The triangle's details and steps "), std::string::npos);
  session.pressKeys({"NPage"});
  ASSERT_TRUE(session.waitForText(boxKeysLine(typed, 25)));
  EXPECT_NE(session.screen().find(" Bisector of ACB =   1.285 m  4' 2 5/8\" (-0.029\")"),
            std::string::npos)
      << session.screen();
  session.pressKeys({"End"});
  ASSERT_TRUE(session.waitForText("all above: the triangle stands"));
  EXPECT_NE(session.screen().find("  7. The last check: every angle above 0.0001\u00ba"),
            std::string::npos)
      << session.screen();
  session.type("x");
  ASSERT_TRUE(waitForView(session, expectedView(typed),
                          expectedBesideGrid(typed, wideColumns, DotForm::braille), wideColumns));

  // Two triangles: each one's details, then the steps of both.
  const std::vector<std::string> pair = {"5", "8", "", "30"};
  typeLines(session, pair);
  typed.insert(typed.end(), pair.begin(), pair.end());
  session.pressKeys({"F4"});
  ASSERT_TRUE(session.waitForText(boxKeysLine(typed, 1)));
  EXPECT_NE(session.screen().find(" Both triangles' details and steps "), std::string::npos);
  session.pressKeys({"PPage"});
  session.pressKeys({"NPage"});
  ASSERT_TRUE(session.waitForText(boxKeysLine(typed, 25)));
  session.type("x");
  ASSERT_TRUE(waitForView(session, expectedView(typed),
                          expectedBesideGrid(typed, wideColumns, DotForm::braille), wideColumns));

  // A message takes the report's place, and why no triangle fits the details'.
  const std::vector<std::string> noTriangle = {"1", "1", "5"};
  typeLines(session, noTriangle);
  typed.insert(typed.end(), noTriangle.begin(), noTriangle.end());
  session.pressKeys({"F4"});
  ASSERT_TRUE(waitForView(session, expectedView(typed), expectedDetailsBeside(typed), wideColumns));
  EXPECT_NE(session.screen().find("  BC, 5' 0.00\", is not shorter than AB + AC"),
            std::string::npos)
      << session.screen();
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
    EXPECT_NE(screen.find(" The triangle's details and steps "), std::string::npos) << screen;
    EXPECT_NE(screen.find(": Up, Down, PgUp, PgDn for more; any other key returns."),
              std::string::npos)
        << screen;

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
