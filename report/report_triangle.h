#pragma once

#include <array>
#include <string>

#include "solver/solver_state.h"

namespace solvance {

/// The field a side's decimal feet stand in, which a drawing's labels share.
inline constexpr int decimalFeetWidth = 11;
inline constexpr int decimalFeetDecimals = 4;

/// How many lines a report has.
inline constexpr int reportLineCount = 7;

/// The report of the solved triangle in `state.elements`, in Windows-1252
/// cells and without line ends: three side lines (whole feet and inches,
/// decimal feet), three angle lines (whole degrees and minutes, decimal
/// degrees, radians), then the area text (whole square feet and square
/// inches, decimal square feet). Reads nothing else but `state.degreesPerRadian`.
std::array<std::string, reportLineCount> reportLines(const SolverState& state);

}  // namespace solvance
