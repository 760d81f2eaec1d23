#include "app/web/browser_input.h"

#include <gtest/gtest.h>

#include <string>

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
      {U"F4", {EditAction::toggleDetails}},
      // anything else asks nothing, and closes the About box like any key;
      // the readline controls are the browser's keys on a page
      {U"Escape", {EditAction::none}},
      {U"Ctrl+a", {EditAction::none}},
      {U"Ctrl+d", {EditAction::none}},
      {U"a", {EditAction::none}},
      {U"", {EditAction::none}},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(std::string(c.name.begin(), c.name.end()));
    EXPECT_EQ(keyForBrowserKey(c.name), c.expected);
  }
}

}  // namespace
}  // namespace solvance
