#pragma once

#include "solver/ambiguous_case.h"
#include "solver/solver_state.h"

namespace solvance {

/// Solves a triangle given by exactly three values of which one or two are
/// sides: two sides with the angle between them, two sides with another angle
/// (which may find two triangles and hand the first to `showFirst`), or one
/// side and two angles. Failure shows only in the state's SolveStatus, or is
/// left for checkAngles to find.
void solveByCase(SolverState& state, const ShowFirstTriangle& showFirst);

}  // namespace solvance
