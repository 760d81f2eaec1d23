#include "solver/case_selection.h"

#include <array>
#include <cmath>

#include "solver/ambiguous_case.h"
#include "solver/three_sides.h"

namespace solvance {

namespace {

// Tried in order; with two sides among exactly three given values, exactly one
// row matches. The first three are each pair of sides with the angle between
// them, the other six the same pairs with each of the two other angles.
constexpr std::array<CaseRow, 9> caseRows{{
    {CaseOperation::includedAngle, sideAB, sideAC, angleBAC, 0, sideBC},
    {CaseOperation::includedAngle, sideAB, sideBC, angleABC, 0, sideAC},
    {CaseOperation::includedAngle, sideAC, sideBC, angleACB, 0, sideAB},
    {CaseOperation::ambiguous, sideAB, sideAC, angleACB, angleBAC, sideBC},
    {CaseOperation::ambiguous, sideAC, sideAB, angleABC, angleBAC, sideBC},
    {CaseOperation::ambiguous, sideAB, sideBC, angleACB, angleABC, sideAC},
    {CaseOperation::ambiguous, sideBC, sideAB, angleBAC, angleABC, sideAC},
    {CaseOperation::ambiguous, sideAC, sideBC, angleABC, angleACB, sideAB},
    {CaseOperation::ambiguous, sideBC, sideAC, angleBAC, angleACB, sideAB},
}};

bool isGiven(const ElementValues& elements, int position) { return elements[position] != 0.0; }

/// One side and two angles: the third angle from the angle sum, the two other
/// sides by the law of sines. The angles are not derived again from the sides,
/// and nothing is refused here: an angle sum of a half turn or more leaves a
/// third angle that checkAngles rejects.
void solveOneSideTwoAngles(SolverState& state) {
  ElementValues& elements = state.elements;
  const double missing =
      state.pi - ((elements[angleABC] + elements[angleACB]) + elements[angleBAC]);
  for (int angle = angleACB; angle <= angleBAC; ++angle) {
    if (!isGiven(elements, angle)) {
      elements[angle] = missing;
    }
  }
  // The angle at position k + 3 lies opposite the side at position k.
  const int givenSide = isGiven(elements, sideAB)   ? sideAB
                        : isGiven(elements, sideAC) ? sideAC
                                                    : sideBC;
  const double u = std::sin(elements[givenSide + 3]);
  for (int side = sideAB; side <= sideBC; ++side) {
    if (side != givenSide) {
      elements[side] = std::sin(elements[side + 3]) * elements[givenSide] / u;
    }
  }
}

}  // namespace

const CaseRow* matchingCaseRow(const ElementValues& elements) {
  for (const CaseRow& row : caseRows) {
    if (isGiven(elements, row.firstSide) && isGiven(elements, row.secondSide) &&
        isGiven(elements, row.angle)) {
      return &row;
    }
  }
  return nullptr;
}

void solveByCase(SolverState& state, const ShowFirstTriangle& showFirst) {
  const CaseRow* row = matchingCaseRow(state.elements);
  if (row == nullptr) {
    solveOneSideTwoAngles(state);
    return;
  }
  switch (row->operation) {
    case CaseOperation::includedAngle:
      solveIncludedAngle(state, row->firstSide, row->secondSide, row->angle, row->thirdSide);
      break;
    case CaseOperation::ambiguous:
      solveAmbiguous(state, showFirst, row->firstSide, row->secondSide, row->angle, row->thirdAngle,
                     row->thirdSide);
      break;
  }
}

}  // namespace solvance
