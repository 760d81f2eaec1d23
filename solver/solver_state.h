#pragma once

#include <array>

#include "solver/units.h"

namespace solvance {

/// Element positions, as the solver and the report number them. The angle at
/// position k + 3 lies opposite the side at position k.
inline constexpr int sideAB = 1;
inline constexpr int sideAC = 2;
inline constexpr int sideBC = 3;
inline constexpr int angleACB = 4;
inline constexpr int angleABC = 5;
inline constexpr int angleBAC = 6;

/// The six values of a triangle: sides in feet, angles in radians.
/// 0.0 marks a value that was not given (or not yet worked out).
struct ElementValues {
  std::array<double, 6> values{};

  /// The value at `position`, 1 (AB) to 6 (BAC).
  double& operator[](int position) { return values[position - 1]; }
  double operator[](int position) const { return values[position - 1]; }
};

/// How the last solve went. Cleared at the start of every pass; only the
/// solver sets the flags.
struct SolveStatus {
  bool noSolution = false;      ///< the given values fit no triangle
  bool secondSolution = false;  ///< a second triangle fits; the first is already printed
};

/// The two numbers of the last accepted input line: the text before the comma
/// and the text after it (feet and inches, or degrees and minutes).
struct EnteredPair {
  double first = 0.0;
  double second = 0.0;
};

/// The one record of program state. The dialogue loop owns it for the whole
/// run and lends it by reference to value entry, the solver and the report.
/// It starts with the system's pi and degrees per radian, which nothing changes.
struct SolverState {
  ElementValues elements{};
  double pi = systemPi;
  double degreesPerRadian = systemDegreesPerRadian;
  EnteredPair enteredPair{};
  SolveStatus status{};
};

}  // namespace solvance
