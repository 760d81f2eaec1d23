#include "report/trade_lengths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace solvance {
namespace {

constexpr double inch = 1.0 / 12.0;

struct FractionCase {
  const char* why;
  double feet;
  int resolution;
  const char* text;
  const char* remainder;
};

TEST(InchFraction, RoundsToTheNearestMarkReducedAndCarried) {
  const FractionCase cases[] = {
      // exact fractions, reduced
      {"the issue's example", 12.0 + 6.1875 * inch, 16, "12' 6 3/16\"", ""},
      {"a half, not 8/16", 6.5 * inch, 16, "0' 6 1/2\"", ""},
      {"a whole inch", 1.0 + 3.0 * inch, 16, "1' 3\"", ""},
      {"zero", 0.0, 16, "0' 0\"", ""},
      {"negative zero", -0.0, 16, "0' 0\"", ""},
      // exactly halfway between two marks (1/128 foot is 3/32 inch): away
      // from zero, as the report's fields round
      {"3/32\" to sixteenths: up", 1.0 / 128.0, 16, "0' 0 1/8\"", " (-0.031\")"},
      {"9/32\" to sixteenths: up", 3.0 / 128.0, 16, "0' 0 5/16\"", " (-0.031\")"},
      {"3/4\" to halves: up, into the inch", 1.0 / 16.0, 2, "0' 1\"", " (-0.250\")"},
      {"negative halfway: away from zero", -1.0 / 128.0, 16, "-0' 0 1/8\"", " (+0.031\")"},
      // a hair either side of a halfway point goes to the nearer mark
      {"just below 3/32\"", std::nextafter(1.0 / 128.0, 0.0), 16, "0' 0 1/16\"", " (+0.031\")"},
      {"just above 3/32\"", std::nextafter(1.0 / 128.0, 1.0), 16, "0' 0 1/8\"", " (-0.031\")"},
      // 1/32 inch is no binary fraction of a foot: the double stored for
      // it lies below the halfway point, and the rounding sees that
      {"1/32\" as a double", 1.0 / 32.0 * inch, 16, "0' 0\"", " (+0.031\")"},
      // rounding carries into the inches and the feet
      {"11 63/64\" to sixteenths", 11.984375 * inch, 16, "1' 0\"", " (-0.016\")"},
      {"2 63/64\" to sixteenths", 2.984375 * inch, 16, "0' 3\"", " (-0.016\")"},
      {"a hair below 5'", 4.999999999999999, 16, "5' 0\"", ""},
      // every resolution, on 7.3 inches
      {"halves", 7.3 * inch, 2, "0' 7 1/2\"", " (-0.200\")"},
      {"quarters", 7.3 * inch, 4, "0' 7 1/4\"", " (+0.050\")"},
      {"eighths", 7.3 * inch, 8, "0' 7 1/4\"", " (+0.050\")"},
      {"sixteenths", 7.3 * inch, 16, "0' 7 5/16\"", " (-0.013\")"},
      {"thirty-seconds", 7.3 * inch, 32, "0' 7 5/16\"", " (-0.013\")"},
      {"sixty-fourths", 7.3 * inch, 64, "0' 7 19/64\"", " (+0.003\")"},
      {"no resolution asked for: sixteenths", 7.3 * inch, 12, "0' 7 5/16\"", " (-0.013\")"},
      // lengths that do not fit the report's eight digits of whole feet
      {"the longest that fits", 99999999.0, 16, "99999999' 0\"", ""},
      {"too long", 1e8, 16, "********", ""},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), 16, "********", ""},
      {"infinite", -std::numeric_limits<double>::infinity(), 16, "********", ""},
  };
  for (const FractionCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.why << ": " << c.feet << " ft to 1/" << c.resolution);
    const InchFraction fraction = inchFraction(c.feet, c.resolution);
    EXPECT_EQ(inchFractionText(fraction), c.text);
    EXPECT_EQ(remainderText(fraction), c.remainder);
    if (fraction.fits) {
      // What is shown and what is left make the length again.
      const double shown = (static_cast<double>(fraction.feet) * 12.0 + fraction.inches +
                            static_cast<double>(fraction.numerator) / fraction.denominator) *
                           (fraction.negative ? -1.0 : 1.0);
      EXPECT_NEAR(shown + fraction.remainderInches, c.feet * 12.0, 1e-9);
    }
  }
}

TEST(InchFraction, TakesOnlyPowersOfTwoFromHalvesToSixtyFourths) {
  for (int denominator = -1; denominator <= 130; ++denominator) {
    SCOPED_TRACE(denominator);
    const bool asked = denominator == 2 || denominator == 4 || denominator == 8 ||
                       denominator == 16 || denominator == 32 || denominator == 64;
    EXPECT_EQ(isInchFraction(denominator), asked);
  }
}

TEST(MetresText, IsTheInternationalFootToTheMillimetre) {
  struct Case {
    double feet;
    const char* metres;
  };
  const Case cases[] = {
      {12.5, "3.810"},  {1.0, "0.305"},         {0.0, "0.000"},
      {-3.0, "-0.914"}, {99999.0, "30479.695"}, {0.0016404199475065617, "0.001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.feet);
    EXPECT_EQ(metresOfFeet(c.feet), c.feet * 0.3048);
    EXPECT_EQ(metresText(metresOfFeet(c.feet)), c.metres);
  }
  EXPECT_EQ(squareMetresText(squareMetresOfSquareFeet(6.0)), "0.5574");
  EXPECT_EQ(squareMetresOfSquareFeet(1.0), 0.09290304);
}

}  // namespace
}  // namespace solvance
