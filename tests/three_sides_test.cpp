/*
 * Checks three solver steps that work in place on one SolverState: angles from three sides, a
 * third side from two sides and the angle between them, and a test for angles too small to count.
 * Elements sit at positions 1 to 6, sides AB, AC, BC and then angles ACB, ABC, BAC in radians. The
 * included-angle step stores its side before deriving the angles, so it refuses flat sides too.
 * Refusal shows as status.noSolution, which the angle check can raise but does not clear.
 */
#include "solver/three_sides.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "tests/support/solver_values.h"

namespace solvance {
namespace {

using Printed = std::array<std::string, 6>;

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

TEST(SolveFromSides, ThreeFourFiveToTheBit) {
  SolverState state{.elements{{3.0, 4.0, 5.0, 0.0, 0.0, 0.0}}};
  solveFromSides(state);
  // ACB lies opposite AB, so its sine is 3/5. Full double values are compared, so even a
  // reordering of the arithmetic that moves the last bit fails.
  EXPECT_EQ(state.elements[angleACB], 0.6435011087932844);
  EXPECT_EQ(state.elements[angleABC], 0.9272952180016122);
  EXPECT_EQ(state.elements[angleBAC], 1.5707963267948966);
  EXPECT_FALSE(state.status.noSolution);
}

TEST(SolveFromSides, WorksOutEveryAngleFromTheSides) {
  struct SidesCase {
    const char* name;
    std::array<double, 6> given;
    Printed expected;
  };
  const SidesCase cases[] = {
      {"3-4-5",
       {3.0, 4.0, 5.0, 0.0, 0.0, 0.0},
       {"3", "4", "5", "36.86989765", "53.13010235", "90"}},
      {"equilateral", {1.0, 1.0, 1.0, 0.0, 0.0, 0.0}, {"1", "1", "1", "60", "60", "60"}},
      {"isosceles 5-5-8",
       {5.0, 5.0, 8.0, 0.0, 0.0, 0.0},
       {"5", "5", "8", "36.86989765", "36.86989765", "106.2602047"}},
      // an angle already in place is replaced by the one the sides give
      {"3-4-5 over stale angles",
       {3.0, 4.0, 5.0, 1.0, -2.0, 3.0},
       {"3", "4", "5", "36.86989765", "53.13010235", "90"}},
  };
  for (const SidesCase& c : cases) {
    SCOPED_TRACE(c.name);
    SolverState state{.elements{c.given}};
    solveFromSides(state);
    EXPECT_EQ(printedElements(state), c.expected);
    EXPECT_FALSE(state.status.noSolution);
    EXPECT_FALSE(state.status.secondSolution);
  }
}

// Compares the raw values, because the printed form used above keeps ten digits and would hide a
// difference in the last bits.
TEST(SolveFromSides, EqualSidesGiveBitIdenticalAngles) {
  SolverState state{.elements{{1.0, 1.0, 1.0, 0.0, 0.0, 0.0}}};
  solveFromSides(state);
  EXPECT_EQ(state.elements[angleACB], state.elements[angleABC]);
  EXPECT_EQ(state.elements[angleABC], state.elements[angleBAC]);
}

TEST(SolveFromSides, RefusesSidesThatFormNoTriangleAndLeavesTheAngles) {
  struct RefusedCase {
    const char* name;
    std::array<double, 6> given;
  };
  // With half perimeter s, the squared radius is (s-a)(s-b)(s-c)/s. For 1-2-3, s is 3 and the last
  // factor 0; for 1-2-4, s is 3.5 and the last factor -0.5, giving about -0.54.
  const RefusedCase cases[] = {
      // the squared inscribed radius comes out zero
      {"1-2-3 flat", {1.0, 2.0, 3.0, 0.0, 0.0, 0.0}},
      // ... negative
      {"1-2-4 too long", {1.0, 2.0, 4.0, 0.0, 0.0, 0.0}},
      // ... not a number, which a plain "not positive" comparison would let through
      {"NaN side", {notANumber, 2.0, 2.0, 0.0, 0.0, 0.0}},
      // angles already in place are kept, not half-written
      {"1-2-4 with angles", {1.0, 2.0, 4.0, 0.5, 0.0, 2.5}},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    SolverState state{.elements{c.given}};
    solveFromSides(state);
    EXPECT_TRUE(state.status.noSolution);
    EXPECT_FALSE(state.status.secondSolution);
    // The elements count from 1 and the array from 0, hence the minus one. Sides are left out: NaN
    // is unequal to itself, so that side would fail even when untouched.
    for (int angle = angleACB; angle <= angleBAC; ++angle) {
      EXPECT_EQ(state.elements[angle], c.given[angle - 1]) << "angle position " << angle;
    }
  }
}

TEST(SolveIncludedAngle, PutsTheThirdSideThenRederivesEveryAngle) {
  struct IncludedCase {
    const char* name;
    std::array<double, 6> given;
    int firstSide, secondSide, angle, target;
    Printed expected;
    bool noSolution;
  };
  // The cosine rule gives the target: 9 + 16 - 0 = 25 for the first case, 9 + 25 - 15 = 19 for the
  // second, whose root is 4.3589. The given angle is derived anew as well and must come back as
  // entered.
  const IncludedCase cases[] = {
      {"AB 3, AC 4, BAC 90",
       {3.0, 4.0, 0.0, 0.0, 0.0, enteredAngle(90)},
       sideAB,
       sideAC,
       angleBAC,
       sideBC,
       {"3", "4", "5", "36.86989765", "53.13010235", "90"},
       false},
      {"AB 3, BC 5, ABC 60",
       {3.0, 0.0, 5.0, 0.0, enteredAngle(60), 0.0},
       sideAB,
       sideBC,
       angleABC,
       sideAC,
       {"3", "4.358898944", "5", "36.58677555", "60", "83.41322445"},
       false},
      {"AC 4, BC 5, ACB 90",
       {0.0, 4.0, 5.0, enteredAngle(90), 0.0, 0.0},
       sideAC,
       sideBC,
       angleACB,
       sideAB,
       {"6.403124237", "4", "5", "90", "38.65980825", "51.34019175"},
       false},
      // the third side is the sum of the other two: flat, so no triangle, and
      // the angles are left as they were
      {"AB 3, AC 4, BAC 180",
       {3.0, 4.0, 0.0, 0.0, 0.0, enteredAngle(180)},
       sideAB,
       sideAC,
       angleBAC,
       sideBC,
       {"3", "4", "7", "0", "0", "180"},
       true},
  };
  for (const IncludedCase& c : cases) {
    SCOPED_TRACE(c.name);
    SolverState state{.elements{c.given}};
    solveIncludedAngle(state, c.firstSide, c.secondSide, c.angle, c.target);
    EXPECT_EQ(printedElements(state), c.expected);
    EXPECT_EQ(state.status.noSolution, c.noSolution);
    EXPECT_FALSE(state.status.secondSolution);
  }
}

TEST(SolveIncludedAngle, AngleOfAHalfTurnGivesExactlyTheSumOfTheSides) {
  SolverState state{.elements{{3.0, 4.0, 0.0, 0.0, 0.0, enteredAngle(180)}}};
  solveIncludedAngle(state, sideAB, sideAC, angleBAC, sideBC);
  // The cosine of a half turn is -1, so 9 + 16 + 24 = 49. A result slightly below 7 could pass as
  // a very thin triangle and miss the refusal.
  EXPECT_EQ(state.elements[sideBC], 7.0);
  EXPECT_TRUE(state.status.noSolution);
}

TEST(CheckAngles, RefusesAnyAngleNotAboveATenThousandthOfADegree) {
  // Radians that come to exactly `degrees` once multiplied back.
  const auto radiansOf = [](double degrees) { return degrees / systemDegreesPerRadian; };
  // The single-precision number nearest 0.0001, widened to double. It is slightly smaller than the
  // double 0.0001, so that value passes while the threshold itself, not being above the limit, is
  // refused.
  const double singlePrecisionThreshold = 9.999999747378752e-05;
  const double justAboveThreshold = std::nextafter(singlePrecisionThreshold, 1.0);
  for (const double degrees : {0.0001, 0.00009, singlePrecisionThreshold, justAboveThreshold}) {
    // Dividing and multiplying back can round to a neighbouring double, which would put a case on
    // the wrong side of the threshold, so the round trip is proved first.
    ASSERT_EQ(radiansOf(degrees) * systemDegreesPerRadian, degrees);
  }
  struct AngleCase {
    const char* name;
    double radians;
    bool refused;
  };
  const AngleCase cases[] = {
      {"a right angle", enteredAngle(90), false},
      // the double 0.0001 lies above the single-precision threshold
      {"0.0001 degree", radiansOf(0.0001), false},
      {"just above the single-precision threshold", radiansOf(justAboveThreshold), false},
      {"the single-precision threshold itself", radiansOf(singlePrecisionThreshold), true},
      {"0.00009 degree", radiansOf(0.00009), true},
      {"never filled", 0.0, true},
      {"negative", -enteredAngle(10), true},
      {"NaN", notANumber, true},
  };
  // The angle under test goes to each position in turn, beside two sound ones,
  // so a check that skips a position or stops early shows.
  for (int position = angleACB; position <= angleBAC; ++position) {
    for (const AngleCase& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << " at position " << position);
      // One radian is about 57 degrees. The angles need not add up to 180 or suit the sides: the
      // check judges each angle on its own.
      SolverState state{.elements{{3.0, 4.0, 5.0, 1.0, 1.0, 1.0}}};
      state.elements[position] = c.radians;
      checkAngles(state);
      EXPECT_EQ(state.status.noSolution, c.refused);
      EXPECT_FALSE(state.status.secondSolution);
    }
  }
}

TEST(CheckAngles, NeverClearsTheNoSolutionFlag) {
  SolverState state{.elements{{3.0, 4.0, 5.0, 0.0, 0.0, 0.0}}};
  solveFromSides(state);
  // Raised by hand over angles that pass, so a check that simply assigned its own verdict would
  // wipe out the earlier refusal and fail here.
  state.status.noSolution = true;
  checkAngles(state);
  EXPECT_TRUE(state.status.noSolution);
}

TEST(CheckAngles, RefusesFlatSidesAfterSolveFromSides) {
  SolverState state{.elements{{1.0, 2.0, 3.0, 0.0, 0.0, 0.0}}};
  solveFromSides(state);
  ASSERT_TRUE(state.status.noSolution);
  // The angles were never filled, so the check on its own refuses them too.
  state.status.noSolution = false;
  checkAngles(state);
  EXPECT_TRUE(state.status.noSolution);
}

}  // namespace
}  // namespace solvance
