#pragma once

#include <cstdint>

#include "solver/solver_state.h"

namespace solvance {

/// Drops the fraction toward zero into a signed 32-bit integer. Values outside
/// the 32-bit range, and NaN, give the most negative value rather than the
/// undefined behaviour of a plain conversion.
std::int32_t truncateToInt32(double value);

/// A length split as the report prints it: whole feet and the inches beside them.
struct ShownLength {
  std::int32_t feet = 0;
  double inches = 0.0;
};

/// `feet` in the report's parts. A value a hair below a whole foot counts as
/// that foot; inches that round to 12.00 stay beside the lower foot.
ShownLength shownLength(double feet);

/// An angle split as the report prints it: whole degrees, the minutes beside
/// them, and decimal degrees.
struct ShownAngle {
  std::int32_t degrees = 0;
  double minutes = 0.0;
  double decimalDegrees = 0.0;
};

/// `radians` in the report's parts. A value a hair below a whole degree counts
/// as that degree; minutes that round to 60.00 stay beside the lower degree.
ShownAngle shownAngle(double radians, double degreesPerRadian);

/// The area of a solved triangle split as the report prints it: square feet,
/// the whole square feet (held in a double: they have no 32-bit limit) and
/// the square inches beside them.
struct ShownArea {
  double squareFeet = 0.0;
  double wholeSquareFeet = 0.0;
  double squareInches = 0.0;
};

/// The area of `elements`, from the sides AB and AC and the angle between
/// them, in the report's parts. A value a hair below a whole square foot
/// counts as that square foot.
ShownArea shownArea(const ElementValues& elements);

}  // namespace solvance
