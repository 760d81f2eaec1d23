#include "app/core/accessible_text.h"

#include <gtest/gtest.h>

#include <string>

#include "app/window/text_grid.h"

namespace solvance {
namespace {

TEST(AccessibleText, HoldsTheRowsUpToTheLastThatShowsAnythingWithTheCaretInTheField) {
  TextGrid grid;
  grid.setTextPosition({1, 1});
  grid.writeLine("  Specify at least one side!");
  grid.setTextPosition({4, 1});
  grid.writeText(" Triangle ABC");
  grid.setTextPosition({5, 1});
  grid.writeText("  Side AB (feet, inches) = ");
  // Typed "12,6", the cursor after "12".
  const WindowPicture typing = pictureOfGrid(grid, TypingField{{5, 28}, "12,6", 2});
  const AccessibleText text = accessibleText(typing);
  EXPECT_EQ(text.cells,
            "  Specify at least one side!\n\n\n Triangle ABC\n  Side AB (feet, inches) = 12,6");
  EXPECT_EQ(text.caret, static_cast<int>(text.cells.size()) - 2);
  EXPECT_EQ(text.prompt, "Side AB (feet, inches)");

  // An empty field keeps the prompt's last blank, where the caret stands,
  // even on a row below everything else.
  const WindowPicture empty = pictureOfGrid(grid, TypingField{{7, 3}, "", 0});
  const AccessibleText below = accessibleText(empty);
  EXPECT_TRUE(below.cells.ends_with("inches) =\n\n  ")) << below.cells;
  EXPECT_EQ(below.caret, static_cast<int>(below.cells.size()));

  // While the dialogue works, there is no caret.
  const AccessibleText working = accessibleText(pictureOfGrid(grid, std::nullopt));
  EXPECT_EQ(working.caret, -1);
  EXPECT_EQ(working.prompt, "");
  EXPECT_TRUE(working.cells.ends_with("(feet, inches) =")) << working.cells;
  EXPECT_EQ(accessibleText(pictureOfGrid(TextGrid(), std::nullopt)).cells, "");
}

TEST(TextUnitAt, GivesTheCharacterWordOrLineHoldingAnOffset) {
  const std::string cells = "  Side AB =  3'\n\n Area";
  struct Case {
    int offset;
    TextUnit unit;
    TextSpan span;
  };
  const Case cases[] = {
      {3, TextUnit::character, {3, 4}},
      {99, TextUnit::character, {21, 22}},  // beyond the end: the last one
      {0, TextUnit::word, {0, 2}},          // blanks at a line's start are a piece of their own
      {2, TextUnit::word, {2, 7}},          // "Side " with its blank
      {6, TextUnit::word, {2, 7}},
      {10, TextUnit::word, {10, 13}},  // "=  "
      {14, TextUnit::word, {13, 16}},  // "3'" and the line break
      {16, TextUnit::word, {16, 17}},  // an empty line
      {17, TextUnit::word, {17, 18}},
      {18, TextUnit::word, {18, 22}},
      {-5, TextUnit::line, {0, 16}},
      {15, TextUnit::line, {0, 16}},  // the line break ends its line
      {16, TextUnit::line, {16, 17}},
      {20, TextUnit::line, {17, 22}},
      {7, TextUnit::whole, {0, 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.offset << " unit " << static_cast<int>(c.unit));
    EXPECT_EQ(textUnitAt(cells, c.offset, c.unit), c.span);
  }
  EXPECT_EQ(textUnitAt("", 0, TextUnit::line), TextSpan{});
}

}  // namespace
}  // namespace solvance
