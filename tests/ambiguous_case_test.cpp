#include "solver/ambiguous_case.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "tests/support/solver_values.h"

namespace solvance {
namespace {

using Printed = std::array<std::string, 6>;

// Every worked example passes through the case with ACB given, AB opposite it
// and AC beside it, BAC and BC to be worked out.
void solveFromAcb(SolverState& state, ShownTriangles& shown) {
  solveAmbiguous(state, shown.recorder(), sideAB, sideAC, angleACB, angleBAC, sideBC);
}

TEST(SolveAmbiguous, FindsNoneOneOrTwoTriangles) {
  struct AmbiguousCase {
    const char* name;
    std::array<double, 6> given;
    Printed expected;  ///< for two triangles: the second
    bool noSolution;
    bool secondSolution;
  };
  const AmbiguousCase cases[] = {
      {"AB 5, AC 8, ACB 30: two",
       {5.0, 8.0, 0.0, enteredAngle(30), 0.0, 0.0},
       {"5", "8", "3.92820323", "30", "126.8698976", "23.13010235"},
       false,
       true},
      // the side opposite the given angle is the longer one
      {"AB 8, AC 5, ACB 30: one",
       {8.0, 5.0, 0.0, enteredAngle(30), 0.0, 0.0},
       {"8", "5", "11.9294691", "30", "18.20995686", "131.7900431"},
       false,
       false},
      {"AB 10, AC 5, ACB 120: one",
       {10.0, 5.0, 0.0, enteredAngle(120), 0.0, 0.0},
       {"10", "5", "6.513878189", "120", "25.65890627", "34.34109373"},
       false,
       false},
      // the sine of ABC would be 1.3333
      {"AB 3, AC 8, ACB 30: none",
       {3.0, 8.0, 0.0, enteredAngle(30), 0.0, 0.0},
       {"3", "8", "0", "30", "0", "0"},
       true,
       false},
      // the sine is 0.99466, but even the smaller ABC leaves BAC at -4.07
      {"AB 1, AC 1.01, ACB 100: none",
       {1.0, 1.01, 0.0, enteredAngle(100), 0.0, 0.0},
       {"1", "1.01", "0", "100", "0", "0"},
       true,
       false},
      // the sine is negative
      {"AB 1, AC 1, ACB 200: none",
       {1.0, 1.0, 0.0, enteredAngle(200), 0.0, 0.0},
       {"1", "1", "0", "200", "0", "0"},
       true,
       false},
  };
  for (const AmbiguousCase& c : cases) {
    SCOPED_TRACE(c.name);
    SolverState state{.elements{c.given}};
    ShownTriangles shown;
    solveFromAcb(state, shown);
    EXPECT_EQ(printedElements(state), c.expected);
    EXPECT_EQ(state.status.noSolution, c.noSolution);
    EXPECT_EQ(state.status.secondSolution, c.secondSolution);
    // Only the first of two triangles is handed over here; one is left to the caller.
    EXPECT_EQ(shown.triangles.size(), c.secondSolution ? 1U : 0U);
  }
}

TEST(SolveAmbiguous, HandsOverTheFirstOfTwoTrianglesBeforeWorkingOutTheSecond) {
  SolverState state{.elements{{5.0, 8.0, 0.0, enteredAngle(30), 0.0, 0.0}}};
  ShownTriangles shown;
  solveFromAcb(state, shown);
  // The first triangle, complete, went to be shown once; the second came after.
  ASSERT_EQ(shown.triangles.size(), 1U);
  EXPECT_EQ(printedElements(shown.triangles.front()),
            (Printed{"5", "8", "9.92820323", "30", "53.13010235", "96.86989765"}));
  EXPECT_EQ(printedElements(state),
            (Printed{"5", "8", "3.92820323", "30", "126.8698976", "23.13010235"}));
  EXPECT_TRUE(state.status.secondSolution);
  EXPECT_FALSE(state.status.noSolution);
}

TEST(SolveAmbiguous, SineOfExactlyOneGivesTheSameRightTriangleTwice) {
  const double acb = enteredAngle(30);
  // AB 1 and AC 2 would give a sine just below 1; this AB makes it exactly 1.
  SolverState state{.elements{{std::sin(acb), 1.0, 0.0, acb, 0.0, 0.0}}};
  ShownTriangles shown;
  solveFromAcb(state, shown);
  ASSERT_TRUE(state.status.secondSolution);
  EXPECT_FALSE(state.status.noSolution);
  ASSERT_EQ(shown.triangles.size(), 1U);
  const Printed rightTriangle = {"0.5", "1", "0.8660254038", "30", "90", "60"};
  EXPECT_EQ(printedElements(shown.triangles.front()), rightTriangle);
  EXPECT_EQ(printedElements(state), rightTriangle);
}

TEST(SolveAmbiguous, SineJustBelowOneGivesTwoNearlyRightTriangles) {
  SolverState state{.elements{{1.0, 2.0, 0.0, enteredAngle(30), 0.0, 0.0}}};
  ShownTriangles shown;
  solveFromAcb(state, shown);
  ASSERT_TRUE(state.status.secondSolution);
  EXPECT_FALSE(state.status.noSolution);
  ASSERT_EQ(shown.triangles.size(), 1U);
  const ElementValues& first = shown.triangles.front();
  for (const double abc : {first[angleABC], state.elements[angleABC]}) {
    EXPECT_NEAR(abc * systemDegreesPerRadian, 90.0, 0.00001);
  }
  // Two triangles after all, told apart only far behind the decimal point.
  EXPECT_NE(first[angleABC], state.elements[angleABC]);
}

TEST(SolveAmbiguous, SecondTriangleOfAnIsoscelesInputIsRefusedAfterTheFirstIsShown) {
  // With two equal sides the arc sine gives back the given angle itself, and
  // (pi - Y) + G rounds below pi although Y - G is zero: the second-triangle
  // test passes, and the flat second triangle is then refused.
  SolverState state{.elements{{1.0, 1.0, 0.0, enteredAngle(2, 42), 0.0, 0.0}}};
  ShownTriangles shown;
  solveFromAcb(state, shown);
  EXPECT_TRUE(state.status.secondSolution);
  EXPECT_TRUE(state.status.noSolution);
  ASSERT_EQ(shown.triangles.size(), 1U);
  EXPECT_EQ(printedElements(shown.triangles.front()),
            (Printed{"1", "1", "1.99777975", "2.7", "2.7", "174.6"}));
}

}  // namespace
}  // namespace solvance
