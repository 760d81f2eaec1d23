#include "report/report_fields.h"

#include <string_view>

#include "report/details_text.h"
#include "report/field_editors.h"
#include "report/shown_parts.h"

namespace solvance {
namespace {

// The widths and decimals are the report's own (see reportLines); a side's
// are a length's in the details. Each field is kept without its padding.
std::string unpaddedField(std::string_view padded) { return std::string(unpadded(padded)); }

SideFields sideFields(double feet) {
  const LengthFields padded = lengthFields(feet);
  return {unpaddedField(padded.feet), unpaddedField(padded.inches),
          unpaddedField(padded.decimalFeet)};
}

AngleFields angleFields(double radians, double degreesPerRadian) {
  const ShownAngle shown = shownAngle(radians, degreesPerRadian);
  return {unpaddedField(formatInteger(shown.degrees, 4)),
          unpaddedField(formatFixed(shown.minutes, 6, 2)),
          unpaddedField(formatFixed(shown.decimalDegrees, 10, 4)),
          unpaddedField(formatFixed(radians, 10, 7))};
}

AreaFields areaFields(const ElementValues& elements) {
  const ShownArea shown = shownArea(elements);
  std::string whole = unpaddedField(formatFixed(shown.wholeSquareFeet, 12, 0));
  // The report takes out the point after the whole square feet.
  if (whole.ends_with('.')) {
    whole.pop_back();
  }
  return {whole, unpaddedField(formatFixed(shown.squareInches, 6, 2)),
          unpaddedField(formatFixed(shown.squareFeet, 15, 4))};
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
