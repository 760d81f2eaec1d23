#pragma once

namespace solvance {

// The system's value of pi and the unit factors every layer shares: the
// dialogue converts what is typed with them, the solver and the report work
// and print with them. Each has this one definition.

/// The system's value of pi: the 15-digit 3.14159265358979, deliberately not
/// the double nearest to pi. Every half turn in the program uses it.
inline constexpr double systemPi = 3.14159265358979;

/// 180 divided by systemPi.
inline constexpr double systemDegreesPerRadian = 57.29577951308238;

/// 60 times systemDegreesPerRadian: typed degrees and minutes become radians
/// through it.
inline constexpr double systemMinutesPerRadian = 3437.746770784943;

inline constexpr double inchesPerFoot = 12.0;
inline constexpr double minutesPerDegree = 60.0;
inline constexpr double squareInchesPerSquareFoot = 144.0;

}  // namespace solvance
