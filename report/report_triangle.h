#pragma once

#include <array>
#include <string>

#include "solver/solver_state.h"

namespace solvance {

/// The fields of a side's line, which a drawing's labels share: its whole
/// feet, the inches beside them, and its decimal feet.
inline constexpr int wholeFeetWidth = 8;
inline constexpr int inchesWidth = 6;
inline constexpr int inchesDecimals = 2;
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
