/*
 * Checks what a copy command takes from a picture of the window, and when a selection survives a
 * new picture. An absent details range means that the grid has the keyboard, so the grid's
 * selection counts; a present one makes the details text the source, whatever is selected in the
 * grid. In either place an empty selection stands for the whole text. Survival is tested by
 * changing one thing at a time in a copy of a base picture.
 */
#include "app/core/copied_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/window/text_grid.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

// A picture of a grid with a few rows written and two details lines.
WindowPicture pictureOf(const std::vector<std::string>& texts) {
  WindowPicture picture;
  picture.rows.assign(TextGrid::rowCount, std::string(TextGrid::columnCount, ' '));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    picture.rows[i].replace(0, texts[i].size(), texts[i]);
  }
  picture.outcome.detailsLines = {" Kind            = right, scalene",
                                  std::string(" Angle ") + degreeMark + " sum  =     180"};
  return picture;
}

// Details offsets count from 0 and leave out the end, with the third number giving the units of a
// line end. The first line has 33 characters, so the second starts at 34 with one unit and at 35
// with two; the same text therefore ends at 42 or at 43. The degree mark counts as one unit,
// though it takes two bytes in UTF-8.
TEST(CopiedText, TakesTheGridsSelectionOrTheDetailsPanelsWhereItHasTheKeyboard) {
  const WindowPicture picture = pictureOf({"", " Side AB =  3", " Side AC =  4"});
  const std::string kind = " Kind            = right, scalene";
  const std::string sum = " Angle \u00ba sum  =     180";
  struct Case {
    const char* name;
    CellSelection grid;
    std::optional<TextRange> details;
    std::string expected;
  };
  const Case cases[] = {
      {"the grid, nothing selected: the whole window",
       {},
       std::nullopt,
       "\n Side AB =  3\n Side AC =  4"},
      {"the grid's selection", CellSelection({2, 7}, {3, 8}), std::nullopt, "AB =  3\n Side AC"},
      {"the details, nothing selected: all of them", CellSelection({2, 7}, {3, 8}),
       TextRange{5, 5, 1}, kind + "\n" + sum},
      {"a word of the details", {}, TextRange{19, 24, 1}, "right"},
      {"selected from the end back", {}, TextRange{24, 19, 1}, "right"},
      {"across the line end, one unit", {}, TextRange{26, 42, 1}, "scalene\n Angle \u00ba"},
      {"across the line end, two units (\"\\r\\n\")",
       {},
       TextRange{26, 43, 2},
       "scalene\n Angle \u00ba"},
      {"a whole line with its line end", {}, TextRange{0, 35, 2}, kind + "\n"},
      {"beyond the end", {}, TextRange{43, 400, 1}, "sum  =     180"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(copiedText(picture, c.grid, c.details), c.expected);
  }
  EXPECT_EQ(detailsText(picture.details()), kind + "\n" + sum);
  WindowPicture afterMessage = picture;
  afterMessage.outcome.detailsLines.clear();
  // The grid still has text here, so the empty result shows that a copy from the details does not
  // fall back to it.
  EXPECT_EQ(copiedText(afterMessage, {}, TextRange{}), "") << "no details after a message";
}

TEST(SelectionOutlives, ALineTypedButNotAChangeOfTheGrid) {
  WindowPicture before = pictureOf({" Side AB (feet, inches) = "});
  before.field = TypingField{{1, 27}, "1", 1};
  // Index 26 is column 27, where the field starts, so the grid shows the same digit as the field's
  // text.
  before.rows[0][26] = '1';
  // Each call copies the base picture first, so no change carries over into another case.
  const auto after = [&](const std::function<void(WindowPicture&)>& change) {
    WindowPicture changed = before;
    change(changed);
    return changed;
  };
  struct Case {
    const char* name;
    WindowPicture after;
    bool outlives;
  };
  // A typed key changes the field's text and a cell inside the field, and the selection stays. A
  // change to a cell outside it, as on row 4, ends the selection, and so does a field that moves
  // or disappears, even with every cell unchanged.
  const Case cases[] = {
      {"the same picture", before, true},
      {"a key typed into the line", after([](WindowPicture& p) {
         p.field->text = "12";
         p.field->cursor = 2;
         p.rows[0][27] = '2';
       }),
       true},
      {"another row written", after([](WindowPicture& p) { p.rows[3][1] = 'S'; }), false},
      {"the line entered: no field", after([](WindowPicture& p) { p.field.reset(); }), false},
      {"the field moved to the next prompt", after([](WindowPicture& p) {
         p.field->at = {2, 27};
       }),
       false},
      {"only what the window shows around the grid", after([](WindowPicture& p) {
         p.statusLineShown = true;
         p.detailsShown = true;
         p.zoom = 1;
       }),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(selectionOutlives(before, c.after), c.outlives);
  }
}

}  // namespace
}  // namespace solvance
