/*
 * Checks the conversion between the grid's one-byte cells and UTF-8 in both directions. What
 * cannot be shown or held becomes a question mark, and the last test sends single cells out and
 * back to show that the two directions agree.
 */
#include "app/window/windows1252.h"

#include <gtest/gtest.h>

#include <string>

namespace solvance {
namespace {

TEST(CellsToUtf8, ShowsWindows1252AsUtf8AndControlsAsQuestionMarks) {
  struct Case {
    std::string cells;
    std::string utf8;
  };
  // The last case gives its length of 10 because the text contains a NUL, where a plain literal
  // would end.
  const Case cases[] = {
      {"36\xBA, 52.19'", "36\xC2\xBA, 52.19'"},
      {"\x80 \x9F \xFF", "\xE2\x82\xAC \xC5\xB8 \xC3\xBF"},
      // ESC, BEL, NUL, DEL, a C1 control and an undefined byte never pass raw
      {std::string("a\x1b[2Jb\x07\0\x7F\x81", 10), "a?[2Jb????"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(cellsToUtf8(c.cells), c.utf8);
  }
}

TEST(Utf8ToCells, DecodesWhatWindows1252HoldsAndMarksTheRest) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string cells;
  };
  // Literals are split before a digit because a hex escape would otherwise take the digit in. The
  // number of marks matters: a cut but valid start gives one, while the overlong and surrogate
  // forms give one for each byte.
  const Case cases[] = {
      {"ascii", "12,6", "12,6"},
      {"degree mark", "\xC2\xBA", "\xBA"},
      {"euro sign", "\xE2\x82\xAC", "\x80"},
      {"outside the code page",
       "\xE2\x86\x92"
       "5",
       "?5"},
      {"emoji",
       "\xF0\x9F\x98\x80"
       "1",
       "?1"},
      {"stray Latin-1 byte does not swallow what follows",
       "1\xBA"
       "2",
       "1?2"},
      // one mark for a cut character, as the keyboard gives it
      {"cut sequence before a digit",
       "\xE2\x82"
       "5",
       "?5"},
      {"truncated sequence at the end", "7\xE2\x82", "7?"},
      {"overlong encoding", "\xC0\xAF", "??"},
      {"surrogate half", "\xED\xA0\x80", "???"},
      {"controls are kept for value entry to refuse", std::string("\t\0", 2),
       std::string("\t\0", 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(utf8ToCells(c.utf8), c.cells);
  }
}

TEST(Windows1252, EveryDefinedCellSurvivesTheRoundTrip) {
  for (int byte = 0; byte < 256; ++byte) {
    const char cell = static_cast<char>(byte);
    SCOPED_TRACE(byte);
    if (isControlCell(cell)) {
      continue;
    }
    // Cell 0x80, for example, becomes the three bytes of the euro sign and must come back as one
    // cell.
    std::string utf8;
    appendUtf8(utf8, codePointOfCell(cell));
    EXPECT_EQ(utf8ToCells(utf8), std::string(1, cell));
  }
}

}  // namespace
}  // namespace solvance
