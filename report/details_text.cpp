#include "report/details_text.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "report/field_editors.h"
#include "report/report_triangle.h"
#include "report/shown_parts.h"
#include "report/trade_lengths.h"

namespace solvance {
namespace {

// The labels are padded to one width so that the fields stand in columns.
constexpr int labelWidth = 16;

// The lengths' labels in the order they are listed (see lengthAt).
constexpr std::array<std::string_view, 12> lengthLabels = {
    "Perimeter",       "Height onto AB",  "Height onto AC", "Height onto BC",
    "Median from C",   "Median from B",   "Median from A",  "Bisector of ACB",
    "Bisector of ABC", "Bisector of BAC", "Inradius",       "Circumradius"};

// The length labelled lengthLabels[k].
double lengthAt(const TriangleDetails& details, std::size_t k) {
  if (k == 0) {
    return details.perimeter;
  }
  if (k <= 3) {
    return details.heights[k - 1];
  }
  if (k <= 6) {
    return details.medians[k - 4];
  }
  if (k <= 9) {
    return details.bisectors[k - 7];
  }
  return k == 10 ? details.inradius : details.circumradius;
}

std::string labelled(std::string_view label) {
  std::string line = " ";
  line += label;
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
  appendFixed(line, feet, decimalFeetWidth, decimalFeetDecimals);
  return line;
}

// Metres right-aligned in this many columns, so that they stand in a column
// for any length under ten kilometres.
constexpr std::size_t metresColumns = 8;

std::string tradeLengthLine(std::string_view label, double feet, int resolution) {
  std::string line = labelled(label);
  const std::string metres = metresText(metresOfFeet(feet));
  line.append(metresColumns > metres.size() ? metresColumns - metres.size() : 0, ' ');
  line += metres;
  line += " m  ";
  const InchFraction fraction = inchFraction(feet, resolution);
  line += inchFractionText(fraction);
  line += remainderText(fraction);
  return line;
}

}  // namespace

void appendTradeLengthLines(std::vector<std::string>& lines, const ElementValues& elements,
                            const TriangleDetails& details, int resolution) {
  const int shownFraction = isInchFraction(resolution) ? resolution : defaultInchFraction;
  lines.push_back(" In metres, and in inches to the nearest 1/" + std::to_string(shownFraction) +
                  ":");
  constexpr std::array<std::string_view, 3> sideLabels = {"Side AB", "Side AC", "Side BC"};
  for (int position = sideAB; position <= sideBC; ++position) {
    lines.push_back(tradeLengthLine(sideLabels[static_cast<std::size_t>(position - sideAB)],
                                    elements[position], shownFraction));
  }
  for (std::size_t k = 0; k < lengthLabels.size(); ++k) {
    lines.push_back(tradeLengthLine(lengthLabels[k], lengthAt(details, k), shownFraction));
  }
  std::string area = labelled("Area");
  const std::string squareMetres = squareMetresText(squareMetresOfSquareFeet(details.area));
  area.append(metresColumns + 1 > squareMetres.size() ? metresColumns + 1 - squareMetres.size() : 0,
              ' ');
  area += squareMetres;
  area += " sq m";
  lines.push_back(std::move(area));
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
  for (std::size_t k = 0; k < lengthLabels.size(); ++k) {
    lines.push_back(lengthLine(lengthLabels[k], lengthAt(details, k)));
  }
}

std::vector<std::string> detailsLines(const TriangleDetails& details, FoundFrom found) {
  std::vector<std::string> lines;
  appendDetailsLines(lines, details, found);
  return lines;
}

}  // namespace solvance
