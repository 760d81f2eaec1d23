/*
 * Pins down where the triangle drawing stands beside the report, what is drawn there and in which
 * characters. The tests put terminal sizes and cursor rows through layoutView, compare the box
 * drawingBox gives with worked positions, and hold placeDrawing to that box and to the rows
 * drawTriangles makes for the same size. Separate tables cover the choice between braille and
 * ASCII and the pick of a character locale. Box rows and columns count from 0, grid rows from 1.
 */
#include "app/drawing/terminal_drawing.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/drawing/triangle_drawing.h"
#include "app/window/windows1252.h"
#include "solver/three_sides.h"
#include "tests/support/solver_values.h"

namespace solvance {

// GoogleTest prints a mismatched box through this operator. It stands outside the unnamed
// namespace so that lookup by argument type finds it from inside GoogleTest's templates.
std::ostream& operator<<(std::ostream& out, const DrawingBox& box) {
  return out << "rows " << box.top << "+" << box.rows << ", columns " << box.left << "+"
             << box.columns;
}

namespace {

ElementValues fromSides(double ab, double ac, double bc) { return solvedFromSides(ab, ac, bc); }

// The view of a terminal of `rows` by `columns` with the cursor on grid row
// `cursorRow`: 21 is the first prompt of a pass, 26 its last.
ViewLayout view(int rows, int columns, int cursorRow = 21, bool statusLine = false) {
  return layoutView(rows, columns, statusLine, cursorRow);
}

std::string utf8(const std::u32string& characters) {
  std::string text;
  for (const char32_t c : characters) {
    appendUtf8(text, c);
  }
  return text;
}

TEST(DrawingBox, StandsBesideTheReportRowsInView) {
  struct BoxCase {
    const char* name;
    int columns;
    ViewLayout view;
    std::optional<DrawingBox> expected;
  };
  // Of the columns past the grid's 80, one stays blank on each side of the box: 100 columns leave
  // 20, and so a box of 18 from column 81. The report takes grid rows 4 to 20, 17 in all. With 10
  // rows and the cursor on grid row 26, the eight rows below the two pinned ones show grid rows 19
  // to 26, so the box gets only 19 and 20.
  const BoxCase cases[] = {
      {"one column short", 99, view(30, 99), std::nullopt},
      {"the narrowest", 100, view(30, 100), DrawingBox{3, 81, 17, 18}},
      {"120 by 30", 120, view(30, 120), DrawingBox{3, 81, 17, 38}},
      {"taller than the grid", 140, view(60, 140), DrawingBox{3, 81, 17, 58}},
      // a short terminal follows the cursor; the report's rows move up with it
      {"24 rows, one row shifted", 120, view(24, 120, 25), DrawingBox{2, 81, 17, 38}},
      // grid row 4 is hidden behind the pinned message rows 1 and 2
      {"24 rows, two rows shifted", 120, view(24, 120, 26), DrawingBox{2, 81, 16, 38}},
      {"status line taking the last row", 120, view(24, 120, 24, true), DrawingBox{2, 81, 17, 38}},
      {"10 rows: the report's last two", 120, view(10, 120, 26), DrawingBox{2, 81, 2, 38}},
      {"5 rows: none of the report", 120, view(5, 120, 26), std::nullopt},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(drawingBox(c.columns, c.view, reportRegion), c.expected);
  }
}

TEST(PlacePicture, PutsTheDrawingOfItsBoxSizeInTheBox) {
  const std::vector<ElementValues> right = {fromSides(3, 4, 5)};
  // Both have AB 5, AC 8 and an angle ACB of 30 degrees: the height 8 sin 30 is 4, so BC is 8 cos
  // 30, about 6.928, plus or minus 3, the root of 25 - 16.
  const std::vector<ElementValues> pair = {fromSides(5, 8, 9.928203230275509),
                                           fromSides(5, 8, 3.928203230275509)};
  struct PlaceCase {
    const char* name;
    std::vector<ElementValues> triangles;
    DotForm form;
    int columns;
  };
  const PlaceCase cases[] = {
      {"one triangle in braille", right, DotForm::braille, 120},
      {"one triangle in ASCII", right, DotForm::ascii, 120},
      {"two triangles", pair, DotForm::braille, 140},
      {"the narrowest terminal", right, DotForm::ascii, 100},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<PlacedDrawing> placed =
        placeDrawing({c.triangles, c.form, reportRegion}, c.columns, view(30, c.columns));
    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ(placed->box, drawingBox(c.columns, view(30, c.columns), reportRegion));
    const std::vector<std::string> drawn =
        drawTriangles(c.triangles, placed->box.columns, placed->box.rows, c.form).value();
    ASSERT_EQ(placed->rows.size(), drawn.size());
    for (std::size_t row = 0; row < drawn.size(); ++row) {
      SCOPED_TRACE(row);
      // The placed rows hold one char32_t for each column, so size() counts columns; in UTF-8 a
      // braille character takes three bytes.
      EXPECT_EQ(placed->rows[row].size(), static_cast<std::size_t>(placed->box.columns));
      EXPECT_EQ(utf8(placed->rows[row]), drawn[row]);
    }
  }
}

TEST(PlacePicture, GivesNothingWithoutTrianglesOrRoom) {
  const std::vector<ElementValues> right = {fromSides(3, 4, 5)};
  EXPECT_FALSE(placeDrawing({{}, DotForm::braille, reportRegion}, 120, view(30, 120)));
  EXPECT_FALSE(placeDrawing({right, DotForm::braille, reportRegion}, 99, view(30, 99)));
  // Two rows of the report in view: too few for a drawing.
  EXPECT_FALSE(placeDrawing({right, DotForm::braille, reportRegion}, 120, view(10, 120, 26)));
  EXPECT_FALSE(placeDrawing({right, DotForm::ascii, reportRegion}, 120, view(10, 120, 26)));
}

TEST(PictureDotForm, DrawsBrailleOnlyWhereTheTerminalCanShowIt) {
  struct FormCase {
    bool terminalTakesUtf8;
    const char* term;
    const char* locale;
    DotForm expected;
  };
  // Braille needs all three to agree: a terminal that takes UTF-8, a TERM that is not one of the
  // consoles below, and a locale that names UTF-8 after its dot, in either spelling. An empty TERM
  // does not rule braille out.
  const FormCase cases[] = {
      {true, "xterm-256color", "C.UTF-8", DotForm::braille},
      {true, "tmux-256color", "en_US.utf8", DotForm::braille},
      {true, "xterm", "de_DE.UTF-8@euro", DotForm::braille},
      {true, "", "C.UTF-8", DotForm::braille},
      // consoles whose fonts lack braille
      {true, "linux", "C.UTF-8", DotForm::ascii},
      {true, "linux-16color", "C.UTF-8", DotForm::ascii},
      {true, "vt100", "C.UTF-8", DotForm::ascii},
      {true, "vt220", "en_US.UTF-8", DotForm::ascii},
      {true, "cons25", "C.UTF-8", DotForm::ascii},
      // the user chose no UTF-8 locale
      {true, "xterm-256color", "C", DotForm::ascii},
      {true, "xterm-256color", "POSIX", DotForm::ascii},
      {true, "xterm-256color", "en_US", DotForm::ascii},
      {true, "xterm-256color", "en_US.ISO-8859-1", DotForm::ascii},
      {true, "xterm-256color", "utf8", DotForm::ascii},
      // the terminal is sent ASCII alone
      {false, "xterm-256color", "C.UTF-8", DotForm::ascii},
  };
  for (const FormCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.terminalTakesUtf8 << " TERM=" << c.term << " locale " << c.locale);
    EXPECT_EQ(drawingDotForm(c.terminalTakesUtf8, c.term, c.locale), c.expected);
  }
}

// The arguments stand in order of precedence. A null pointer and an empty string both pass the
// choice on to the next, and C is the answer when none is left.
TEST(CharacterLocale, TakesTheFirstVariableSetAndNotEmpty) {
  EXPECT_EQ(characterLocale("C", "en_US.UTF-8", "de_DE.UTF-8"), "C");
  EXPECT_EQ(characterLocale("", "en_US.UTF-8", "de_DE.UTF-8"), "en_US.UTF-8");
  EXPECT_EQ(characterLocale(nullptr, nullptr, "de_DE.UTF-8"), "de_DE.UTF-8");
  EXPECT_EQ(characterLocale(nullptr, "", ""), "C");
  EXPECT_EQ(characterLocale(nullptr, nullptr, nullptr), "C");
}

}  // namespace
}  // namespace solvance
