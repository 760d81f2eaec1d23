/*
 * Checks two translations into editing commands. Typed or pasted Unicode text becomes a list of
 * key presses, where characters turn into single code-page cells, line breaks into Enter, and
 * control characters vanish. Inch denominators become menu commands, and those commands are turned
 * back into their denominators.
 */
#include "app/core/keys.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace solvance {
namespace {

constexpr KeyPress enter{EditAction::enter};
// The argument is a code-page byte and not a Unicode character: U+00BA is expected as 0xBA, and
// what the page lacks as a question mark.
constexpr KeyPress cell(char c) { return {EditAction::insert, c}; }

TEST(KeyPressesForTypedText, TypesEachCharacterWithLineBreaksAsEnter) {
  struct TextCase {
    const char* name;
    std::u32string text;
    std::vector<KeyPress> expected;
  };
  // Escape sequences are not parsed here. From ESC [ A only the ESC is dropped, so the bracket and
  // the letter arrive as typed characters.
  const TextCase cases[] = {
      {"typed characters", U"12,6", {cell('1'), cell('2'), cell(','), cell('6')}},
      {"a composed character", U"\u00ba", {cell('\xBA')}},
      {"outside the code page", U"\u4e00", {cell('?')}},
      {"a character beyond the BMP", U"\U0001F600", {cell('?')}},
      {"LF", U"3\n4", {cell('3'), enter, cell('4')}},
      {"CR", U"3\r4", {cell('3'), enter, cell('4')}},
      {"CR LF is one break", U"3\r\n4\r\n", {cell('3'), enter, cell('4'), enter}},
      {"LF CR is two", U"3\n\r4", {cell('3'), enter, enter, cell('4')}},
      {"empty lines are Enter alone", U"\n\n", {enter, enter}},
      {"tabs, escapes and other controls are dropped",
       U"1\t2\x1b[A\x04\x7f",
       {cell('1'), cell('2'), cell('['), cell('A')}},
      {"C1 controls are dropped", U"5\u0085\u009b6", {cell('5'), cell('6')}},
      {"nothing", U"", {}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(keyPressesForTypedText(c.text), c.expected);
  }
}

TEST(InchFractionCommand, NamesEachDenominatorOfTheMenuAndNoOther) {
  const std::pair<int, EditAction> cases[] = {
      {2, EditAction::inchHalves},
      {4, EditAction::inchQuarters},
      {8, EditAction::inchEighths},
      {16, EditAction::inchSixteenths},
      {32, EditAction::inchThirtySeconds},
      {64, EditAction::inchSixtyFourths},
      {1, EditAction::none},
      {3, EditAction::none},
      {128, EditAction::none},
      {0, EditAction::none},
  };
  for (const auto& [denominator, command] : cases) {
    SCOPED_TRACE(denominator);
    EXPECT_EQ(inchFractionCommand(denominator), command);
    // The way back is checked just for denominators that have a command, since none reads back as
    // 0 and could not return 1, 3 or 128.
    if (command != EditAction::none) {
      EXPECT_EQ(inchFractionOf(command), denominator);
    }
  }
  // Every other action asks for no fraction.
  for (const EditAction other : {EditAction::none, EditAction::insert, EditAction::resetZoom,
                                 EditAction::toggleDetails, EditAction::showAbout}) {
    EXPECT_EQ(inchFractionOf(other), 0);
  }
}

}  // namespace
}  // namespace solvance
