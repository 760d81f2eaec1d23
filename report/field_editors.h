#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace solvance {

// Fixed-width fields: each editor returns exactly `width` single-byte
// characters, right-aligned and padded with blanks on the left, or `width`
// asterisks when the value does not fit. They never fail. A width below 1
// gives an empty field.

/// The decimal digits of `value`, a minus sign directly before the first one.
/// Example: formatInteger(-5, 4) == "  -5"; formatInteger(INT32_MIN, 8) == "********".
std::string formatInteger(std::int32_t value, int width);

/// `value` with exactly `decimals` digits after a point that is always written.
///
/// Rounds the exact binary value of the double, not a shorter decimal rendering
/// of it: only a value exactly halfway between two results rounds away from
/// zero (unlike printf, which goes to even), and a value a hair below or above
/// a halfway point goes to the nearer result. So 0.125 gives "0.13" and 2.5 gives
/// "3." with no decimals, while -0.005, stored a little beyond -0.005, gives
/// "-0.01". A value that rounds to zero shows no minus sign. Below 1, a "0"
/// goes before the point only when the field has room for it. NaN gives " NaN"
/// and infinities " Infinity" or " -Infinity", left-aligned and blank-padded,
/// or asterisks when the field is too narrow for the word. A negative
/// `decimals` counts as 0.
/// Example: formatFixed(-0.5, 4, 2) == "-.50"; formatFixed(6.0, 12, 0) == "          6.".
std::string formatFixed(double value, int width, int decimals);

/// `text` right-aligned in `width` columns, or its first `width` characters when longer.
std::string formatText(std::string_view text, int width);

/// `text` itself: a field exactly as wide as the text.
std::string formatText(std::string_view text);

/// `field` without the blanks that pad it: on the left of a number, on the
/// right of a word such as NaN. Example: unpadded("  -5") == "-5".
std::string_view unpadded(std::string_view field);

// The same fields appended to `out`, for composing a line without a string
// per field: the report writes thousands of lines a second.

/// Appends what formatInteger gives.
void appendInteger(std::string& out, std::int32_t value, int width);

/// Appends what formatFixed gives.
void appendFixed(std::string& out, double value, int width, int decimals);

/// Appends what formatText gives.
void appendText(std::string& out, std::string_view text, int width);

}  // namespace solvance
