#pragma once

#include <cstdint>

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

}  // namespace solvance
