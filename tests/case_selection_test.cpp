#include "solver/case_selection.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "solver/ambiguous_case.h"
#include "solver/three_sides.h"
#include "tests/support/printers.h"
#include "tests/support/solver_values.h"

namespace solvance {
namespace {

using Printed = std::array<std::string, 6>;

// What the dialogue runs once exactly three values with one or two sides are in.
void solveAndCheck(SolverState& state, ShownTriangles& shown) {
  solveByCase(state, shown.recorder());
  checkAngles(state);
}

struct SolvedCase {
  const char* name;
  std::array<double, 6> given;
  Printed expected;  ///< for two triangles: the second
  bool noSolution;
  bool secondSolution;
};

void expectSolved(const SolvedCase& c) {
  SCOPED_TRACE(c.name);
  SolverState state{.elements{c.given}};
  ShownTriangles shown;
  solveAndCheck(state, shown);
  EXPECT_EQ(printedElements(state), c.expected);
  EXPECT_EQ(state.status.noSolution, c.noSolution);
  EXPECT_EQ(state.status.secondSolution, c.secondSolution);
}

TEST(SolveByCase, SolvesTwoSidesAndAnAngle) {
  const SolvedCase cases[] = {
      {"row 1: AB 3, AC 4, BAC 90",
       {3.0, 4.0, 0.0, 0.0, 0.0, enteredAngle(90)},
       {"3", "4", "5", "36.86989765", "53.13010235", "90"},
       false,
       false},
      {"row 2: AB 3, BC 5, ABC 60",
       {3.0, 0.0, 5.0, 0.0, enteredAngle(60), 0.0},
       {"3", "4.358898944", "5", "36.58677555", "60", "83.41322445"},
       false,
       false},
      {"row 4: AB 5, AC 8, ACB 30",
       {5.0, 8.0, 0.0, enteredAngle(30), 0.0, 0.0},
       {"5", "8", "3.92820323", "30", "126.8698976", "23.13010235"},
       false,
       true},
  };
  for (const SolvedCase& c : cases) {
    expectSolved(c);
  }
}

TEST(SolveByCase, SolvesOneSideAndTwoAnglesWhenNoRowMatches) {
  const SolvedCase cases[] = {
      {"AB 10, ACB 30, ABC 60",
       {10.0, 0.0, 0.0, enteredAngle(30), enteredAngle(60), 0.0},
       {"10", "17.32050808", "20", "30", "60", "90"},
       false,
       false},
      {"AC 10, ABC 90, BAC 30",
       {0.0, 10.0, 0.0, 0.0, enteredAngle(90), enteredAngle(30)},
       {"8.660254038", "10", "5", "60", "90", "30"},
       false,
       false},
      {"BC 10, ACB 45, BAC 60",
       {0.0, 0.0, 10.0, enteredAngle(45), 0.0, enteredAngle(60)},
       {"8.164965809", "11.15355072", "10", "45", "75", "60"},
       false,
       false},
      // The angles already pass a half turn; the sides are still worked out
      // (one negative) before the angle check refuses the triangle.
      {"AB 1, ACB 100, ABC 90",
       {1.0, 0.0, 0.0, enteredAngle(100), enteredAngle(90), 0.0},
       {"1", "1.015426612", "-0.1763269807", "100", "90", "-10"},
       true,
       false},
      // ... or fill it exactly, leaving a zero third angle and a zero side
      {"AB 1, ACB 100, ABC 80",
       {1.0, 0.0, 0.0, enteredAngle(100), enteredAngle(80), 0.0},
       {"1", "1", "0", "100", "80", "0"},
       true,
       false},
  };
  for (const SolvedCase& c : cases) {
    expectSolved(c);
  }
}

TEST(SolveByCase, KeepsAnAngleOfAHalfTurnOrMoreBetweenTwoSides) {
  const SolvedCase cases[] = {
      // Only the cosine of the angle counts, so 200 degrees is reported as
      // the 160 degrees that the three sides form.
      {"AB 3, AC 4, BAC 200",
       {3.0, 4.0, 0.0, 0.0, 0.0, enteredAngle(200)},
       {"3", "4", "6.895840986", "8.557049167", "11.44295083", "160"},
       false,
       false},
      // The third side is the sum of the other two.
      {"AB 3, AC 4, BAC 180",
       {3.0, 4.0, 0.0, 0.0, 0.0, enteredAngle(180)},
       {"3", "4", "7", "0", "0", "180"},
       true,
       false},
  };
  for (const SolvedCase& c : cases) {
    expectSolved(c);
  }
}

enum class RowOperation { includedAngle, ambiguous };

struct RowCase {
  int row;
  RowOperation operation;
  std::array<int, 5> positions;  ///< as passed; the ambiguous case takes all five
  bool twoTriangles;             ///< with the scalene values below
};

// Solves the given values of a row as the row says, straight through the
// operation and positions it names.
void solveAsListed(const RowCase& c, SolverState& state, ShownTriangles& shown) {
  const auto& [first, second, third, fourth, fifth] = c.positions;
  if (c.operation == RowOperation::includedAngle) {
    solveIncludedAngle(state, first, second, third, fourth);
  } else {
    solveAmbiguous(state, shown.recorder(), first, second, third, fourth, fifth);
  }
}

TEST(SolveByCase, CarriesOutTheOneRowWhoseValuesAreGiven) {
  const RowCase cases[] = {
      {1, RowOperation::includedAngle, {1, 2, 6, 3}, false},
      {2, RowOperation::includedAngle, {1, 3, 5, 2}, false},
      {3, RowOperation::includedAngle, {2, 3, 4, 1}, false},
      {4, RowOperation::ambiguous, {1, 2, 4, 6, 3}, true},
      {5, RowOperation::ambiguous, {2, 1, 5, 6, 3}, false},
      {6, RowOperation::ambiguous, {1, 3, 4, 5, 2}, true},
      {7, RowOperation::ambiguous, {3, 1, 6, 5, 2}, false},
      {8, RowOperation::ambiguous, {2, 3, 5, 4, 1}, true},
      {9, RowOperation::ambiguous, {3, 2, 6, 4, 1}, false},
  };
  struct ValueSet {
    const char* name;
    std::array<double, 6> values;
  };
  const ValueSet valueSets[] = {
      // Each value distinct, so that a wrong side, angle or operation changes
      // the outcome; half the ambiguous rows find two triangles here, so the
      // first one's printing is compared too.
      {"scalene", {4.0, 5.0, 6.0, enteredAngle(40), enteredAngle(55), enteredAngle(85)}},
      // Two equal sides: every ambiguous row finds a flat second triangle and
      // refuses it, which leaves its third angle zero at the position the row
      // names (a solved triangle would hide it: all its angles are rederived).
      {"isosceles", {1.0, 1.0, 1.0, enteredAngle(2, 42), enteredAngle(2, 42), enteredAngle(2, 42)}},
  };
  for (const ValueSet& set : valueSets) {
    for (const RowCase& c : cases) {
      SCOPED_TRACE(testing::Message() << set.name << ", row " << c.row);
      const bool ambiguous = c.operation == RowOperation::ambiguous;
      // The row's three given values: the first three positions it passes.
      std::array<double, 6> given{};
      for (int k = 0; k < 3; ++k) {
        given[c.positions[k] - 1] = set.values[c.positions[k] - 1];
      }
      SolverState listed{.elements{given}};
      ShownTriangles listedShown;
      solveAsListed(c, listed, listedShown);

      SolverState state{.elements{given}};
      ShownTriangles shown;
      solveByCase(state, shown.recorder());

      EXPECT_EQ(state.elements.values, listed.elements.values);
      EXPECT_EQ(state.status.noSolution, listed.status.noSolution);
      EXPECT_EQ(state.status.secondSolution, listed.status.secondSolution);
      ASSERT_EQ(shown.triangles.size(), listedShown.triangles.size());
      for (std::size_t i = 0; i < shown.triangles.size(); ++i) {
        EXPECT_EQ(shown.triangles[i].values, listedShown.triangles[i].values);
      }
      // The values really exercise what the comments above say they do.
      const bool isosceles = &set != &valueSets[0];
      EXPECT_EQ(state.status.secondSolution, isosceles ? ambiguous : c.twoTriangles);
      EXPECT_EQ(state.status.noSolution, isosceles && ambiguous);
    }
  }
}

}  // namespace
}  // namespace solvance
