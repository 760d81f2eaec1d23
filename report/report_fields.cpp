#include "report/report_fields.h"

#include <string_view>

#include "report/details_text.h"
#include "report/field_editors.h"
#include "report/shown_parts.h"

namespace solvance {
namespace {

// A field without the blanks that pad it (and that pad a NaN's word).
std::string unpadded(const std::string& field) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string::npos) {
    return {};
  }
  return field.substr(first, field.find_last_not_of(' ') + 1 - first);
}

// The widths and decimals are the report's own (see reportLines); a side's
// are a length's in the details.
SideFields sideFields(double feet) {
  const LengthFields padded = lengthFields(feet);
  return {unpadded(padded.feet), unpadded(padded.inches), unpadded(padded.decimalFeet)};
}

AngleFields angleFields(double radians, double degreesPerRadian) {
  const ShownAngle shown = shownAngle(radians, degreesPerRadian);
  return {unpadded(formatInteger(shown.degrees, 4)), unpadded(formatFixed(shown.minutes, 6, 2)),
          unpadded(formatFixed(shown.decimalDegrees, 10, 4)),
          unpadded(formatFixed(radians, 10, 7))};
}

AreaFields areaFields(const ElementValues& elements) {
  const ShownArea shown = shownArea(elements);
  std::string whole = unpadded(formatFixed(shown.wholeSquareFeet, 12, 0));
  // The report takes out the point after the whole square feet.
  if (whole.ends_with('.')) {
    whole.pop_back();
  }
  return {whole, unpadded(formatFixed(shown.squareInches, 6, 2)),
          unpadded(formatFixed(shown.squareFeet, 15, 4))};
}

}  // namespace

ReportFields reportFields(const SolverState& state) {
  ReportFields fields;
  for (int k = 0; k < 3; ++k) {
    fields.sides[k] = sideFields(state.elements[sideAB + k]);
    fields.angles[k] = angleFields(state.elements[angleACB + k], state.degreesPerRadian);
  }
  fields.area = areaFields(state.elements);
  return fields;
}

}  // namespace solvance
