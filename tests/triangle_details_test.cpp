/*
 * Checks the figures derived from a solved triangle and the text lines that show them. Solver
 * helpers supply sides and angles, computeDetails turns them into lengths, area and kinds, and
 * detailsLines prints these together with the FoundFrom reason. Heights, medians and bisectors are
 * arrays in the order AB, AC, BC: each entry is the line that meets that side from the opposite
 * corner, C, B or A. The kinds depend on how the values print, not on their exact size.
 */
#include "report/triangle_details.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "report/details_text.h"
#include "solver/units.h"
#include "tests/support/solver_values.h"

namespace solvance {
namespace {

// Where the arithmetic is not exact (square roots, sines), results must agree
// with an independent formula to this relative tolerance: a few units in the
// last place of a double, far below anything the report or a wrong formula
// would show.
constexpr double relativeTolerance = 1e-12;

// The allowance grows with the expected value: 2.4 may be off by 2.4e-12, and an expected 0 would
// have to match exactly.
void expectClose(double actual, double expected, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_NEAR(actual, expected, std::abs(expected) * relativeTolerance);
}

// Independent formulas for the checks: the height by Heron's area, the
// median by Apollonius, the bisector by Stewart's theorem.
double heronArea(double a, double b, double c) {
  // For 3-4-5, s is 6 and the area the root of 6 * 3 * 2 * 1, which is 6. On the 1000-1000-0.01
  // needle, s - a is 1000.005 - 1000, where about five leading digits cancel; the rounding error
  // left over is why needles get a wider tolerance.
  const double s = (a + b + c) / 2.0;
  return std::sqrt(s * (s - a) * (s - b) * (s - c));
}

struct KnownTriangle {
  const char* name;
  ElementValues elements;
  // Compared exactly, so the table adds the sides in the order AB, AC, BC; another order may round
  // differently.
  double perimeter;
  AngleKind angleKind;
  SideKind sideKind;
  /// Heron's formula, the check of the area, loses digits on a needle.
  double areaTolerance = 1e-12;
};

std::vector<KnownTriangle> knownTriangles() {
  // AC times sin 30 is 4, and AB = 5 lies between 4 and 8, so two triangles fit, with BC about
  // 9.93 or 3.93. Both are obtuse: 9.93 squared exceeds 25 + 64, and 64 exceeds 25 + 15.4.
  const std::vector<ElementValues> pair =
      solvedTwoSidesAndAngle(sideAB, 5.0, sideAC, 8.0, angleACB, 30.0);
  // The first needle's two large angles are about 89º 59.98', just far enough from 90 to print as
  // less than a right angle and so count as acute.
  return {
      {"3-4-5", solvedFromSides(3.0, 4.0, 5.0), 12.0, AngleKind::right, SideKind::scalene},
      {"equilateral", solvedFromSides(2.0, 2.0, 2.0), 6.0, AngleKind::acute, SideKind::equilateral},
      {"isosceles 5-5-6", solvedFromSides(5.0, 5.0, 6.0), 16.0, AngleKind::acute,
       SideKind::isosceles},
      {"needle 1000-1000-0.01", solvedFromSides(1000.0, 1000.0, 0.01), 1000.0 + 1000.0 + 0.01,
       AngleKind::acute, SideKind::isosceles, 1e-9},
      {"flat needle 10-10-19.99", solvedFromSides(10.0, 10.0, 19.99), 10.0 + 10.0 + 19.99,
       AngleKind::obtuse, SideKind::isosceles, 1e-9},
      {"first of two", pair.at(0), pair.at(0)[sideAB] + pair.at(0)[sideAC] + pair.at(0)[sideBC],
       AngleKind::obtuse, SideKind::scalene},
      {"second of two", pair.at(1), pair.at(1)[sideAB] + pair.at(1)[sideAC] + pair.at(1)[sideBC],
       AngleKind::obtuse, SideKind::scalene},
  };
}

TEST(ComputeDetails, AgreesWithIndependentFormulasOnKnownTriangles) {
  for (const KnownTriangle& known : knownTriangles()) {
    SCOPED_TRACE(known.name);
    const ElementValues& e = known.elements;
    const TriangleDetails details = computeDetails(e, systemDegreesPerRadian);
    EXPECT_EQ(details.perimeter, known.perimeter);
    EXPECT_EQ(details.angleKind, known.angleKind);
    EXPECT_EQ(details.sideKind, known.sideKind);
    const double sides[3] = {e[sideAB], e[sideAC], e[sideBC]};
    const double area = heronArea(sides[0], sides[1], sides[2]);
    EXPECT_NEAR(details.area, area, area * known.areaTolerance);
    // Turns the sides so that a is the one the line falls on: k = 2 gives a = BC, b = AB, c = AC.
    // Swapping b and c would not change the formulas' meaning.
    for (int k = 0; k < 3; ++k) {
      SCOPED_TRACE(testing::Message() << "side " << k + 1);
      const double a = sides[k];
      const double b = sides[(k + 1) % 3];
      const double c = sides[(k + 2) % 3];
      // Uses the computed area, checked just above, instead of Heron's, whose lost digits could
      // break the tight tolerance on needles.
      expectClose(details.heights[k], 2.0 * details.area / a, "height");
      expectClose(details.medians[k], std::sqrt((2.0 * b * b + 2.0 * c * c - a * a) / 4.0),
                  "median");
      // For BC in 3-4-5, 12 * (1 - 25/49) is about 5.878, whose root is 2.4244, the bisector of
      // BAC in the printed lines.
      expectClose(details.bisectors[k], std::sqrt(b * c * (1.0 - (a * a) / ((b + c) * (b + c)))),
                  "bisector");
    }
    expectClose(details.inradius, details.area / (known.perimeter / 2.0), "inradius");
    expectClose(details.circumradius, sides[0] * sides[1] * sides[2] / (4.0 * details.area),
                "circumradius");
  }
}

TEST(ComputeDetails, IsExactWhereTheArithmeticIs) {
  const TriangleDetails right =
      computeDetails(solvedFromSides(3.0, 4.0, 5.0), systemDegreesPerRadian);
  EXPECT_EQ(right.area, 6.0);
  EXPECT_EQ(right.heights, (std::array<double, 3>{4.0, 3.0, 2.4}));
  EXPECT_EQ(right.medians[2], 2.5);  // from the right angle: half the hypotenuse
  EXPECT_EQ(right.inradius, 1.0);
  EXPECT_EQ(right.circumradius, 2.5);

  const TriangleDetails isosceles =
      computeDetails(solvedFromSides(5.0, 5.0, 6.0), systemDegreesPerRadian);
  EXPECT_EQ(isosceles.perimeter, 16.0);
  EXPECT_EQ(isosceles.medians[2], 4.0);  // onto the base: also its height
}

// An angle of `degrees` and `minutes` as the report would print it, in a
// triangle whose other two angles stay acute.
ElementValues withLargestAngle(double degrees, double minutes) {
  ElementValues e = solvedFromSides(3.0, 4.0, 5.0);
  // Only this angle changes. The sides stay 3-4-5 and the angles no longer add up to 180, which is
  // enough here because the kind is judged from the angle.
  e[angleBAC] = (degrees + minutes / 60.0) / systemDegreesPerRadian;
  return e;
}

TEST(ComputeDetails, JudgesTheAngleAsTheReportPrintsIt) {
  struct Case {
    double degrees;
    double minutes;
    AngleKind expected;
  };
  // Minutes round to two decimals, so 0.004 still prints as 0.00 while 0.006 prints as 0.01.
  const Case cases[] = {
      {89.0, 59.99, AngleKind::acute},
      // prints as 89º 60.00', not as 90º 0.00': the report carries nothing
      {89.0, 59.996, AngleKind::acute},
      {90.0, 0.0, AngleKind::right},
      {90.0, 0.004, AngleKind::right},
      {90.0, 0.006, AngleKind::obtuse},  // prints as 90º 0.01'
      {90.0, 0.01, AngleKind::obtuse},
      {120.0, 0.0, AngleKind::obtuse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.degrees << " degrees " << c.minutes << " minutes");
    EXPECT_EQ(
        computeDetails(withLargestAngle(c.degrees, c.minutes), systemDegreesPerRadian).angleKind,
        c.expected);
  }
}

TEST(ComputeDetails, CallsSidesEqualWhenTheirDecimalFeetPrintTheSame) {
  struct Case {
    double ab, ac, bc;
    SideKind expected;
  };
  const Case cases[] = {
      {2.0, 2.0, 2.0, SideKind::equilateral},
      {2.0, 2.0, 2.00004, SideKind::equilateral},  // 2.0000 three times
      {2.0, 2.0, 2.00006, SideKind::isosceles},    // 2.0001
      {5.0, 5.00004, 6.0, SideKind::isosceles},
      {5.0, 5.00006, 6.0, SideKind::scalene},
      {3.0, 4.0, 5.0, SideKind::scalene},
      // too long for the field: all three print as asterisks, and so alike
      {2e6, 2.5e6, 3e6, SideKind::equilateral},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ab << " " << c.ac << " " << c.bc);
    EXPECT_EQ(computeDetails(solvedFromSides(c.ab, c.ac, c.bc), systemDegreesPerRadian).sideKind,
              c.expected);
  }
}

TEST(FoundFrom, NamesTheGivenValues) {
  struct Case {
    std::vector<int> given;
    int index;
    int count;
    FoundFrom expected;
  };
  // An included angle sits where both sides meet: AB and AC share A, so BAC. ACB lies opposite AB
  // instead. The three rows with that same input differ only in index, counted from 0, and count,
  // which decide between a lone triangle, the first and the second.
  const Case cases[] = {
      {{sideAB, sideAC, sideBC}, 0, 1, FoundFrom::threeSides},
      {{sideAB, sideAC, angleBAC}, 0, 1, FoundFrom::twoSidesAndIncludedAngle},
      {{sideAC, sideBC, angleACB}, 0, 1, FoundFrom::twoSidesAndIncludedAngle},
      {{sideAB, sideBC, angleABC}, 0, 1, FoundFrom::twoSidesAndIncludedAngle},
      {{sideAB, sideAC, angleACB}, 0, 1, FoundFrom::twoSidesAndOppositeAngle},
      {{sideAB, sideAC, angleACB}, 0, 2, FoundFrom::firstOfTwo},
      {{sideAB, sideAC, angleACB}, 1, 2, FoundFrom::secondOfTwo},
      {{sideBC, angleACB, angleABC}, 0, 1, FoundFrom::sideAndTwoAngles},
      {{sideAB, angleABC, angleBAC}, 0, 1, FoundFrom::sideAndTwoAngles},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "given " << c.given[0] << c.given[1] << c.given[2] << " #"
                                    << c.index << " of " << c.count);
    ElementValues given;
    for (const int position : c.given) {
      // Which positions are filled is what matters; the values need not form a triangle.
      given[position] = 1.0;
    }
    EXPECT_EQ(foundFrom(given, c.index, c.count), c.expected);
  }
}

TEST(DetailsLines, ShowEveryLengthInTheReportsFields) {
  const ElementValues right = solvedFromSides(3.0, 4.0, 5.0);
  const std::vector<std::string> lines =
      detailsLines(computeDetails(right, systemDegreesPerRadian), FoundFrom::threeSides);
  // The feet column carries the fraction on as inches: 2.4 is 2 feet and 0.4 * 12 = 4.80 inches.
  // The median from C is the root of (32 + 50 - 9) / 4, about 4.2720.
  const std::vector<std::string> expected = {
      " Found from three sides",
      " Kind            = right, scalene",
      " Perimeter       =      12',   0.00\"     12.0000",
      " Height onto AB  =       4',   0.00\"      4.0000",
      " Height onto AC  =       3',   0.00\"      3.0000",
      " Height onto BC  =       2',   4.80\"      2.4000",
      " Median from C   =       4',   3.26\"      4.2720",
      " Median from B   =       3',   7.27\"      3.6056",
      " Median from A   =       2',   6.00\"      2.5000",
      " Bisector of ACB =       4',   2.60\"      4.2164",
      " Bisector of ABC =       3',   4.25\"      3.3541",
      " Bisector of BAC =       2',   5.09\"      2.4244",
      " Inradius        =       1',   0.00\"      1.0000",
      " Circumradius    =       2',   6.00\"      2.5000",
  };
  EXPECT_EQ(lines, expected);
}

}  // namespace
}  // namespace solvance
