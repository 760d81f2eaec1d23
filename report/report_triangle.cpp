#include "report/report_triangle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "report/field_editors.h"

namespace solvance {
namespace {

/// The degree mark, "º" in Windows-1252.
constexpr char degreeMark = '\xBA';

/// The labels as slices: two letters per side, three per angle.
constexpr std::string_view sideLabels = "ABACBC";
constexpr std::string_view angleLabels = "ACBABCBAC";

/// Added before every truncation to a whole number, so that a value a hair
/// below a whole number (44.99999999999999 degrees) counts as that number.
constexpr double wholePartNudge = 5e-12;
constexpr double inchesPerFoot = 12.0;
constexpr double minutesPerDegree = 60.0;
constexpr double squareInchesPerSquareFoot = 144.0;

/// The area line is composed blank-padded to this width.
constexpr std::size_t areaLineWidth = 80;
/// The column (from 1) of the point that ends the whole square feet; it is
/// taken out so that they read as an integer.
constexpr std::size_t areaPointColumn = 19;

/// Drops the fraction toward zero into a signed 32-bit integer. Values outside
/// the 32-bit range, and NaN, give the most negative value rather than the
/// undefined behaviour of a plain conversion.
std::int32_t truncateToInt32(double value) {
  // Both bounds are exact doubles; everything strictly between them truncates into range.
  if (!(value > -2147483649.0 && value < 2147483648.0)) {
    return std::numeric_limits<std::int32_t>::min();
  }
  return static_cast<std::int32_t>(value);
}

std::string sideLine(const ElementValues& elements, int position) {
  const double side = elements[position];
  const std::int32_t feet = truncateToInt32(side + wholePartNudge);
  // No carry: inches that round to 12.00 stay beside the lower whole foot.
  const double inches = (side - static_cast<double>(feet)) * inchesPerFoot;
  std::string line = " Side ";
  line += formatText(sideLabels.substr(static_cast<std::size_t>(position - sideAB) * 2, 2), 2);
  line += " =";
  line += formatInteger(feet, 8);
  line += "', ";
  line += formatFixed(inches, 6, 2);
  line += "\" ";
  line += formatFixed(side, 11, 4);
  return line;
}

std::string angleLine(const ElementValues& elements, double degreesPerRadian, int position) {
  const double radians = elements[position];
  const double degreesDecimal = degreesPerRadian * radians;
  const std::int32_t degrees = truncateToInt32(degreesDecimal + wholePartNudge);
  // No carry: minutes that round to 60.00 stay beside the lower whole degree.
  const double minutes = (degreesDecimal - static_cast<double>(degrees)) * minutesPerDegree;
  std::string line = " Angle ";
  line += formatText(angleLabels.substr(static_cast<std::size_t>(position - angleACB) * 3, 3), 3);
  line += " =  ";
  line += formatInteger(degrees, 4);
  line += degreeMark;
  line += ", ";
  line += formatFixed(minutes, 6, 2);
  line += "'  ";
  line += formatFixed(degreesDecimal, 10, 4);
  line += "      ";
  line += formatFixed(radians, 10, 7);
  line += " radians";
  return line;
}

void writeAreaText(const ElementValues& elements, TextWindow& window) {
  const double product = elements[sideAC] * elements[sideAB];
  const double area = std::sin(elements[angleBAC]) * product * 0.5;
  // Held in a double: the whole square feet have no 32-bit limit.
  const double whole = std::trunc(area + wholePartNudge);
  const double squareInches = (area - whole) * squareInchesPerSquareFoot;

  std::string composed = " Area =";
  composed += formatFixed(whole, 12, 0);
  composed += " sq ft, ";
  composed += formatFixed(squareInches, 6, 2);
  composed += " sq in";
  composed += formatFixed(area, 15, 4);

  std::array<char, areaLineWidth> buffer;
  buffer.fill(' ');
  std::copy_n(composed.begin(), std::min(composed.size(), buffer.size()), buffer.begin());
  const auto lastText = std::find_if(buffer.rbegin(), buffer.rend(), [](char c) { return c != ' '; });
  const auto length = static_cast<std::size_t>(buffer.rend() - lastText);
  // Taking out the point shifts the rest left and leaves one blank at the end.
  // Without text beyond that column there is nothing to shift.
  if (length >= areaPointColumn) {
    std::copy(buffer.begin() + areaPointColumn, buffer.begin() + length,
              buffer.begin() + (areaPointColumn - 1));
    buffer[length - 1] = ' ';
  }
  window.writeText(std::string_view(buffer.data(), length));
}

}  // namespace

void reportTriangle(const SolverState& state, TextWindow& window) {
  for (int position = sideAB; position <= sideBC; ++position) {
    window.writeLine(sideLine(state.elements, position));
  }
  for (int position = angleACB; position <= angleBAC; ++position) {
    window.writeLine(angleLine(state.elements, state.degreesPerRadian, position));
  }
  writeAreaText(state.elements, window);
}

}  // namespace solvance
