#pragma once

#include "app/solver_state.h"
#include "app/text_window.h"

namespace solvance {

/// Prints the solved triangle in `state` as seven lines from the current
/// position: six ended lines, then the area text, left without a line end.
void reportTriangle(const SolverState& state, TextWindow& window);

}  // namespace solvance
