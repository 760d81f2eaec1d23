/*
 * Checks the sentences spoken for the outcome of a pass and for a refused line. A helper builds a
 * pass record from solved triangles or a message and returns its spoken text, which the tests
 * compare whole or by its start, its end and the marks it must not contain. Refusals are checked
 * directly from a prompt and a typed line.
 */
#include "app/core/spoken_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/solver_values.h"

namespace solvance {
namespace {

std::string spokenFor(const std::vector<ElementValues>& triangles, std::string_view message = "") {
  PassRecord pass;
  pass.triangles = triangles;
  pass.message = message;
  return spokenOutcome(pass);
}

TEST(SpokenOutcome, SaysEveryNumberOfTheReportWithItsUnitInWords) {
  EXPECT_EQ(spokenFor({solvedFromSides(3, 4, 5)}),
            "Side AB: 3 feet 0.00 inches, 3.0000 feet. "
            "Side AC: 4 feet 0.00 inches, 4.0000 feet. "
            "Side BC: 5 feet 0.00 inches, 5.0000 feet. "
            "Angle ACB: 36 degrees 52.19 minutes, 36.8699 degrees, 0.6435011 radians. "
            "Angle ABC: 53 degrees 7.81 minutes, 53.1301 degrees, 0.9272952 radians. "
            "Angle BAC: 90 degrees 0.00 minutes, 90.0000 degrees, 1.5707963 radians. "
            "Area: 6 square feet 0.00 square inches, 6.0000 square feet.");
}

TEST(SpokenOutcome, SaysOneWholeUnitInTheSingularAndAFieldThatOverflowsInWords) {
  // The singular goes with a whole number of exactly 1; 0 square feet and 1.0000 feet stay plural.
  // The area 0.4330 times 144 gives the 62.35 square inches.
  ElementValues triangle = solvedFromSides(1, 1, 1);
  const std::string one = spokenFor({triangle});
  EXPECT_TRUE(one.starts_with("Side AB: 1 foot 0.00 inches, 1.0000 feet. ")) << one;
  EXPECT_NE(one.find("Area: 0 square feet 62.35 square inches, 0.4330 square feet."),
            std::string::npos)
      << one;
  // Thirteen digits do not fit the feet field, which the report would fill with asterisks.
  triangle[sideAB] = 1e12;
  const std::string wide = spokenFor({triangle});
  EXPECT_TRUE(wide.starts_with("Side AB: too large to show in feet ")) << wide;
}

TEST(SpokenOutcome, NumbersTwoTrianglesAndSaysAMessageAsItStands) {
  const std::vector<ElementValues> two =
      solvedTwoSidesAndAngle(sideAB, 5.0, sideAC, 8.0, angleACB, 30.0);
  ASSERT_EQ(two.size(), 2u);
  const std::string both = spokenFor(two);
  EXPECT_TRUE(both.starts_with("Two triangles fit. First triangle: Side AB: 5 feet")) << both;
  const std::size_t second = both.find(" Second triangle: Side AB: 5 feet");
  ASSERT_NE(second, std::string::npos) << both;
  // The 18 characters skipped are " Second triangle: " with both its outer spaces; the rest must
  // read just as that triangle does alone.
  EXPECT_EQ(both.substr(second + 18), spokenFor({two[1]}));
  EXPECT_EQ(spokenFor({}, "  Specify at least one side!"), "Specify at least one side!");
}

TEST(SpokenOutcome, HasNoMarkThatAReaderSpeaksAsASymbol) {
  const std::string spoken =
      spokenFor(solvedTwoSidesAndAngle(sideAB, 5.0, sideAC, 8.0, angleACB, 30.0));
  // The degree sign is looked for both as its UTF-8 pair and as the single byte.
  for (const std::string_view mark : {"'", "\"", "\xC2\xBA", "\xBA", "-", "*"}) {
    SCOPED_TRACE(mark);
    EXPECT_EQ(spoken.find(mark), std::string::npos);
  }
}

TEST(SpokenRefusal, NamesTheLineAndThePromptAndSaysTheFormatInWords) {
  struct Case {
    std::string_view prompt;
    std::string line;
    std::string_view start;
  };
  // Blanks around the typed line go, as do the prompt's leading blanks and its equals sign. In the
  // last case two digits, the sign and 17 ones make the 20 cells. Its expected text is split after
  // the sign because a hex escape would take the following ones as further digits.
  const Case cases[] = {
      {"  Side AB (feet, inches) = ", "1,2,3",
       "1,2,3 was not accepted for Side AB (feet, inches). "},
      {"  Angle ACB (degrees , minutes) = ", "  9x ",
       "9x was not accepted for Angle ACB (degrees , minutes). "},
      // Only the first 20 cells count, and the degree sign is a character, not a byte.
      {"  Side AC (feet, inches) = ", "30\xBA" + std::string(30, '1'),
       "30\xC2\xBA"
       "11111111111111111 was not accepted for Side AC (feet, inches). "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string spoken = spokenRefusal(c.prompt, c.line);
    // Comparing the cut text shows both strings when the test fails.
    EXPECT_EQ(spoken.substr(0, c.start.size()), c.start);
    EXPECT_TRUE(spoken.ends_with("such as 12,6. Re-enter or enter X to exit.")) << spoken;
    EXPECT_EQ(spoken.find('['), std::string::npos);
  }
}

}  // namespace
}  // namespace solvance
