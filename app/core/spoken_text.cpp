/*
 * Puts a pass's result, or the refusal of a typed line, into sentences for a screen reader. The
 * numbers come from reportFields as finished text and are never rounded again here, which keeps
 * speech and screen in agreement. appendTriangle joins the fields into sentences, and
 * appendQuantity chooses the wording of each number and its unit. Text held as cells is turned
 * into UTF-8 on the way out.
 */
#include "app/core/spoken_text.h"

#include <array>
#include <cstddef>

#include "app/core/accessible_text.h"
#include "app/dialogue/given_values.h"
#include "app/window/windows1252.h"
#include "report/field_editors.h"
#include "report/report_fields.h"

namespace solvance {
namespace {

// Only the first cells of a line count; a refusal is always for them.
constexpr std::size_t cellsThatCount = 20;

constexpr std::string_view formatInWords =
    "Type a number of up to 5 digits, and if needed a comma and a second number of up to 4 "
    "digits, each with at most one decimal point, such as 12,6. Re-enter or enter X to exit.";

// A number as the report prints it and its unit: "1 foot", "3 feet", "0.50
// inches". A field of asterisks holds a number too large for it.
void appendQuantity(std::string& out, const std::string& field, std::string_view one,
                    std::string_view many) {
  // The asterisks would be read out as symbols, so words replace them; the unit is still named, in
  // the plural, to tell which part didn't fit.
  if (field.find_first_not_of('*') == std::string::npos) {
    out += "too large to show in ";
    out += many;
    return;
  }
  out += field;
  out += ' ';
  // The field is compared as text, so only a bare "1" takes the singular: "1 foot", but "1.00
  // inches" and "1.0000 feet".
  out += field == "1" ? one : many;
}

void appendTriangle(std::string& out, const ElementValues& triangle) {
  SolverState state;
  // reportFields takes a whole solver state, so the triangle is put into a fresh one whose other
  // members keep their defaults.
  state.elements = triangle;
  const ReportFields fields = reportFields(state);
  // Each length is told twice, split and as a decimal: 3.5 feet becomes "3 feet 6.00 inches,
  // 3.5000 feet".
  for (std::size_t k = 0; k < fields.sides.size(); ++k) {
    const SideFields& side = fields.sides[k];
    out += "Side ";
    out += elementNames[k];
    out += ": ";
    appendQuantity(out, side.feet, "foot", "feet");
    out += ' ';
    appendQuantity(out, side.inches, "inch", "inches");
    out += ", ";
    appendQuantity(out, side.decimalFeet, "foot", "feet");
    out += ". ";
  }
  for (std::size_t k = 0; k < fields.angles.size(); ++k) {
    const AngleFields& angle = fields.angles[k];
    out += "Angle ";
    // elementNames lists the sides before the angles, so the angles' names start after as many
    // entries as there are sides.
    out += elementNames[k + fields.sides.size()];
    out += ": ";
    appendQuantity(out, angle.degrees, "degree", "degrees");
    out += ' ';
    appendQuantity(out, angle.minutes, "minute", "minutes");
    out += ", ";
    appendQuantity(out, angle.decimalDegrees, "degree", "degrees");
    out += ", ";
    appendQuantity(out, angle.radians, "radian", "radians");
    out += ". ";
  }
  out += "Area: ";
  appendQuantity(out, fields.area.squareFeet, "square foot", "square feet");
  out += ' ';
  appendQuantity(out, fields.area.squareInches, "square inch", "square inches");
  out += ", ";
  appendQuantity(out, fields.area.decimalSquareFeet, "square foot", "square feet");
  // No blank follows the last full stop; spokenOutcome puts one before "Second triangle" itself.
  out += '.';
}

}  // namespace

std::string spokenOutcome(const PassRecord& pass) {
  if (pass.triangles.empty()) {
    return cellsToUtf8(unpadded(pass.message));
  }
  if (pass.triangles.size() == 1) {
    std::string out;
    appendTriangle(out, pass.triangles.front());
    return out;
  }
  std::string out = "Two triangles fit.";
  for (std::size_t index = 0; index < pass.triangles.size(); ++index) {
    // Any index above 0 is called the second, which relies on a pass having at most two triangles.
    out += index == 0 ? " First triangle: " : " Second triangle: ";
    appendTriangle(out, pass.triangles[index]);
  }
  return out;
}

std::string spokenRefusal(std::string_view prompt, std::string_view line) {
  // The line is cut while one byte is still one cell. After conversion a mark such as "º" takes
  // two bytes, and a cut could fall inside it. A shorter line is taken whole.
  std::string out = cellsToUtf8(unpadded(line.substr(0, cellsThatCount)));
  out += " was not accepted for ";
  out += cellsToUtf8(promptName(prompt));
  out += ". ";
  out += formatInWords;
  return out;
}

}  // namespace solvance
