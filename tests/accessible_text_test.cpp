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

}  // namespace
}  // namespace solvance
