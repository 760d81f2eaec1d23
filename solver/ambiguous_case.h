#pragma once

#include "app/window/text_window.h"
#include "solver/solver_state.h"

namespace solvance {

/// Solves a triangle from two sides and an angle not between them: `angle`
/// lies opposite `oppositeSide`, `otherSide` is the second given side, and
/// `thirdAngle` (between the two sides) and `thirdSide` (opposite it) are
/// worked out. No triangle sets noSolution. Two triangles set secondSolution:
/// the first is then printed at once on the cleared window, rows 4 to 20, and
/// the second is left in the state. Takes element positions 1 to 6.
void solveAmbiguous(SolverState& state, TextWindow& window, int oppositeSide, int otherSide,
                    int angle, int thirdAngle, int thirdSide);

}  // namespace solvance
