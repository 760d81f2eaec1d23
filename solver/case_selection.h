#pragma once

#include "app/window/text_window.h"
#include "solver/solver_state.h"

namespace solvance {

/// Solves a triangle given by exactly three values of which one or two are
/// sides: two sides with the angle between them, two sides with another angle
/// (which may print the first of two triangles on `window`), or one side and
/// two angles. Failure shows only in the state's SolveStatus, or is left for
/// checkAngles to find.
void solveByCase(SolverState& state, TextWindow& window);

}  // namespace solvance
