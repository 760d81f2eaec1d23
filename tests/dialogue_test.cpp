/*
 * Runs whole sessions of the triangle dialogue from scripted input lines and compares what the
 * text grid shows at the end. A script goes into a TextGrid, runSession reads it and writes its
 * prompts and reports to the same grid, and rows 1 to 27 are read back. The expected screens are
 * literals that pass through the same conversion to cell text before the comparison. Separate
 * tests cover leaving with X and the window settings.
 */
#include "app/dialogue/dialogue.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/dialogue/session.h"
#include "app/window/text_grid.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

// Whole screens, rows 1 to 27, one raw line per row after the opening line
// break; written in UTF-8, so the degree mark reads as itself.
constexpr std::string_view threeSidesScreen = R"(



 Side AB =       3',   0.00"      3.0000
 Side AC =       4',   0.00"      4.0000
 Side BC =       5',   0.00"      5.0000
 Angle ACB =    36º,  52.19'     36.8699       0.6435011 radians
 Angle ABC =    53º,   7.81'     53.1301       0.9272952 radians
 Angle BAC =    90º,   0.00'     90.0000       1.5707963 radians
 Area =          6 sq ft,   0.00 sq in         6.0000









 Triangle ABC has sides AB, AC, BC and angles ACB, ABC, BAC.
  Side AB (feet, inches) =






)";

constexpr std::string_view noSideScreen = R"(
  Specify at least one side!


















 Triangle ABC has sides AB, AC, BC and angles ACB, ABC, BAC.
  Side AB (feet, inches) =






)";

constexpr std::string_view tooFewScreen = R"(
  Insufficient number of arguments specified!


















 Triangle ABC has sides AB, AC, BC and angles ACB, ABC, BAC.
  Side AB (feet, inches) =






)";

constexpr std::string_view noTriangleScreen = R"(
  No triangle possible for these values!


















 Triangle ABC has sides AB, AC, BC and angles ACB, ABC, BAC.
  Side AB (feet, inches) =






)";

// AB = 5 lies between 8 sin 30 = 4 and 8, so two triangles fit: BC is 6.9282 + 3 or 6.9282 - 3.
// The second report starts on row 12, below the OR, and still ends above the prompt on row 20.
constexpr std::string_view twoTrianglesScreen = R"(



 Side AB =       5',   0.00"      5.0000
 Side AC =       8',   0.00"      8.0000
 Side BC =       9',  11.14"      9.9282
 Angle ACB =    30º,   0.00'     30.0000       0.5235988 radians
 Angle ABC =    53º,   7.81'     53.1301       0.9272952 radians
 Angle BAC =    96º,  52.19'     96.8699       1.6906987 radians
 Area =         19 sq ft, 123.32 sq in        19.8564
    OR
 Side AB =       5',   0.00"      5.0000
 Side AC =       8',   0.00"      8.0000
 Side BC =       3',  11.14"      3.9282
 Angle ACB =    30º,   0.00'     30.0000       0.5235988 radians
 Angle ABC =   126º,  52.19'    126.8699       2.2142974 radians
 Angle BAC =    23º,   7.81'     23.1301       0.4036964 radians
 Area =          7 sq ft, 123.32 sq in         7.8564

 Triangle ABC has sides AB, AC, BC and angles ACB, ABC, BAC.
  Side AB (feet, inches) =






)";

// ABC exceeds 10 degrees by about 0.000084. Its supplement would leave just that much for BAC in
// the second triangle.
constexpr std::string_view secondRefusedScreen = R"(



 Side AB =       1',   0.00"      1.0000
 Side AC =       1',   0.00"      1.0000
 Side BC =       1',  11.64"      1.9696
 Angle ACB =    10º,   0.00'     10.0000       0.1745329 radians
 Angle ABC =    10º,   0.01'     10.0001       0.1745344 radians
 Angle BAC =   159º,  59.99'    159.9999       2.7925253 radians
 Area =          0 sq ft,  24.63 sq in         0.1710









 Triangle ABC has sides AB, AC, BC and angles ACB, ABC, BAC.
  Side AB (feet, inches) =






)";

// The refused text is gone from row 22 and the same question stands there again, while the 3
// accepted for AB stays on row 21.
constexpr std::string_view errorDisplayScreen = R"(
 Format = NNN[.][NN][[,nn][.][nn]] - [..] terms and decimal point(s) optional.
 Re-enter or enter X to exit.

















 Triangle ABC has sides AB, AC, BC and angles ACB, ABC, BAC.
  Side AB (feet, inches) = 3
  Side AC (feet, inches) =





)";

struct SessionResult {
  int status;
  std::string screen;  // rows 1 to 27 as the grid holds them
};

// The grid takes over the script, and the session must use up its lines. A leftover line is
// reported without stopping the test, so the screen is still returned and compared.
SessionResult runScript(std::vector<std::string> script) {
  TextGrid grid(std::move(script));
  const int status = runSession(grid);
  EXPECT_EQ(grid.linesLeft(), 0U) << "the session ended before its script did";
  return {status, grid.screen(1, 27)};
}

// The rows must begin with the line break that follows the opening of the raw literal; without
// dropping it every row would be compared one too low.
std::string expectedScreen(std::string_view utf8Rows) {
  return utf8ToCells(utf8Rows.substr(1));  // drops the line break after R"(
}

struct ScreenCase {
  const char* name;
  std::vector<std::string> script;  // the session ends when it runs out
  std::string_view screen;
};

TEST(RunDialogue, ShowsEachOutcomeAboveTheNextPass) {
  // The scripts show when a pass ends: three known values are enough, as in "5", "8", "", "30",
  // and three blank sides are refused without asking for angles. One side and one angle need all
  // six answers before the refusal.
  const ScreenCase cases[] = {
      {"three sides", {"3", "4", "5"}, threeSidesScreen},
      {"no side given", {"", "", ""}, noSideScreen},
      {"one side and one angle", {"3", "", "", "30", "", ""}, tooFewScreen},
      // a failed solve after a report clears it away
      {"sides that fit no triangle", {"3", "4", "5", "1", "2", "3"}, noTriangleScreen},
      {"two triangles", {"5", "8", "", "30"}, twoTrianglesScreen},
      // AC is 1 foot 0.0001 inch: the second triangle's angle at A is below
      // 0.0001 degree, so only the first, printed by the solver, remains
      {"second triangle refused", {"1", "1,.0001", "", "10"}, secondRefusedScreen},
      {"malformed line", {"3", "abc"}, errorDisplayScreen},
  };
  for (const ScreenCase& c : cases) {
    SCOPED_TRACE(c.name);
    const SessionResult result = runScript(c.script);
    // Running out of input also ends the session with status 0, just as X does.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.screen, expectedScreen(c.screen));
  }
}

TEST(RunDialogue, XEndsTheProgramWithStatusZero) {
  for (const char* exit : {"x", "X"}) {
    SCOPED_TRACE(exit);
    // The three sides complete one pass, so the exit letter answers the first question of the
    // next. The last "3" must stay unread.
    TextGrid grid({"3", "4", "5", exit, "3"});
    EXPECT_EQ(runSession(grid), 0);
    EXPECT_EQ(grid.linesLeft(), 1U);
    // The letter is echoed as typed, in either case. The row comes back without its trailing
    // blanks and with a line break.
    EXPECT_EQ(grid.screen(21, 21), std::string("  Side AB (feet, inches) = ") + exit + "\n");
  }
}

TEST(RunDialogue, ConfiguresTheWindowOnce) {
  // No input is needed: the window is set up even when the session finds no line to read.
  TextGrid grid;
  runSession(grid);
  const WindowSettings& settings = grid.settings();
  EXPECT_EQ(settings.caption, " Enter argument values (hit Enter if unknown, enter X to exit)");
  EXPECT_EQ(settings.statusWhileAwaitingInput, settings.caption);
  EXPECT_EQ(settings.aboutText, "SOLVANCE V1.4");
  EXPECT_FALSE(settings.statusLineShown);
}

}  // namespace
}  // namespace solvance
