#pragma once

// Inputs and readable outputs for the solver's tests.

#include <array>
#include <cstdio>
#include <string>

#include "solver/solver_state.h"

namespace solvance {

/// An angle as the dialogue stores it from typed degrees and minutes.
inline double enteredAngle(double degrees, double minutes = 0.0) {
  return (degrees * 60.0 + minutes) / 3437.746770784943;
}

/// A fresh pass: the constants set, both flags clear, and the six values in
/// position order AB, AC, BC, ACB, ABC, BAC (0.0 for not given).
inline SolverState stateWith(const std::array<double, 6>& values) {
  SolverState state;
  state.pi = systemPi;
  state.degreesPerRadian = systemDegreesPerRadian;
  state.elements.values = values;
  return state;
}

/// `value` to 10 significant digits, the precision the worked examples are
/// given in: comparing these strings is exact to the printed digits.
inline std::string tenDigits(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

/// The six values to 10 significant digits: sides in feet, angles in degrees.
inline std::array<std::string, 6> printedElements(const SolverState& state) {
  std::array<std::string, 6> printed;
  for (int position = sideAB; position <= angleBAC; ++position) {
    const double value = state.elements[position];
    printed[position - 1] =
        tenDigits(position >= angleACB ? value * state.degreesPerRadian : value);
  }
  return printed;
}

}  // namespace solvance
