/*
 * Checks the text left on a terminal after the dialogue has ended. Lines are played through the
 * dialogue, the rows of its last finished outcome are taken, and lastResultText turns them into
 * printable lines in UTF-8 or plain ASCII. The last test skips the dialogue and hands over rows
 * directly, to reach characters a normal pass does not show.
 */
#include "app/core/last_result.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/last_outcome.h"

namespace solvance {
namespace {

// The result a terminal prints once the dialogue has taken `lines` and the
// input has ended.
std::string resultAfter(const std::vector<std::string>& lines, bool utf8 = true) {
  const std::optional<ShownOutcome> outcome = lastOutcomeOf(lines);
  // With no finished pass there is no outcome, and the result is the empty string, as the row with
  // just 3 and 4 expects.
  return outcome ? lastResultText(outcome->rows, utf8) : std::string();
}

// The columns of a row show one value in several units: 0.6435011 radians are 36.8699 degrees, and
// 0.8699 of a degree times 60 gives the 52.19 minutes.
const std::string threeFourFive =
    " Side AB =       3',   0.00\"      3.0000\n"
    " Side AC =       4',   0.00\"      4.0000\n"
    " Side BC =       5',   0.00\"      5.0000\n"
    " Angle ACB =    36\xC2\xBA,  52.19'     36.8699       0.6435011 radians\n"
    " Angle ABC =    53\xC2\xBA,   7.81'     53.1301       0.9272952 radians\n"
    " Angle BAC =    90\xC2\xBA,   0.00'     90.0000       1.5707963 radians\n"
    " Area =          6 sq ft,   0.00 sq in         6.0000\n";

TEST(LastResultText, KeepsWhatTheLastFinishedPassShowed) {
  struct ResultCase {
    const char* name;
    std::vector<std::string> lines;
    std::string expected;
  };
  // The two triangles come from AB = 5, AC = 8 and ACB = 30 degrees, the empty line skipping BC.
  // BC is 8 cos 30 plus or minus the root of 25 - 16, so 6.9282 + 3 = 9.9282 or 6.9282 - 3 =
  // 3.9282. A message counts as a finished outcome and replaces an earlier report; a refused line
  // or an unfinished pass leaves that report standing.
  const ResultCase cases[] = {
      {"nothing finished yet", {"3", "4"}, ""},
      {"a report", {"3", "4", "5"}, threeFourFive},
      {"two triangles with OR between them",
       {"5", "8", "", "30"},
       " Side AB =       5',   0.00\"      5.0000\n"
       " Side AC =       8',   0.00\"      8.0000\n"
       " Side BC =       9',  11.14\"      9.9282\n"
       " Angle ACB =    30\xC2\xBA,   0.00'     30.0000       0.5235988 radians\n"
       " Angle ABC =    53\xC2\xBA,   7.81'     53.1301       0.9272952 radians\n"
       " Angle BAC =    96\xC2\xBA,  52.19'     96.8699       1.6906987 radians\n"
       " Area =         19 sq ft, 123.32 sq in        19.8564\n"
       "    OR\n"
       " Side AB =       5',   0.00\"      5.0000\n"
       " Side AC =       8',   0.00\"      8.0000\n"
       " Side BC =       3',  11.14\"      3.9282\n"
       " Angle ACB =    30\xC2\xBA,   0.00'     30.0000       0.5235988 radians\n"
       " Angle ABC =   126\xC2\xBA,  52.19'    126.8699       2.2142974 radians\n"
       " Angle BAC =    23\xC2\xBA,   7.81'     23.1301       0.4036964 radians\n"
       " Area =          7 sq ft, 123.32 sq in         7.8564\n"},
      {"a message", {"", "", ""}, "  Specify at least one side!\n"},
      {"a message after a report", {"3", "4", "5", "", "", ""}, "  Specify at least one side!\n"},
      // the refused line's notice overwrites rows 1 and 2 of the window
      {"a report, then a refused line", {"3", "4", "5", "abc", "1234567890"}, threeFourFive},
      {"a report, then a pass cut short", {"3", "4", "5", "7", ""}, threeFourFive},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(resultAfter(c.lines), c.expected);
  }
}

TEST(LastResultText, GivesAsciiAloneToATerminalWithoutUtf8) {
  const std::string text = resultAfter({"3", "4", "5"}, false);
  // The degree mark becomes one question mark, so it still takes one column and the figures after
  // it stay aligned.
  EXPECT_NE(text.find(" Angle ACB =    36?,  52.19'"), std::string::npos) << text;
  for (const char c : text) {
    // Where char is signed, a byte from 0x80 up would print as a negative number in the failure
    // message; the cast shows its value from 128 to 255.
    const auto byte = static_cast<unsigned char>(c);
    EXPECT_TRUE(c == '\n' || (byte >= 0x20 && byte < 0x7F)) << static_cast<int>(byte);
  }
}

TEST(LastResultText, ShowsControlCellsAsQuestionMarks) {
  // Rows that are empty or hold only blanks vanish, and blanks at the end of a row are cut, but
  // the two at its start stay. Both encodings give the same text because nothing here lies outside
  // ASCII.
  const std::vector<std::string> rows = {"", "  bell \x07 escape \x1b[2J end  ", "   "};
  EXPECT_EQ(lastResultText(rows, true), "  bell ? escape ?[2J end\n");
  EXPECT_EQ(lastResultText(rows, false), "  bell ? escape ?[2J end\n");
}

}  // namespace
}  // namespace solvance
