#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "report/triangle_details.h"

namespace solvance {

/// The details as lines of Windows-1252 cells, each at most 80 wide: how the
/// triangle was found, its kind, then every length in whole feet and inches
/// and in decimal feet, in the report's own fields:
///   " Perimeter       =      12',   0.00"     12.0000"
std::vector<std::string> detailsLines(const TriangleDetails& details, FoundFrom found);

/// The lengths again as a tape and a metric rule read them: the three sides
/// of `elements` and every length of `details`, each in metres to the
/// millimetre and in feet, inches and a fraction of an inch rounded to the
/// nearest 1/`resolution` (with what the rounding left, in thousandths of an
/// inch), then the area in square metres, under a heading that names the fraction:
///   " Perimeter       =    3.658 m  12' 0""
void appendTradeLengthLines(std::vector<std::string>& lines, const ElementValues& elements,
                            const TriangleDetails& details, int resolution);

/// One of the lengths the details list: its label and its value in feet.
struct DetailsLength {
  std::string_view label;  ///< "Perimeter", "Height onto AB", ...
  double feet = 0.0;
};

/// The lengths of `details` in the order detailsLines lists them.
std::array<DetailsLength, 12> detailsLengths(const TriangleDetails& details);

/// A length's fields as a details line shows them, each as wide as the line
/// writes it: whole feet (8 wide), inches (6 wide, 2 decimals) and decimal
/// feet (the report's side field).
struct LengthFields {
  std::string feet;
  std::string inches;
  std::string decimalFeet;
};

/// The fields of a length of `feet`.
LengthFields lengthFields(double feet);

/// detailsLines, appended to `lines`.
void appendDetailsLines(std::vector<std::string>& lines, const TriangleDetails& details,
                        FoundFrom found);

}  // namespace solvance
