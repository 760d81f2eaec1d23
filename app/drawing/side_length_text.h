#pragma once

#include <string>

namespace solvance {

/// The forms a drawing writes a side's length in, the one it prefers first.
enum class LengthForm {
  feetAndInches,  ///< as the report's side lines print it: "12' 6.00\""
  decimalFeet,    ///< the report's decimal feet: "12.5000 ft"
};

/// A side's length as a drawing labels it, in the report's own digits (its
/// fields, rounded as the report rounds them, without their leading blanks):
/// the whole feet and the inches beside them, one blank between, or the
/// decimal feet then " ft". A field too narrow for its value shows the
/// report's asterisks. Examples: sideLengthText(12.5, LengthForm::feetAndInches)
/// == "12' 6.00\""; sideLengthText(9.928203230275509, LengthForm::decimalFeet)
/// == "9.9282 ft".
std::string sideLengthText(double feet, LengthForm form);

}  // namespace solvance
