/*
 * Writes a length through the report's own field writers and trims each field's leading blanks as
 * it is appended, so the digits match the report's.
 */
#include "app/drawing/side_length_text.h"

#include "report/field_editors.h"
#include "report/report_triangle.h"
#include "report/shown_parts.h"

namespace solvance {
namespace {

/// Appends the field `append` writes, without its leading blanks.
template <typename Append>
void appendTrimmed(std::string& text, Append append) {
  const std::size_t from = text.size();
  append(text);
  // The search starts at the field, so the blank after the feet mark stays. A field of nothing but
  // blanks would be erased whole, as npos reaches past the end.
  text.erase(from, text.find_first_not_of(' ', from) - from);
}

}  // namespace

std::string sideLengthText(double feet, LengthForm form) {
  std::string text;
  if (form == LengthForm::decimalFeet) {
    appendTrimmed(text, [&](std::string& out) {
      appendFixed(out, feet, decimalFeetWidth, decimalFeetDecimals);
    });
    return text + " ft";
  }
  const ShownLength shown = shownLength(feet);
  appendTrimmed(text, [&](std::string& out) { appendInteger(out, shown.feet, wholeFeetWidth); });
  text += "' ";
  appendTrimmed(
      text, [&](std::string& out) { appendFixed(out, shown.inches, inchesWidth, inchesDecimals); });
  return text + "\"";
}

}  // namespace solvance
