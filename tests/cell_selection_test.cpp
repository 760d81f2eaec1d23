/*
 * Checks how a range of grid cells becomes plain text. A selection made from two positions is put
 * in reading order, then the text functions read its cells out of a padded grid, row by row,
 * dropping trailing blanks and joining rows with line ends. Positions count rows and columns from
 * 1, while the row strings are indexed from 0.
 */
#include "app/core/cell_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window/text_grid.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

// A grid with a few rows written, padded as the window holds them.
std::vector<std::string> rowsOf(const std::vector<std::string>& texts) {
  std::vector<std::string> rows(TextGrid::rowCount, std::string(TextGrid::columnCount, ' '));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Overwriting in place keeps the row at its full width, as long as the text is no longer than
    // the row.
    rows[i].replace(0, texts[i].size(), texts[i]);
  }
  return rows;
}

// The three empty rows put the first text on row 4, so position {4, 35} is the first digit of
// 3.0000.
const std::vector<std::string> report = rowsOf({
    "",
    "",
    "",
    " Side AB =       3',   0.00\"      3.0000",
    " Side AC =       4',   0.00\"      4.0000",
    std::string(" Angle ACB =    36") + degreeMark + ",  52.19'     36.8699",
});

TEST(CellSelection, RunsInReadingOrderFromEitherEnd) {
  const CellSelection forward({4, 10}, {6, 3});
  const CellSelection backward({6, 3}, {4, 10});
  // Both ends belong to the selection, and a row between them is selected over its whole width.
  for (const CellSelection& selection : {forward, backward}) {
    EXPECT_EQ(selection.first(), (TextPosition{4, 10}));
    EXPECT_EQ(selection.last(), (TextPosition{6, 3}));
    EXPECT_FALSE(selection.contains(4, 9));
    EXPECT_TRUE(selection.contains(4, 10));
    EXPECT_TRUE(selection.contains(4, 80));
    EXPECT_TRUE(selection.contains(5, 1));
    EXPECT_TRUE(selection.contains(6, 3));
    EXPECT_FALSE(selection.contains(6, 4));
    EXPECT_FALSE(selection.contains(3, 80));
  }
  EXPECT_TRUE(CellSelection().empty());
  EXPECT_FALSE(CellSelection().contains(1, 1));
}

TEST(SelectedText, TakesTheCellsRowByRowWithoutTrailingBlanks) {
  struct Case {
    const char* name;
    TextPosition from;
    TextPosition to;
    std::string expected;
  };
  // Only trailing blanks go: the leading blank of " Side" stays, and a blank row still adds its
  // line end.
  const Case cases[] = {
      {"one cell", {4, 2}, {4, 2}, "S"},
      {"part of a row", {4, 2}, {4, 8}, "Side AB"},
      {"past the text: no trailing blanks", {4, 35}, {4, 80}, "3.0000"},
      {"across rows", {4, 35}, {5, 10}, "3.0000\n Side AC ="},
      {"a blank row between", {2, 1}, {4, 5}, "\n\n Side"},
      {"the degree mark, in UTF-8", {6, 2}, {6, 19}, "Angle ACB =    36\u00ba"},
      {"only blanks", {1, 1}, {1, 80}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(selectedText(report, CellSelection(c.from, c.to)), c.expected);
  }
  EXPECT_EQ(selectedText(report, CellSelection()), "");
}

TEST(WholeWindowText, IsRowOneToTheLastRowWithText) {
  EXPECT_EQ(wholeWindowText(report),
            "\n\n\n Side AB =       3',   0.00\"      3.0000\n Side AC =       4',   0.00\"      "
            "4.0000\n Angle ACB =    36\u00ba,  52.19'     36.8699");
  EXPECT_EQ(wholeWindowText(rowsOf({})), "");
  // Cells that must not reach another program as controls are shown as '?'.
  EXPECT_EQ(wholeWindowText(rowsOf({"a\x1b"
                                    "b"})),
            "a?b");
}

}  // namespace
}  // namespace solvance
