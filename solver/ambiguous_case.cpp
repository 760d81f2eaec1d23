#include "solver/ambiguous_case.h"

#include <cmath>

#include "solver/three_sides.h"

namespace solvance {

void solveAmbiguous(SolverState& state, const ShowFirstTriangle& showFirst, int oppositeSide,
                    int otherSide, int angle, int thirdAngle, int thirdSide) {
  ElementValues& elements = state.elements;
  const double pi = state.pi;
  const double given = elements[angle];
  // The sine of the angle opposite the other side (law of sines).
  const double x = std::sin(given) * elements[otherSide] / elements[oppositeSide];
  // The negated comparison refuses NaN as well; it also keeps asin in its domain.
  if (x > 1.0 || !(x > 0.0)) {
    state.status.noSolution = true;
    return;
  }
  // The angle opposite the other side is Y or pi - Y; the third angle follows.
  const double y = std::asin(x);
  const double firstThirdAngle = (pi - y) - given;
  const double secondThirdAngle = y - given;
  // Even the smaller choice leaves no room for a third angle.
  if (!(firstThirdAngle > 0.0)) {
    state.status.noSolution = true;
    return;
  }
  elements[thirdAngle] = firstThirdAngle;
  // Kept as this sum compared with pi rather than simplified to given < y:
  // the two differ under rounding. With two equal sides y often comes back
  // equal to the given angle and the sum still rounds below pi; the flat
  // second triangle is then refused after the first has been printed.
  if ((pi - y) + given < pi) {
    state.status.secondSolution = true;
  }
  solveIncludedAngle(state, oppositeSide, otherSide, thirdAngle, thirdSide);
  if (state.status.secondSolution) {
    // The state holds one triangle at a time, so the first of two is shown
    // now, before the second replaces it.
    showFirst(state);
    elements[thirdAngle] = secondThirdAngle;
    solveIncludedAngle(state, oppositeSide, otherSide, thirdAngle, thirdSide);
  }
}

}  // namespace solvance
