#pragma once

#include "app/window/text_window.h"
#include "solver/solver_state.h"

namespace solvance {

/// The field a side's decimal feet stand in, which a drawing's labels share.
inline constexpr int decimalFeetWidth = 11;
inline constexpr int decimalFeetDecimals = 4;

/// Prints the solved triangle in `state.elements` from the window's current
/// position: three side lines (whole feet and inches, decimal feet), three
/// angle lines (whole degrees and minutes, decimal degrees, radians), each
/// ended, then the area text (whole square feet and square inches, decimal
/// square feet) with its line left open. Reads nothing else but
/// `state.degreesPerRadian`; does no screen set-up of its own.
void reportTriangle(const SolverState& state, TextWindow& window);

}  // namespace solvance
