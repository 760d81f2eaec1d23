#include "solver/three_sides.h"

#include <cmath>

namespace solvance {

namespace {

// The smallest angle accepted, in degrees. It was always held in single
// precision, so the comparison is against that value widened to double
// (9.999999747378752e-05): an angle of exactly 0.0001 degree passes.
constexpr double minimumAngleDegrees = 0.0001f;

}  // namespace

void solveFromSides(SolverState& state) {
  ElementValues& elements = state.elements;
  const double s = (elements[sideAC] + elements[sideAB] + elements[sideBC]) * 0.5;
  // The square of the inscribed radius.
  const double q = (s - elements[sideAB]) * (s - elements[sideAC]) * (s - elements[sideBC]) / s;
  // Written as a negated comparison so that NaN is refused too.
  if (!(q > 0.0)) {
    state.status.noSolution = true;
    return;
  }
  const double r = std::sqrt(q);
  for (int side = sideAB; side <= sideBC; ++side) {
    elements[side + 3] = 2.0 * std::atan(r / (s - elements[side]));
  }
}

void solveIncludedAngle(SolverState& state, int firstSide, int secondSide, int angle, int target) {
  ElementValues& elements = state.elements;
  const double a = elements[firstSide];
  const double b = elements[secondSide];
  const double t = a * a + b * b;
  const double u = (a * 2.0) * b;
  elements[target] = std::sqrt(t - std::cos(elements[angle]) * u);
  // Every angle, the given one too, is derived afresh from the three sides.
  solveFromSides(state);
}

void checkAngles(SolverState& state) {
  for (int angle = angleACB; angle <= angleBAC; ++angle) {
    const double degrees = state.elements[angle] * state.degreesPerRadian;
    if (!(degrees > minimumAngleDegrees)) {
      state.status.noSolution = true;
    }
  }
}

}  // namespace solvance
