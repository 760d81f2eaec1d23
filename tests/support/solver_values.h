#pragma once

// Inputs and readable outputs for the solver's tests.

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "app/dialogue/dialogue.h"
#include "solver/ambiguous_case.h"
#include "solver/case_selection.h"
#include "solver/solver_state.h"
#include "solver/three_sides.h"

namespace solvance {

/// An angle as the dialogue stores it from typed degrees and minutes.
inline double enteredAngle(double degrees, double minutes = 0.0) {
  return radiansFromDegreesAndMinutes(degrees, minutes);
}

/// The triangle with sides `ab`, `ac` and `bc`, its angles worked out by
/// solveFromSides as for three typed sides.
inline ElementValues solvedFromSides(double ab, double ac, double bc) {
  SolverState state;
  state.elements[sideAB] = ab;
  state.elements[sideAC] = ac;
  state.elements[sideBC] = bc;
  solveFromSides(state);
  return state.elements;
}

/// The triangles a solve hands over to be shown, in order, as they were then.
struct ShownTriangles {
  std::vector<ElementValues> triangles;

  /// What the solver calls to show a triangle: notes its six values.
  ShowFirstTriangle recorder() {
    return [this](const SolverState& state) { triangles.push_back(state.elements); };
  }
};

/// `value` to 10 significant digits, the precision the worked examples are
/// given in: comparing these strings is exact to the printed digits.
inline std::string tenDigits(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

/// The six values to 10 significant digits: sides in feet, angles in degrees.
inline std::array<std::string, 6> printedElements(const ElementValues& elements) {
  std::array<std::string, 6> printed;
  for (int position = sideAB; position <= angleBAC; ++position) {
    const double value = elements[position];
    printed[position - 1] =
        tenDigits(position >= angleACB ? value * systemDegreesPerRadian : value);
  }
  return printed;
}

inline std::array<std::string, 6> printedElements(const SolverState& state) {
  return printedElements(state.elements);
}

/// The triangles shown for two given sides and a given angle (in degrees) not
/// between them, solved as the dialogue solves them: both of an ambiguous
/// case in the order printed, or the one there is (none when none fits).
inline std::vector<ElementValues> solvedTwoSidesAndAngle(int firstSide, double firstValue,
                                                         int secondSide, double secondValue,
                                                         int angle, double degrees) {
  SolverState state;
  state.elements[firstSide] = firstValue;
  state.elements[secondSide] = secondValue;
  state.elements[angle] = enteredAngle(degrees);
  ShownTriangles shown;
  solveByCase(state, shown.recorder());
  checkAngles(state);
  if (!state.status.noSolution) {
    shown.triangles.push_back(state.elements);
  }
  return shown.triangles;
}

}  // namespace solvance
