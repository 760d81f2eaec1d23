#include "report/report_triangle.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "report/field_editors.h"
#include "report/shown_parts.h"
#include "solver/units.h"

namespace solvance {
namespace {

/// The labels as slices: two letters per side, three per angle.
constexpr std::string_view sideLabels = "ABACBC";
constexpr std::string_view angleLabels = "ACBABCBAC";

/// The degree sign "º", one Windows-1252 byte.
constexpr char degreeSign = '\xBA';

/// The area text is cut to this width.
constexpr std::size_t areaLineWidth = 80;
/// The column (from 1) of the point that ends the whole square feet; it is
/// taken out so that they read as an integer.
constexpr std::size_t areaPointColumn = 19;

// Each compose function replaces the contents of `line` with one line of the
// report; the caller reuses the one buffer for every line.

void composeSideLine(std::string& line, const ElementValues& elements, int position) {
  const double side = elements[position];
  const ShownLength shown = shownLength(side);
  line = " Side ";
  appendText(line, sideLabels.substr(static_cast<std::size_t>(position - sideAB) * 2, 2), 2);
  line += " =";
  appendInteger(line, shown.feet, wholeFeetWidth);
  line += "', ";
  appendFixed(line, shown.inches, inchesWidth, inchesDecimals);
  line += "\" ";
  appendFixed(line, side, decimalFeetWidth, decimalFeetDecimals);
}

void composeAngleLine(std::string& line, const ElementValues& elements, double degreesPerRadian,
                      int position) {
  const double radians = elements[position];
  const ShownAngle shown = shownAngle(radians, degreesPerRadian);
  line = " Angle ";
  appendText(line, angleLabels.substr(static_cast<std::size_t>(position - angleACB) * 3, 3), 3);
  line += " =  ";
  appendInteger(line, shown.degrees, 4);
  line += degreeSign;
  line += ", ";
  appendFixed(line, shown.minutes, 6, 2);
  line += "'  ";
  appendFixed(line, shown.decimalDegrees, 10, 4);
  line += "      ";
  appendFixed(line, radians, 10, 7);
  line += " radians";
}

void composeAreaText(std::string& line, const ElementValues& elements) {
  const ShownArea shown = shownArea(elements);
  line = " Area =";
  appendFixed(line, shown.wholeSquareFeet, 12, 0);
  line += " sq ft, ";
  appendFixed(line, shown.squareInches, 6, 2);
  line += " sq in";
  appendFixed(line, shown.squareFeet, 15, 4);

  // The text is cut to the line's width and written without trailing blanks.
  line.resize(std::min(line.size(), areaLineWidth));
  line.resize(line.find_last_not_of(' ') + 1);  // npos + 1 is 0: all blanks
  // Taking out the point shifts the rest left and leaves one blank at the end.
  // Without text beyond that column there is nothing to shift.
  if (line.size() >= areaPointColumn) {
    line.erase(areaPointColumn - 1, 1);
    line.push_back(' ');
  }
}

}  // namespace

std::array<std::string, reportLineCount> reportLines(const SolverState& state) {
  std::array<std::string, reportLineCount> lines;
  std::size_t next = 0;
  for (int position = sideAB; position <= sideBC; ++position) {
    composeSideLine(lines[next++], state.elements, position);
  }
  for (int position = angleACB; position <= angleBAC; ++position) {
    composeAngleLine(lines[next++], state.elements, state.degreesPerRadian, position);
  }
  composeAreaText(lines[next], state.elements);
  return lines;
}

}  // namespace solvance
