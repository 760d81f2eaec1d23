#pragma once

#include <functional>

#include "solver/solver_state.h"

namespace solvance {

/// Shows the first of two triangles while the state still holds it; the
/// solver then replaces it with the second. Given by the caller, who decides
/// how a triangle is shown.
using ShowFirstTriangle = std::function<void(const SolverState&)>;

/// Solves a triangle from two sides and an angle not between them: `angle`
/// lies opposite `oppositeSide`, `otherSide` is the second given side, and
/// `thirdAngle` (between the two sides) and `thirdSide` (opposite it) are
/// worked out. No triangle sets noSolution. Two triangles set secondSolution:
/// the first is handed to `showFirst` at once, and the second is left in the
/// state. Takes element positions 1 to 6.
void solveAmbiguous(SolverState& state, const ShowFirstTriangle& showFirst, int oppositeSide,
                    int otherSide, int angle, int thirdAngle, int thirdSide);

}  // namespace solvance
