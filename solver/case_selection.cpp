#include "solver/case_selection.h"

#include <array>
#include <cmath>

#include "solver/ambiguous_case.h"
#include "solver/three_sides.h"

namespace solvance {

namespace {

enum class Operation {
  includedAngle,  ///< solveIncludedAngle(firstSide, secondSide, angle, thirdSide)
  ambiguous,      ///< solveAmbiguous(firstSide, secondSide, angle, thirdAngle, thirdSide)
};

/// One way of solving two given sides and one given angle. The three given
/// positions come first; for the ambiguous rows the side opposite the angle is
/// firstSide.
struct CaseRow {
  Operation operation;
  int firstSide;
  int secondSide;
  int angle;
  int thirdAngle;  ///< the angle between the two sides; 0 where that is the given angle
  int thirdSide;
};

// Tried in order; with two sides among exactly three given values, exactly one
// row matches. The first three are each pair of sides with the angle between
// them, the other six the same pairs with each of the two other angles.
constexpr std::array<CaseRow, 9> caseRows{{
    {Operation::includedAngle, sideAB, sideAC, angleBAC, 0, sideBC},
    {Operation::includedAngle, sideAB, sideBC, angleABC, 0, sideAC},
    {Operation::includedAngle, sideAC, sideBC, angleACB, 0, sideAB},
    {Operation::ambiguous, sideAB, sideAC, angleACB, angleBAC, sideBC},
    {Operation::ambiguous, sideAC, sideAB, angleABC, angleBAC, sideBC},
    {Operation::ambiguous, sideAB, sideBC, angleACB, angleABC, sideAC},
    {Operation::ambiguous, sideBC, sideAB, angleBAC, angleABC, sideAC},
    {Operation::ambiguous, sideAC, sideBC, angleABC, angleACB, sideAB},
    {Operation::ambiguous, sideBC, sideAC, angleBAC, angleACB, sideAB},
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

void solveByCase(SolverState& state, const ShowFirstTriangle& showFirst) {
  const ElementValues& elements = state.elements;
  for (const CaseRow& row : caseRows) {
    if (!isGiven(elements, row.firstSide) || !isGiven(elements, row.secondSide) ||
        !isGiven(elements, row.angle)) {
      continue;
    }
    switch (row.operation) {
      case Operation::includedAngle:
        solveIncludedAngle(state, row.firstSide, row.secondSide, row.angle, row.thirdSide);
        break;
      case Operation::ambiguous:
        solveAmbiguous(state, showFirst, row.firstSide, row.secondSide, row.angle, row.thirdAngle,
                       row.thirdSide);
        break;
    }
    return;
  }
  solveOneSideTwoAngles(state);
}

}  // namespace solvance
