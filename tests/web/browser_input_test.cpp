#include "app/web/browser_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace solvance {
namespace {

struct KeyCase {
  std::u32string_view name;
  KeyPress expected;
};

TEST(KeyForBrowserKey, NamesTheKeysTheLineEditorUses) {
  const KeyCase cases[] = {
      {U"ArrowUp", {EditAction::older}},
      {U"ArrowDown", {EditAction::newer}},
      {U"ArrowLeft", {EditAction::left}},
      {U"ArrowRight", {EditAction::right}},
      {U"Home", {EditAction::home}},
      {U"End", {EditAction::end}},
      {U"Backspace", {EditAction::backspace}},
      {U"Delete", {EditAction::deleteForward}},
      {U"Enter", {EditAction::enter}},
      {U"F1", {EditAction::showAbout}},
      {U"F2", {EditAction::toggleStatusLine}},
      // the readline controls, as Ctrl and a lower-case letter
      {U"Ctrl+a", {EditAction::home}},
      {U"Ctrl+e", {EditAction::end}},
      {U"Ctrl+b", {EditAction::left}},
      {U"Ctrl+f", {EditAction::right}},
      {U"Ctrl+d", {EditAction::deleteOrEndOfInput}},
      {U"Ctrl+k", {EditAction::killToEnd}},
      {U"Ctrl+u", {EditAction::killToStart}},
      {U"Ctrl+z", {EditAction::none}},  // a control character the line does not use
      // anything else asks nothing, and closes the About box like any key
      {U"Escape", {EditAction::none}},
      {U"Ctrl+A", {EditAction::none}},
      {U"Ctrl+", {EditAction::none}},
      {U"Ctrl+ab", {EditAction::none}},
      {U"a", {EditAction::none}},
      {U"", {EditAction::none}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
    EXPECT_EQ(keyForBrowserKey(c.name), c.expected);
  }
}

struct TextCase {
  const char* name;
  std::u32string_view text;
  std::vector<KeyPress> expected;
};

constexpr KeyPress enter{EditAction::enter};
constexpr KeyPress cell(char c) { return {EditAction::insert, c}; }

TEST(KeysForBrowserText, TypesEachCharacterWithLineBreaksAsEnter) {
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
      {"tabs and other controls are dropped",
       U"1\t2\x1b[A\x04\x7f",
       {cell('1'), cell('2'), cell('['), cell('A')}},
      {"C1 controls are dropped", U"5\u0085\u009b6", {cell('5'), cell('6')}},
      {"nothing", U"", {}},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(keysForBrowserText(c.text), c.expected);
  }
}

}  // namespace
}  // namespace solvance
