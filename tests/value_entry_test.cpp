/*
 * Checks how a typed line becomes a pair of numbers, both by decodeEntryLine alone and by
 * readValuePair on a scripted grid. The grid hands out its lines in order, the accepted pair lands
 * in the SolverState, and the screen shows whether the error notice was written. A refused line
 * makes readValuePair ask again, so a script needs a further line that ends the reading. A line
 * starting with x leaves by a ProgramEnd exception instead.
 */
#include "app/dialogue/value_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/window/program_end.h"
#include "app/window/text_grid.h"
#include "solver/solver_state.h"
#include "tests/support/printers.h"

namespace solvance {
namespace {

// Both notice lines are compared with the screen character by character, leading blank included.
constexpr std::string_view formatLine =
    " Format = NNN[.][NN][[,nn][.][nn]] - [..] terms and decimal point(s) optional.";
constexpr std::string_view reEnterLine = " Re-enter or enter X to exit.";

struct EntryCase {
  const char* name;
  std::string line;
  std::optional<EnteredPair> pair;  // nothing: the line gets the error display
};

// Every line runs through both decodeEntryLine and a whole readValuePair on a
// grid, whose script then offers "7,7": a refused line must show the format
// and leave the pair of the next, accepted, line.
TEST(ReadValuePair, AcceptsTheInputFormatAndRefusesEverythingElse) {
  // 4 characters and 16 blanks fill the 20 columns that are read, so the letters start in column
  // 21 and must not cause a refusal.
  const std::string pastColumn20 = "12,6" + std::string(16, ' ') + "abc";
  // Blanks are skipped wherever they stand, so "12 5" is 125. Up to five digits may precede the
  // comma and four may follow it, counted across the decimal point: "12345." and ".12345" pass,
  // "12345.6" does not. An absent part counts as 0.
  const EntryCase cases[] = {
      {"whole", "12", EnteredPair{12, 0}},
      {"with minor part", "12,6", EnteredPair{12, 6}},
      {"decimal", "12.5", EnteredPair{12.5, 0}},
      {"decimal with minor", "12.5,6", EnteredPair{12.5, 6}},
      {"decimal minor", "0,6.5", EnteredPair{0, 6.5}},
      {"minor only", ",6", EnteredPair{0, 6}},
      {"empty minor", "12,", EnteredPair{12, 0}},
      {"Enter alone", "", EnteredPair{0, 0}},
      {"only blanks", "     ", EnteredPair{0, 0}},
      {"zero", "0", EnteredPair{0, 0}},
      {"zero pair", "0,0", EnteredPair{0, 0}},
      {"lone point", ".", EnteredPair{0, 0}},
      {"lone comma", ",", EnteredPair{0, 0}},
      {"fraction only", ".5", EnteredPair{0.5, 0}},
      {"blank inside", "12 5", EnteredPair{125, 0}},
      {"blank inside minor", "1,2 3", EnteredPair{1, 23}},
      {"leading blank", " 12.5", EnteredPair{12.5, 0}},
      {"both decimal", "1.2,3.4", EnteredPair{1.2, 3.4}},
      {"largest", "99999,9999", EnteredPair{99999, 9999}},
      {"trailing point", "12345.", EnteredPair{12345, 0}},
      {"five fraction digits", ".12345", EnteredPair{0.12345, 0}},
      {"four minor fraction digits", "0,.0001", EnteredPair{0, 0.0001}},
      {"column 20 still counts", "1" + std::string(18, ' ') + "2", EnteredPair{12, 0}},
      {"column 21 is never read", "1" + std::string(19, ' ') + "5", EnteredPair{1, 0}},
      {"text behind column 20", pastColumn20, EnteredPair{12, 6}},
      // Lines beyond six-column fields: before and after the comma, always.
      {"minor behind column 7", "123.45,6", EnteredPair{123.45, 6}},
      {"comma in column 7", "1234.5,6", EnteredPair{1234.5, 6}},
      {"blanks before the comma", "12    ,6", EnteredPair{12, 6}},
      {"digits beyond column 6", "  12345", EnteredPair{12345, 0}},
      {"spread digits", "1 2 3 4 5", EnteredPair{12345, 0}},
      {"digit in column 7", "      5", EnteredPair{5, 0}},
      // Refused lines.
      {"six digits", "123456", std::nullopt},
      {"six digits with point", "12345.6", std::nullopt},
      {"five minor digits", "12,12345", std::nullopt},
      {"letters", "abc", std::nullopt},
      {"minus", "-5", std::nullopt},
      {"plus", "+5", std::nullopt},
      {"exponent", "1e2", std::nullopt},
      {"second comma", "1,2,3", std::nullopt},
      {"two points", "1.2.3", std::nullopt},
      {"adjacent points", "1..5", std::nullopt},
      {"two points in minor", "1,2.3.4", std::nullopt},
      {"x behind a blank", " x", std::nullopt},
      {"tab", "1\t2", std::nullopt},
      {"NUL",
       std::string("1\0"
                   "2",
                   3),
       std::nullopt},
      {"degree mark cell", "30\xBA", std::nullopt},
      {"no-break space cell",
       "1\xA0"
       "2",
       std::nullopt},
      {"unrepresentable cell", "?", std::nullopt},
      {"bad digit in column 20", std::string(19, ' ') + "a", std::nullopt},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<EnteredPair> decoded = decodeEntryLine(c.line);
    // Fatal, because decoded is dereferenced below whenever the case has a pair.
    ASSERT_EQ(decoded.has_value(), c.pair.has_value());

    TextGrid grid({c.line, "7,7"});
    grid.setTextPosition({21, 28});
    SolverState state;
    // No accepted line can give -1, since a minus sign is refused, so a pair left unwritten shows
    // up in the comparison.
    state.enteredPair = {-1, -1};
    readValuePair(state, grid);
    const EnteredPair expected = c.pair.value_or(EnteredPair{7, 7});
    // Compared exactly: the decoded decimals must be the same doubles as the literals in the
    // table.
    EXPECT_EQ(state.enteredPair.first, expected.first);
    EXPECT_EQ(state.enteredPair.second, expected.second);
    if (c.pair) {
      EXPECT_EQ(decoded->first, expected.first);
      EXPECT_EQ(decoded->second, expected.second);
      // The "7,7" is still waiting, so the first line was enough, and the empty top row shows that
      // no notice was written.
      EXPECT_EQ(grid.linesLeft(), 1U);
      EXPECT_EQ(grid.screen(1, 1), "\n");
    } else {
      EXPECT_EQ(grid.linesLeft(), 0U);
      EXPECT_EQ(grid.screen(1, 2),
                std::string(formatLine) + "\n" + std::string(reEnterLine) + "\n");
    }
  }
}

// What follows the x does not matter, but its column does: the table above has " x", which is
// refused like any other bad line.
TEST(ReadValuePair, XInColumnOneEndsTheProgramAtOnce) {
  for (const char* line : {"x", "X", "X12", "xyz", "x,5"}) {
    SCOPED_TRACE(line);
    TextGrid grid({line, "5"});
    grid.setTextPosition({21, 28});
    SolverState state;
    try {
      readValuePair(state, grid);
      // Reached only if no exception came, which would otherwise let the test pass without
      // checking the status.
      ADD_FAILURE() << "readValuePair returned";
    } catch (const ProgramEnd& end) {
      EXPECT_EQ(end.status, 0);
    }
    // The "5" must stay unread: the program ends on the x without asking again.
    EXPECT_EQ(grid.linesLeft(), 1U);
    EXPECT_EQ(grid.screen(1, 22), std::string(20, '\n') + std::string(27, ' ') + line + "\n\n");
  }
}

TEST(ReadValuePair, ErrorDisplayBlanksSeventeenCellsAndRetypesInPlace) {
  constexpr std::string_view prompt = "  Side AB (feet, inches) = ";
  // The first line has 24 characters. Its first 20 are digits, far over the limit of five, so it
  // is refused and "12" is read next.
  TextGrid grid({"123456789012345678901234", "12"});
  grid.setTextPosition({21, 1});
  // The prompt is 27 characters long and leaves the cursor in column 28, where the other tests
  // place it directly. Blanking 17 cells from there and typing "12" leaves 15 blanks before
  // "8901234", the refused line's characters 18 to 24.
  grid.writeText(prompt);
  SolverState state;
  readValuePair(state, grid);

  EXPECT_EQ(state.enteredPair.first, 12.0);
  EXPECT_EQ(state.enteredPair.second, 0.0);
  // Rows 1 and 2 keep the notice after the accepted line; of the refused
  // line, the cells behind the seventeenth are left standing; the prompt is
  // written once.
  EXPECT_EQ(grid.screen(1, 22), std::string(formatLine) + "\n" + std::string(reEnterLine) + "\n" +
                                    std::string(18, '\n') +
                                    "  Side AB (feet, inches) = 12               8901234\n"
                                    "\n");
  // After the accepted line the cursor stands at the start of the next row, ready for another
  // prompt.
  EXPECT_EQ(grid.getTextPosition(), (TextPosition{22, 1}));
}

}  // namespace
}  // namespace solvance
