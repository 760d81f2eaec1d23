#pragma once

#include <array>
#include <string>

#include "solver/solver_state.h"

namespace solvance {

/// The seven lines reportTriangle prints for `state`, as Windows-1252 cells
/// without trailing blanks: what a transcript shows of them. Replaces the
/// contents of `lines`, reusing their buffers.
void reportLines(const SolverState& state, std::array<std::string, 7>& lines);

}  // namespace solvance
