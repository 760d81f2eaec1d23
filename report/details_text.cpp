/*
 * Builds the text lines that describe one triangle's details. Each labelled line starts with a
 * label padded to a common column, and lengths then pass through fixed-width field editors, so a
 * number too wide for its field turns into asterisks without shifting the columns. Heights,
 * medians and bisectors are printed by walking label tables in step with the value arrays.
 */
#include "report/details_text.h"

#include <array>
#include <string_view>

#include "report/field_editors.h"
#include "report/report_triangle.h"
#include "report/shown_parts.h"

namespace solvance {
namespace {

// The labels are padded to one width so that the fields stand in columns.
constexpr int labelWidth = 16;

// Index k means the same corner in all three tables: 0 is C with its opposite side AB, 1 is B with
// AC, 2 is A with BC. Reordering one table would mislabel lengths silently.
constexpr std::array<std::string_view, 3> heightLabels = {"Height onto AB", "Height onto AC",
                                                          "Height onto BC"};
constexpr std::array<std::string_view, 3> medianLabels = {"Median from C", "Median from B",
                                                          "Median from A"};
constexpr std::array<std::string_view, 3> bisectorLabels = {"Bisector of ACB", "Bisector of ABC",
                                                            "Bisector of BAC"};

std::string labelled(std::string_view label) {
  std::string line = " ";
  line += label;
  // Pads "Kind" with twelve blanks; a label over 16 characters would be cut.
  line.resize(1 + labelWidth, ' ');
  line += "=";
  return line;
}

// The fields of the report's side lines: whole feet, inches, decimal feet.
std::string lengthLine(std::string_view label, double feet) {
  std::string line = labelled(label);
  const ShownLength shown = shownLength(feet);
  appendInteger(line, shown.feet, 8);
  line += "', ";
  appendFixed(line, shown.inches, 6, 2);
  line += "\" ";
  // Uses the unsplit value, so rounding the inches does not affect it.
  appendFixed(line, feet, decimalFeetWidth, decimalFeetDecimals);
  return line;
}

}  // namespace

std::vector<std::string> detailsLines(const TriangleDetails& details, FoundFrom found) {
  std::vector<std::string> lines;
  lines.reserve(15);
  lines.push_back(" Found " + std::string(foundFromText(found)));
  lines.push_back(labelled("Kind") + " " + std::string(angleKindName(details.angleKind)) + ", " +
                  std::string(sideKindName(details.sideKind)));
  lines.push_back(lengthLine("Perimeter", details.perimeter));
  for (const auto& [labels, values] :
       {std::pair{&heightLabels, &details.heights}, std::pair{&medianLabels, &details.medians},
        std::pair{&bisectorLabels, &details.bisectors}}) {
    for (std::size_t k = 0; k < 3; ++k) {
      lines.push_back(lengthLine((*labels)[k], (*values)[k]));
    }
  }
  lines.push_back(lengthLine("Inradius", details.inradius));
  lines.push_back(lengthLine("Circumradius", details.circumradius));
  return lines;
}

}  // namespace solvance
