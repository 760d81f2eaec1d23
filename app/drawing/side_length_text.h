#pragma once

#include <string>

namespace solvance {

/// A side's length as a drawing labels it: the report's decimal feet (four
/// decimals, rounded as the report rounds them) without the field's leading
/// blanks, then " ft", so that the label and the report agree digit for digit.
/// Example: sideLengthText(9.928203230275509) == "9.9282 ft".
std::string sideLengthText(double feet);

}  // namespace solvance
