/*
 * Pins the solver's constants, the contents of a fresh SolverState and the array slots that
 * element names reach.
 */
#include "solver/solver_state.h"

#include <gtest/gtest.h>

#include <array>

namespace solvance {
namespace {

TEST(SolverConstants, DegreesAndMinutesPerRadianFollowFromSystemPi) {
  // Doubles are compared exactly, without a tolerance, so a change in the last digit of systemPi
  // already fails.
  EXPECT_EQ(180.0 / systemPi, systemDegreesPerRadian);
  EXPECT_EQ(minutesPerDegree * systemDegreesPerRadian, systemMinutesPerRadian);
  EXPECT_EQ(systemMinutesPerRadian, 3437.746770784943);
}

TEST(SolverState, StartsWithTheSystemsPiAndNothingGiven) {
  const SolverState state;
  EXPECT_EQ(state.pi, 3.14159265358979);
  EXPECT_EQ(state.degreesPerRadian, 57.29577951308238);
  EXPECT_EQ(state.elements.values, (std::array<double, 6>{}));
  EXPECT_FALSE(state.status.noSolution || state.status.secondSolution);
}

TEST(ElementValues, PositionsCountFromOne) {
  ElementValues elements;
  elements[sideAB] = 3.0;
  elements[angleBAC] = 1.5;
  // sideAB fills the first of the six slots and angleBAC the last.
  EXPECT_EQ(elements.values[0], 3.0);
  EXPECT_EQ(elements.values[5], 1.5);
}

}  // namespace
}  // namespace solvance
