#include "report/shown_parts.h"

#include <cmath>
#include <limits>

#include "solver/units.h"

namespace solvance {
namespace {

/// Added before every truncation to a whole number, so that a value a hair
/// below a whole number (44.99999999999999 degrees) counts as that number.
constexpr double wholePartNudge = 5e-12;

}  // namespace

std::int32_t truncateToInt32(double value) {
  // Both bounds are exact doubles; everything strictly between them truncates into range.
  if (!(value > -2147483649.0 && value < 2147483648.0)) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(value);
}

ShownLength shownLength(double feet) {
  ShownLength shown;
  shown.feet = truncateToInt32(feet + wholePartNudge);
  // No carry: inches that round to 12.00 stay beside the lower whole foot.
  shown.inches = (feet - static_cast<double>(shown.feet)) * inchesPerFoot;
  return shown;
}

ShownAngle shownAngle(double radians, double degreesPerRadian) {
  ShownAngle shown;
  shown.decimalDegrees = degreesPerRadian * radians;
  shown.degrees = truncateToInt32(shown.decimalDegrees + wholePartNudge);
  // No carry: minutes that round to 60.00 stay beside the lower whole degree.
  shown.minutes = (shown.decimalDegrees - static_cast<double>(shown.degrees)) * minutesPerDegree;
  return shown;
}

ShownArea shownArea(const ElementValues& elements) {
  ShownArea shown;
  const double product = elements[sideAC] * elements[sideAB];
  shown.squareFeet = std::sin(elements[angleBAC]) * product * 0.5;
  shown.wholeSquareFeet = std::trunc(shown.squareFeet + wholePartNudge);
  shown.squareInches = (shown.squareFeet - shown.wholeSquareFeet) * squareInchesPerSquareFoot;
  return shown;
}

}  // namespace solvance
