#include "app/drawing/triangle_drawing.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "solver/case_selection.h"
#include "solver/three_sides.h"
#include "tests/support/solver_values.h"

namespace solvance {
namespace {

std::vector<ElementValues> fromSides(double ab, double ac, double bc) {
  return {solvedFromSides(ab, ac, bc)};
}

// AB 5, AC 8, ACB 30 degrees: the two triangles in the order printed.
std::vector<ElementValues> ambiguousPair() {
  return solvedTwoSidesAndAngle(sideAB, 5, sideAC, 8, angleACB, 30);
}

// A picture as one block: a row per line after the opening line break,
// each between two bars, so that no blank or backslash ends a line.
std::vector<std::string> rowsOf(std::string_view block) {
  std::vector<std::string> rows;
  block.remove_prefix(1);
  while (!block.empty()) {
    const std::size_t end = block.find('\n');
    rows.emplace_back(block.substr(1, end - 2));
    block.remove_prefix(end + 1);
  }
  return rows;
}

struct PictureCase {
  const char* name;
  std::vector<ElementValues> triangles;
  DotForm form;
  std::string_view picture;  // 16 x 6 cells, framed by bars
};

TEST(DrawTriangles, DrawsTheTrianglesWithTheirLabelsOnTheCells) {
  const PictureCase cases[] = {
      {"3 4 5 in braille", fromSides(3, 4, 5), DotForm::braille, R"(
|      A         |
|     ⡠⠢⣀        |
|   ⢀⠔⠁  ⠑⠤⡀     |
|  ⡠⠊      ⠈⠒⢄   |
|B⠴⠥⠤⠤⠤⠤⠤⠤⠤⠤⠤⠤⠭⠦C|
|                |
)"},
      {"3 4 5 in ASCII", fromSides(3, 4, 5), DotForm::ascii, R"(
|      A         |
|      /\        |
|    //  \\\     |
|  //       \\   |
|B/-----------\\C|
|                |
)"},
      // the swinging side of the second triangle dotted, from A down to B2
      {"ambiguous pair in braille", ambiguousPair(), DotForm::braille, R"(
|          A     |
|          ⡀     |
|      ⣀⠤⠒⠍⠈⢆    |
|  ⢀⡠⠔⠊ ⠠⠁   ⠱⡀  |
| C⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉  |
|      B2     B1 |
)"},
      {"ambiguous pair in ASCII", ambiguousPair(), DotForm::ascii, R"(
|          A     |
|         //     |
|      ///. \    |
|    // .    \   |
| C//---------\  |
|      B2     B1 |
)"},
      // lifted a dot off the base: two lines, and BC shorter than a cell
      {"needle 100 100 0.5 in ASCII", fromSides(100, 100, 0.5), DotForm::ascii, R"(
|                |
|              B |
|        ------| |
|A-------------|C|
|                |
|                |
)"},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto rows = drawTriangles(c.triangles, 16, 6, c.form);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(*rows, rowsOf(c.picture));
  }
}

TEST(DrawTriangles, NeedsRoomForTheSmallestPictureAndItsLabels) {
  struct SizeCase {
    const char* name;
    std::vector<ElementValues> triangles;
    DotForm form;
    int columns;
    int rows;
    bool drawn;
  };
  const std::vector<ElementValues> one = fromSides(3, 4, 5);
  const SizeCase cases[] = {
      {"braille, one triangle", one, DotForm::braille, 6, 3, true},
      {"braille, a column too few", one, DotForm::braille, 5, 3, false},
      {"braille, a row too few", one, DotForm::braille, 6, 2, false},
      {"braille, a pair", ambiguousPair(), DotForm::braille, 8, 3, true},
      {"braille, a pair, a column too few", ambiguousPair(), DotForm::braille, 7, 3, false},
      {"ASCII, one triangle", one, DotForm::ascii, 10, 6, true},
      {"ASCII, a column too few", one, DotForm::ascii, 9, 6, false},
      {"ASCII, a row too few", one, DotForm::ascii, 10, 5, false},
      {"ASCII, a pair", ambiguousPair(), DotForm::ascii, 12, 6, true},
      {"ASCII, a pair, a column too few", ambiguousPair(), DotForm::ascii, 11, 6, false},
      {"no cells", one, DotForm::braille, 0, 0, false},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto rows = drawTriangles(c.triangles, c.columns, c.rows, c.form);
    ASSERT_EQ(rows.has_value(), c.drawn);
    if (rows) {
      // every vertex label stands somewhere on the smallest picture
      std::string all;
      for (const std::string& row : *rows) {
        all += row;
      }
      for (const char* label : c.triangles.size() == 2 ? std::vector{"A", "B1", "B2", "C"}
                                                       : std::vector{"A", "B", "C"}) {
        EXPECT_NE(all.find(label), std::string::npos) << label;
      }
    }
  }
}

}  // namespace
}  // namespace solvance
