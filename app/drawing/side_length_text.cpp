#include "app/drawing/side_length_text.h"

#include "report/field_editors.h"

namespace solvance {
namespace {

// The report's decimal-feet field.
constexpr int decimalFeetWidth = 11;
constexpr int decimalFeetDecimals = 4;

}  // namespace

std::string sideLengthText(double feet) {
  std::string text = formatFixed(feet, decimalFeetWidth, decimalFeetDecimals);
  text.erase(0, text.find_first_not_of(' '));
  return text + " ft";
}

}  // namespace solvance
