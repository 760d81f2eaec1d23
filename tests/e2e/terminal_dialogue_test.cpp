// The dialogue in a real terminal: what the user sees is what the in-memory
// window holds, in its colours, under the caption.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/coloured_screen.h"
#include "tests/e2e/expected_view.h"
#include "tests/e2e/tmux_session.h"

namespace solvance::e2e {
namespace {

// Drives the program in a tmux session and checks what the terminal shows. Each test starts a
// session, waits until it is ready, types answers, then waits for the screen to match the view
// expected for those same lines; direct checks of rows, cursor and colours come only after that
// wait, because the program draws while the test runs. The expected view takes every line typed so
// far, refused ones included, so both sides replay the same dialogue.
constexpr Colour yellow{Colour::Kind::indexed, 226};
constexpr Colour blue{Colour::Kind::indexed, 21};

TmuxSession::Options onTerminal(const std::string& term) {
  TmuxSession::Options options;
  options.term = term;
  return options;
}

void typeLines(TmuxSession& session, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    session.typeLine(line);
  }
}

// Every character of the grid's rows 1 to 27 in yellow on blue, blanks on blue.
void expectGridColours(const TmuxSession& session, const GridView& view) {
  const auto rows = colouredCells(session.screenWithAttributes());
  // A failed ASSERT leaves only this helper; the calling test goes on.
  ASSERT_GE(rows.size(), 27U);
  int characters = 0;
  for (std::size_t r = 0; r < 27; ++r) {
    for (std::size_t c = 0; c < rows[r].size(); ++c) {
      const ColouredCell& cell = rows[r][c];
      SCOPED_TRACE("row " + std::to_string(r + 1) + ", column " + std::to_string(c + 1) + " \"" +
                   cell.text + "\"");
      EXPECT_EQ(describe(cell.background), describe(blue));
      if (cell.text != " ") {
        EXPECT_EQ(describe(cell.foreground), describe(yellow));
        ++characters;
      }
    }
  }
  // No character of the grid may go unchecked because the capture lacked it.
  int expected = 0;
  for (const char c : view.screen) {
    // Counts characters, not bytes: UTF-8 continuation bytes have 10 as their top bits and are
    // skipped. For º, C2 counts and BA does not, giving one, as in the single captured cell. The
    // sum runs over the whole expected screen, so text expected below row 27 would fail the
    // comparison.
    expected += c != ' ' && c != '\n' && (c & 0xC0) != 0x80 ? 1 : 0;
  }
  EXPECT_EQ(characters, expected);
}

TEST(TerminalDialogue, ShowsASolvedTriangleAsTheGridHoldsIt) {
  for (const char* term : {"xterm-256color", "tmux-256color"}) {
    SCOPED_TRACE(term);
    TmuxSession session({SOLVANCE_EXECUTABLE}, onTerminal(term));
    ASSERT_TRUE(waitUntilReady(session));
    typeLines(session, {"3", "4", "5"});
    const GridView view = expectedView({"3", "4", "5"});
    ASSERT_TRUE(waitForView(session, view));

    // The same screen in the words of the dialogue.
    EXPECT_EQ(session.row(4), " Side AB =       3',   0.00\"      3.0000");
    // ACB lies opposite AB, so its sine is 3/5: 36.8699 degrees, and 0.8699 of a degree is 52.19
    // minutes.
    EXPECT_EQ(session.row(7),
              " Angle ACB =    36\xC2\xBA,  52.19'     36.8699       0.6435011 radians");
    EXPECT_EQ(session.row(10), " Area =          6 sq ft,   0.00 sq in         6.0000");
    EXPECT_EQ(session.row(19), "");
    EXPECT_EQ(session.row(20), " Triangle ABC has sides AB, AC, BC and angles ACB, ABC, BAC.");
    EXPECT_EQ(session.row(21), "  Side AB (feet, inches) =");
    // Row and column count from 1: the prompt fills 26 columns, one blank follows, and typing
    // starts in column 28.
    EXPECT_EQ(session.cursor(), std::make_pair(21, 28));
    EXPECT_TRUE(session.cursorVisible());

    expectGridColours(session, view);
    const auto rows = colouredCells(session.screenWithAttributes());
    ASSERT_GT(rows[6].size(), 18U);
    // Indexes count from 0 here, so this is row 7, column 19, just after the 18 cells ending in
    // 36. The two-byte sign must take one cell, which puts the comma at index 19.
    EXPECT_EQ(rows[6][18].text, "\xC2\xBA");  // one cell, U+00BA
    EXPECT_EQ(rows[6][18].foreground, yellow);
    EXPECT_EQ(rows[6][19].text, ",");

    EXPECT_EQ(session.title(), caption);
    // tmux gives 1 while the pane shows the alternate screen.
    EXPECT_EQ(session.paneFormat("#{alternate_on}"), "1");
    session.typeLine("x");
    // The report stays on the terminal's own screen.
    EXPECT_TRUE(endsRestoringTheTerminal(session, 0, gridRows({"3", "4", "5"}, 4, 10)));
  }
}

TEST(TerminalDialogue, LeavesTheColoursToTheTerminalUnderNoColor) {
  TmuxSession::Options options;
  options.environment["NO_COLOR"] = "1";
  TmuxSession session({SOLVANCE_EXECUTABLE}, options);
  ASSERT_TRUE(waitUntilReady(session));
  typeLines(session, {"3", "4", "5"});
  ASSERT_TRUE(waitForView(session, expectedView({"3", "4", "5"})));
  for (const auto& row : colouredCells(session.screenWithAttributes())) {
    for (const ColouredCell& cell : row) {
      EXPECT_EQ(describe(cell.foreground), "default") << cell.text;
      EXPECT_EQ(describe(cell.background), "default") << cell.text;
    }
  }
}

TEST(TerminalDialogue, RefusesAMalformedLineAndTakesTheNextOne) {
  TmuxSession session({SOLVANCE_EXECUTABLE});
  ASSERT_TRUE(waitUntilReady(session));
  typeLines(session, {"3", "abc"});
  ASSERT_TRUE(waitForView(session, expectedView({"3", "abc"})));
  EXPECT_EQ(session.row(1),
            " Format = NNN[.][NN][[,nn][.][nn]] - [..] terms and decimal point(s) optional.");
  EXPECT_EQ(session.row(2), " Re-enter or enter X to exit.");
  EXPECT_EQ(session.row(22), "  Side AC (feet, inches) =");  // the answer blanked
  EXPECT_EQ(session.cursor(), std::make_pair(22, 28));

  // Of a longer line only seventeen cells are blanked; the next line is typed
  // over the blanks, and what stood behind them stays.
  typeLines(session, {"1234567890123456789"});
  ASSERT_TRUE(waitForView(session, expectedView({"3", "abc", "1234567890123456789"})));
  // Typing began in column 28, so blanking seventeen cells clears columns 28 to 44 and leaves the
  // 18th and 19th characters, 8 and 9.
  EXPECT_EQ(session.row(22), "  Side AC (feet, inches) =                  89");
  EXPECT_EQ(session.cursor(), std::make_pair(22, 28));

  typeLines(session, {"4"});
  ASSERT_TRUE(waitForView(session, expectedView({"3", "abc", "1234567890123456789", "4"})));
  EXPECT_EQ(session.row(22), "  Side AC (feet, inches) = 4                89");
  EXPECT_EQ(session.row(23), "  Side BC (feet, inches) =");
  typeLines(session, {"5"});
  ASSERT_TRUE(waitForView(session, expectedView({"3", "abc", "1234567890123456789", "4", "5"})));
  // The refused lines count for nothing: 3, 4 and 5 still give the right angle opposite BC.
  EXPECT_EQ(session.row(9),
            " Angle BAC =    90\xC2\xBA,   0.00'     90.0000       1.5707963 radians");
}

TEST(TerminalDialogue, ShowsTwoTrianglesWithOrBetweenThem) {
  TmuxSession session({SOLVANCE_EXECUTABLE});
  ASSERT_TRUE(waitUntilReady(session));
  // The empty line leaves BC unknown, so 30 answers angle ACB. As 8 sin 30° = 4 is less than AB =
  // 5, and 5 is less than 8, two triangles fit: BC = 6.9282 + 3 or 6.9282 - 3.
  typeLines(session, {"5", "8", "", "30"});
  ASSERT_TRUE(waitForView(session, expectedView({"5", "8", "", "30"})));
  EXPECT_EQ(session.row(6), " Side BC =       9',  11.14\"      9.9282");
  EXPECT_EQ(session.row(11), "    OR");
  EXPECT_EQ(session.row(14), " Side BC =       3',  11.14\"      3.9282");
  // Half of 8 × 3.9282 × sin 30° is 7.8564, and 0.8564 sq ft × 144 is 123.32 sq in.
  EXPECT_EQ(session.row(18), " Area =          7 sq ft, 123.32 sq in         7.8564");
  EXPECT_EQ(session.row(21), "  Side AB (feet, inches) =");
}

}  // namespace
}  // namespace solvance::e2e
