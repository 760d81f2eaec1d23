#include "report/details_text.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "report/field_editors.h"
#include "report/report_triangle.h"
#include "report/shown_parts.h"

namespace solvance {
namespace {

// The labels are padded to one width so that the fields stand in columns.
constexpr int labelWidth = 16;

std::string labelled(std::string_view label) {
  std::string line = " ";
  line += label;
  line.resize(1 + labelWidth, ' ');
  line += "=";
  return line;
}

// The fields of the report's side lines: whole feet, inches, decimal feet.
std::string lengthLine(const DetailsLength& length) {
  std::string line = labelled(length.label);
  const LengthFields fields = lengthFields(length.feet);
  line += fields.feet;
  line += "', ";
  line += fields.inches;
  line += "\" ";
  line += fields.decimalFeet;
  return line;
}

}  // namespace

std::array<DetailsLength, 12> detailsLengths(const TriangleDetails& details) {
  return {{{"Perimeter", details.perimeter},
           {"Height onto AB", details.heights[0]},
           {"Height onto AC", details.heights[1]},
           {"Height onto BC", details.heights[2]},
           {"Median from C", details.medians[0]},
           {"Median from B", details.medians[1]},
           {"Median from A", details.medians[2]},
           {"Bisector of ACB", details.bisectors[0]},
           {"Bisector of ABC", details.bisectors[1]},
           {"Bisector of BAC", details.bisectors[2]},
           {"Inradius", details.inradius},
           {"Circumradius", details.circumradius}}};
}

LengthFields lengthFields(double feet) {
  LengthFields fields;
  const ShownLength shown = shownLength(feet);
  appendInteger(fields.feet, shown.feet, 8);
  appendFixed(fields.inches, shown.inches, 6, 2);
  appendFixed(fields.decimalFeet, feet, decimalFeetWidth, decimalFeetDecimals);
  return fields;
}

void appendDetailsLines(std::vector<std::string>& lines, const TriangleDetails& details,
                        FoundFrom found) {
  std::string line = " Found ";
  line += foundFromText(found);
  lines.push_back(std::move(line));
  line = labelled("Kind");
  line += ' ';
  line += angleKindName(details.angleKind);
  line += ", ";
  line += sideKindName(details.sideKind);
  lines.push_back(std::move(line));
  // One call in a loop over a table: the page carries this code.
  for (const DetailsLength& length : detailsLengths(details)) {
    lines.push_back(lengthLine(length));
  }
}

std::vector<std::string> detailsLines(const TriangleDetails& details, FoundFrom found) {
  std::vector<std::string> lines;
  appendDetailsLines(lines, details, found);
  return lines;
}

}  // namespace solvance
