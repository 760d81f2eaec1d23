/*
 * Pins down a 50-row by 80-column text screen held in memory. Rows and columns count from 1;
 * positions are relative to the current region, while the cursor and row contents use screen
 * coordinates, so the cases compare both views. Writing moves the position on, wraps at the
 * region's right edge and scrolls the region at its bottom. Input comes from lines handed to the
 * constructor, and a ProgramEnd exception carries the end of the program to the caller.
 */
#include "app/window/text_grid.h"

#include <gtest/gtest.h>

#include <string>

#include "app/window/program_end.h"
#include "tests/support/printers.h"

namespace solvance {
namespace {

TEST(TextGrid, StartsBlankAtTheTopLeft) {
  TextGrid grid;
  EXPECT_EQ(grid.row(1), std::string(80, ' '));
  EXPECT_EQ(grid.row(50), std::string(80, ' '));
  EXPECT_EQ(grid.getTextPosition(), (TextPosition{1, 1}));
  EXPECT_EQ(grid.region(), (TextRegion{1, 1, 50, 80}));
}

TEST(TextGrid, ClipsRegionsToTheGridAndHomesThePosition) {
  struct RegionCase {
    TextRegion asked;
    TextRegion expected;
  };
  const RegionCase cases[] = {
      {{4, 1, 20, 80}, {4, 1, 20, 80}},
      {{0, -3, 99, 200}, {1, 1, 50, 80}},
      {{60, 90, 70, 95}, {50, 80, 50, 80}},
      // an upside-down region collapses onto its top-left corner
      {{10, 10, 5, 5}, {10, 10, 10, 10}},
  };
  for (const RegionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "region " << c.asked.top << "," << c.asked.left << ","
                                    << c.asked.bottom << "," << c.asked.right);
    TextGrid grid;
    // Moved off the top left first: a new grid already stands at 1,1, so a region change that
    // failed to home the position would otherwise pass.
    grid.setTextPosition({7, 7});
    grid.setTextRegion(c.asked);
    EXPECT_EQ(grid.region(), c.expected);
    EXPECT_EQ(grid.getTextPosition(), (TextPosition{1, 1}));
    EXPECT_EQ(grid.cursor(), (TextPosition{c.expected.top, c.expected.left}));
  }
}

TEST(TextGrid, ClampsPositionsIntoTheRegion) {
  struct PositionCase {
    TextPosition asked;
    TextPosition relative;
    TextPosition absolute;
  };
  // The region is 17 rows high, so relative row 17 is screen row 4 + 17 - 1 = 20. Each coordinate
  // is clamped on its own: {1000, 3} keeps column 3.
  const PositionCase cases[] = {
      {{1, 1}, {1, 1}, {4, 1}},       {{0, -5}, {1, 1}, {4, 1}},     {{17, 80}, {17, 80}, {20, 80}},
      {{18, 81}, {17, 80}, {20, 80}}, {{1000, 3}, {17, 3}, {20, 3}},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "position " << c.asked.row << "," << c.asked.column);
    TextGrid grid;
    grid.setTextRegion({4, 1, 20, 80});
    grid.setTextPosition(c.asked);
    EXPECT_EQ(grid.getTextPosition(), c.relative);
    EXPECT_EQ(grid.cursor(), c.absolute);
  }
}

TEST(TextGrid, WriteTextChangesOnlyTheCellsWritten) {
  TextGrid grid;
  grid.writeText(std::string(80, '#'));
  grid.setTextPosition({1, 3});
  grid.writeText("ab");
  EXPECT_EQ(grid.row(1), "##ab" + std::string(76, '#'));
  EXPECT_EQ(grid.getTextPosition(), (TextPosition{1, 5}));
}

TEST(TextGrid, WriteLineEndsAtColumnOneOfTheNextRow) {
  TextGrid grid;
  grid.setTextPosition({19, 1});
  grid.writeLine("");
  grid.writeLine("heading");
  EXPECT_EQ(grid.getTextPosition(), (TextPosition{21, 1}));
  EXPECT_EQ(grid.screen(19, 21), "\nheading\n\n");
}

TEST(TextGrid, WrapsAtTheRegionsRightEdgeLikeATerminal) {
  TextGrid grid;
  grid.setTextRegion({2, 11, 5, 20});  // ten columns wide
  grid.writeText("0123456789ABC");
  EXPECT_EQ(grid.row(2).substr(10, 10), "0123456789");
  EXPECT_EQ(grid.row(3).substr(10, 3), "ABC");
  EXPECT_EQ(grid.getTextPosition(), (TextPosition{2, 4}));
  // A line exactly as wide as the region, then a line end: no empty row.
  grid.setTextPosition({3, 1});
  // The ten letters fill region row 3 and leave the wrap pending; the line end uses it up and
  // stops at row 4. Wrapping at once would have made the line end a second step, past the region's
  // last row.
  grid.writeLine("abcdefghij");
  EXPECT_EQ(grid.getTextPosition(), (TextPosition{4, 1}));
  grid.writeText("k");
  EXPECT_EQ(grid.row(5).substr(10, 1), "k");
}

TEST(TextGrid, FullWidthLineOnTheLastRowWaitsForTheNextCharacterBeforeScrolling) {
  TextGrid grid;
  grid.setTextPosition({50, 1});
  grid.writeText(std::string(80, 'z'));
  EXPECT_EQ(grid.row(50), std::string(80, 'z'));
  EXPECT_EQ(grid.getTextPosition(), (TextPosition{50, 80}));
  grid.writeText("!");
  EXPECT_EQ(grid.row(49), std::string(80, 'z'));
  EXPECT_EQ(grid.row(50).substr(0, 2), "! ");
}

TEST(TextGrid, LineEndOnTheLastRowScrollsTheRegionAlone) {
  TextGrid grid;
  for (int r = 1; r <= 6; ++r) {
    // Each row holds its own digit, so a cell out of place shows which row it came from.
    grid.setTextPosition({r, 1});
    grid.writeText(std::string(80, static_cast<char>('0' + r)));
  }
  // The x first lands on screen row 4, column 3. The scroll then lifts columns 3 to 5 by one row,
  // so row 2 takes 333, row 3 takes x44 and row 4 is left blank there.
  grid.setTextRegion({2, 3, 4, 5});
  grid.setTextPosition({3, 1});
  grid.writeLine("x");
  EXPECT_EQ(grid.getTextPosition(), (TextPosition{3, 1}));
  EXPECT_EQ(grid.row(1), std::string(80, '1'));
  EXPECT_EQ(grid.row(2), "22333" + std::string(75, '2'));
  EXPECT_EQ(grid.row(3), "33x44" + std::string(75, '3'));
  EXPECT_EQ(grid.row(4), "44   " + std::string(75, '4'));
  EXPECT_EQ(grid.row(5), std::string(80, '5'));
}

TEST(TextGrid, ClearScreenBlanksEverythingAndHomesInTheRegion) {
  TextGrid grid;
  grid.writeText("outside");
  grid.setTextRegion({4, 1, 20, 80});
  grid.writeText("inside");
  grid.clearScreen();
  EXPECT_EQ(grid.screen(1, 50), std::string(50, '\n'));
  EXPECT_EQ(grid.cursor(), (TextPosition{4, 1}));
}

TEST(TextGrid, ReadLineEchoesScriptedLinesAndEndsTheProgramWhenTheyRunOut) {
  TextGrid grid({"12,6", ""});
  grid.writeText("A = ");
  EXPECT_EQ(grid.readLine(), "12,6");
  EXPECT_EQ(grid.getTextPosition(), (TextPosition{2, 1}));
  // An empty scripted line is an answer like any other; the script counts as run out at the
  // following call.
  EXPECT_EQ(grid.readLine(), "");
  EXPECT_EQ(grid.screen(1, 3), "A = 12,6\n\n\n");
  try {
    grid.readLine();
    FAIL() << "an exhausted script must end the program";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
  }
}

TEST(TextGrid, EndProgramUnwindsWithStatusZero) {
  TextGrid grid;
  try {
    grid.endProgram();
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
    // Returning here keeps the FAIL below for an endProgram that comes back without throwing.
    return;
  }
  FAIL();
}

}  // namespace
}  // namespace solvance
