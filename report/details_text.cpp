/*
 * Turns a triangle's computed lengths into two listings: feet, inches and decimal feet, or metres
 * with inch fractions. Both walk the one table that detailsLengths builds, so their labels and
 * order stay in step. Every line but the headings starts with a label padded to a common width,
 * followed by the fixed-width fields. Nothing is kept between calls: the append functions only add
 * to the end of the caller's vector.
 */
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

std::string labelled(std::string_view label) {
  std::string line = " ";
  line += label;
  // resize cuts as well as pads: a label over 16 characters would lose its end. The longest here,
  // "Bisector of ACB", has 15.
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

// Metres right-aligned in this many columns, so that they stand in a column
// for any length under ten kilometres.
constexpr std::size_t metresColumns = 8;

std::string tradeLengthLine(std::string_view label, double feet, int resolution) {
  std::string line = labelled(label);
  const std::string metres = metresText(metresOfFeet(feet));
  // The sizes are unsigned, so the comparison must come first: a 9-character text would otherwise
  // wrap 8 - 9 to a huge count. A 5-character text gets 3 blanks.
  line.append(metresColumns > metres.size() ? metresColumns - metres.size() : 0, ' ');
  line += metres;
  line += " m  ";
  const InchFraction fraction = inchFraction(feet, resolution);
  line += inchFractionText(fraction);
  line += remainderText(fraction);
  return line;
}

}  // namespace

// Index k follows the sides AB, AC, BC and the corner facing each: heights[0] stands on AB, while
// medians[0] and bisectors[0] start at C.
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

// Whole feet and inches come from one split of the length, decimal feet from the unsplit value. A
// number too wide for its field turns into asterisks, so the columns hold.
LengthFields lengthFields(double feet) {
  LengthFields fields;
  const ShownLength shown = shownLength(feet);
  appendInteger(fields.feet, shown.feet, 8);
  appendFixed(fields.inches, shown.inches, 6, 2);
  appendFixed(fields.decimalFeet, feet, decimalFeetWidth, decimalFeetDecimals);
  return fields;
}

void appendTradeLengthLines(std::vector<std::string>& lines, const ElementValues& elements,
                            const TriangleDetails& details, int resolution) {
  // An unsupported resolution falls back to the default before the heading is written, so heading
  // and lines name the same fraction.
  const int shownFraction = isInchFraction(resolution) ? resolution : defaultInchFraction;
  lines.push_back(" In metres, and in inches to the nearest 1/" + std::to_string(shownFraction) +
                  ":");
  constexpr std::array<std::string_view, 3> sideLabels = {"Side AB", "Side AC", "Side BC"};
  // Relies on sideAB, sideAC and sideBC being consecutive and in the order of the labels.
  for (int position = sideAB; position <= sideBC; ++position) {
    lines.push_back(tradeLengthLine(sideLabels[static_cast<std::size_t>(position - sideAB)],
                                    elements[position], shownFraction));
  }
  for (const DetailsLength& length : detailsLengths(details)) {
    lines.push_back(tradeLengthLine(length.label, length.feet, shownFraction));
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
  // Length lines get their gap from the feet field's padding; these words have none.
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

// Gives 14 lines: the origin, the kind and the 12 lengths.
std::vector<std::string> detailsLines(const TriangleDetails& details, FoundFrom found) {
  std::vector<std::string> lines;
  appendDetailsLines(lines, details, found);
  return lines;
}

}  // namespace solvance
