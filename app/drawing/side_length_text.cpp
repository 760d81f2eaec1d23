/*
 * Formats a side's length with the report's own field width and decimals, then trims the padding.
 */
#include "app/drawing/side_length_text.h"

#include "report/field_editors.h"
#include "report/report_triangle.h"

namespace solvance {

std::string sideLengthText(double feet) {
  std::string text = formatFixed(feet, decimalFeetWidth, decimalFeetDecimals);
  text.erase(0, text.find_first_not_of(' '));
  return text + " ft";
}

}  // namespace solvance
