#pragma once

#include "solver/solver_state.h"

namespace solvance {

/// Works out the angles at positions 4, 5 and 6 from the sides at 1, 2 and 3
/// (half-angle tangents through the inscribed radius); all three are written,
/// a given angle included. Sides that form no triangle set noSolution and leave
/// the angles as they were.
void solveFromSides(SolverState& state);

/// Puts at `target` the side opposite `angle`, the angle between `firstSide`
/// and `secondSide` (law of cosines), then calls solveFromSides. Takes element
/// positions 1 to 6; the angle is used only through its cosine.
void solveIncludedAngle(SolverState& state, int firstSide, int secondSide, int angle, int target);

/// Sets noSolution when any of the three angles is not above 0.0001 degree,
/// so unfilled (0.0), zero, negative and NaN angles are all refused. Never
/// clears the flag.
void checkAngles(SolverState& state);

}  // namespace solvance
