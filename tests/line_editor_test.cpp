/*
 * Checks the editing of one input line: cursor movement, deletion, the width limit, the ways a
 * line ends, and the recall of earlier lines. Most tests play a script of characters and named
 * keys through type() and look at the text, cursor and outcome it leaves. The last one compares a
 * line typed into a text grid with the same line read by the grid from its own script.
 */
#include "app/core/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/key_script.h"

namespace solvance {
namespace {

using namespace keys;
using S = std::u32string;

// The cursor counts cells from 0 at the start of the line, so after plain typing it equals the
// length of the text.
struct EditCase {
  const char* name;
  std::u32string script;
  std::string text;
  std::size_t cursor;
};

TEST(LineEditor, EditsWithinTheTypedLine) {
  // Scripts are joined from pieces because a hex escape takes in every hex digit that follows:
  // \x01 directly before a 1 would become one character, \x011. As a trace, 12x6 with one left
  // puts the cursor at 3, and backspace then removes the x and leaves 126 with the cursor at 2.
  const EditCase cases[] = {
      {"typing appends", U"12,6", "12,6", 4},
      {"insert in the middle", S(U"126") + left + U",", "12,6", 3},
      {"backspace before the cursor", S(U"12x6") + left + backspace, "126", 2},
      {"delete at the cursor", S(U"12x6") + left + left + del, "126", 2},
      {"backspace at column one does nothing", S(U"12") + home + backspace, "12", 0},
      {"delete at the end does nothing", S(U"12") + del, "12", 2},
      {"left stops at the start", S(U"1") + left + left + left + U"0", "01", 1},
      {"right stops at the end", S(U"1") + right + right + U"2", "12", 2},
      {"home and end", S(U"23") + home + U"1" + end + U"4", "1234", 4},
      {"Ctrl-A and Ctrl-E", S(U"23\x01") + U"1\x05" + U"4", "1234", 4},
      {"DEL and Ctrl-H erase backwards", U"123\x7f\x08", "1", 1},
      {"Ctrl-U removes the text before the cursor", S(U"12,6") + left + left + U"\x15", ",6", 0},
      {"Ctrl-K removes the rest", S(U"12,6") + left + left + U"\x0b", "12", 2},
      {"Ctrl-D in a line deletes forward", S(U"12") + home + U"\x04", "2", 0},
      {"tab and other controls are ignored", U"1\t2\x07\x1c", "12", 2},
      {"degree mark typed as UTF-8 text", U"30\u00ba", "30\xba", 3},
      {"a character outside the code page", U"5\u4e00", "5?", 2},
      {"C1 controls are ignored", U"5\u0085\u009b6", "56", 2},
      {"F1, F2 and other keys leave the line alone", S(U"1") + f1 + f2 + other + U"2", "12", 2},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Typed typed = type(c.script);
    EXPECT_EQ(typed.text, c.text);
    EXPECT_EQ(typed.cursor, c.cursor);
    // No script here holds Enter, and the one with Ctrl-D has text in the line, so the edit must
    // still be open.
    EXPECT_EQ(typed.outcome, EditOutcome::editing);
  }
}

TEST(LineEditor, StopsTypingAtTheEdgeOfTheField) {
  // A full field drops further characters instead of overwriting or scrolling. With width 4,
  // erasing the 4 of 1234 makes room for the 5, and the 6 is dropped again.
  EXPECT_EQ(type(U"123456", 4).text, "1234");
  // inserting in the middle of a full field changes nothing either
  EXPECT_EQ(type(S(U"1234") + home + U"0", 4).text, "1234");
  // after a deletion there is room again
  EXPECT_EQ(type(S(U"1234") + backspace + U"56", 4).text, "1235");
  EXPECT_EQ(type(U"7", 1).text, "7");
}

TEST(LineEditor, EndsWithEnterOrEndOfInput) {
  struct EndCase {
    const char* name;
    std::u32string script;
    EditOutcome outcome;
    std::string text;
  };
  // The first Enter ends the edit, so the 99 behind it does not reach this line. Ctrl-D means end
  // of input only while the line is empty, which it is again once the 1 has been erased; otherwise
  // it deletes forward.
  const EndCase cases[] = {
      {"Enter as newline", U"12\n99", EditOutcome::submitted, "12"},
      {"Enter as carriage return", U"12\r", EditOutcome::submitted, "12"},
      {"Enter as a named key", S(U"x") + enter, EditOutcome::submitted, "x"},
      {"Enter alone", U"\n", EditOutcome::submitted, ""},
      {"Ctrl-D on an empty line", U"\x04", EditOutcome::endOfInput, ""},
      {"Ctrl-D after erasing everything", U"1\x7f\x04", EditOutcome::endOfInput, ""},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Typed typed = type(c.script);
    EXPECT_EQ(typed.outcome, c.outcome);
    EXPECT_EQ(typed.text, c.text);
  }
}

TEST(LineEditor, RecallsEarlierLinesWithUpAndDown) {
  // The oldest line comes first, so Up walks from the back of the list towards the front. The text
  // typed before the first Up is kept as a draft below the latest line, and a recalled line puts
  // the cursor at its end.
  const std::vector<std::string> history = {"3", "4,6", "123456789"};
  const EditCase cases[] = {
      {"up shows the latest line", S() + up, "123456789", 9},
      {"up twice", S() + up + up, "4,6", 3},
      {"up stops at the oldest", S() + up + up + up + up + up, "3", 1},
      {"down returns to what was being typed", S(U"7") + up + up + down + down, "7", 1},
      {"down below the draft does nothing", S(U"7") + down, "7", 1},
      {"a recalled line can be edited", S() + up + up + backspace + U"9", "4,9", 3},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Width 20 shows the three lines whole. In the narrower field of 5 below, 123456789 is cut to
    // 12345, which leaves no room for the x.
    const Typed typed = type(c.script, 20, history);
    EXPECT_EQ(typed.text, c.text);
    EXPECT_EQ(typed.cursor, c.cursor);
  }
  // a line typed in a wider field is cut to this one
  EXPECT_EQ(type(S() + up + U"x", 5, history).text, "12345");
}

TEST(RememberLine, SkipsEmptyLinesAndRepeats) {
  std::vector<std::string> history;
  // A line is skipped only if it equals the one remembered just before it. The second 3 follows a
  // 3 and is dropped, while the last one follows a 4 and is kept.
  for (const char* line : {"3", "", "3", "4", "3"}) {
    rememberLine(history, line);
  }
  EXPECT_EQ(history, (std::vector<std::string>{"3", "4", "3"}));
}

TEST(TypingField, EndsAtTheRegionEdgeAndLeavesTheGridAsItsOwnReadLineDoes) {
  // The region spans columns 11 to 40. The label written below takes eight cells, 11 to 18, which
  // leaves 22 for typing, and the line of 22 sevens fills them exactly.
  const TextRegion region{3, 11, 6, 40};
  for (const std::string& line : std::vector<std::string>{"12, 5", "", std::string(22, '7')}) {
    SCOPED_TRACE(line);
    TextGrid typed;
    TextGrid scripted({line});
    // Both grids need the same region and label before the line goes in, since the field starts
    // where the label left the cursor.
    for (TextGrid* grid : {&typed, &scripted}) {
      grid->setTextRegion(region);
      grid->writeText(" Side = ");
    }
    EXPECT_EQ(fieldWidthAt(typed), 22u) << "columns 19 to 40";

    std::vector<std::string> history;
    enterLine(typed, history, line);
    scripted.readLine();
    // A line as wide as the field leaves its wrap pending, as the grid's own does.
    typed.writeText("next");
    // Writing more text after the line makes a difference in cursor position or pending wrap
    // visible as different cells, which comparing the screens right after the line could miss.
    scripted.writeText("next");
    EXPECT_EQ(typed.screen(1, 8), scripted.screen(1, 8));
    EXPECT_EQ(history, line.empty() ? std::vector<std::string>{} : std::vector<std::string>{line});
  }
}

}  // namespace
}  // namespace solvance
