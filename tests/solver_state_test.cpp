#include "solver/solver_state.h"

#include <gtest/gtest.h>

namespace solvance {
namespace {

TEST(SolverConstants, DegreesPerRadianIsHalfTurnOverSystemPi) {
  EXPECT_EQ(180.0 / systemPi, systemDegreesPerRadian);
  EXPECT_EQ(60.0 * systemDegreesPerRadian, 3437.746770784943);
}

TEST(ElementValues, PositionsCountFromOne) {
  ElementValues elements;
  elements[sideAB] = 3.0;
  elements[angleBAC] = 1.5;
  EXPECT_EQ(elements.values[0], 3.0);
  EXPECT_EQ(elements.values[5], 1.5);
}

}  // namespace
}  // namespace solvance
