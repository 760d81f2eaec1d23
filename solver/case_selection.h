#pragma once

#include "solver/ambiguous_case.h"
#include "solver/solver_state.h"

namespace solvance {

/// The operation a case row carries out.
enum class CaseOperation {
  includedAngle,  ///< solveIncludedAngle(firstSide, secondSide, angle, thirdSide)
  ambiguous,      ///< solveAmbiguous(firstSide, secondSide, angle, thirdAngle, thirdSide)
};

/// One way of solving two given sides and one given angle, by element
/// positions. For the ambiguous rows the side opposite the angle is firstSide.
struct CaseRow {
  CaseOperation operation;
  int firstSide;
  int secondSide;
  int angle;
  int thirdAngle;  ///< the angle between the two sides; 0 where that is the given angle
  int thirdSide;
};

/// The first row of the case table whose three values are all given (not
/// 0.0) in `elements`, or nullptr: with one side and two angles none matches.
const CaseRow* matchingCaseRow(const ElementValues& elements);

/// Solves a triangle given by exactly three values of which one or two are
/// sides: two sides with the angle between them, two sides with another angle
/// (which may find two triangles and hand the first to `showFirst`), or one
/// side and two angles. Failure shows only in the state's SolveStatus, or is
/// left for checkAngles to find.
void solveByCase(SolverState& state, const ShowFirstTriangle& showFirst);

}  // namespace solvance
