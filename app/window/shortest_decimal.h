#pragma once

// The shortest decimal that reads back as a double, as std::to_chars writes
// it, for the JSON numbers: the standard library's wherever it has the
// floating-point to_chars; the web build's libc++ lacks it, and there the
// same text comes through printf and strtod.

#include <charconv>

namespace solvance {

/// What std::to_chars(first, last, value) writes, through printf and strtod
/// alone: the fewest significant digits that read back as `value`, in fixed
/// notation or with an exponent, whichever is shorter, fixed on a tie; a whole
/// number written out in all its digits, as printf's "%.0f" writes it ("100",
/// "1e+21", "1.5e-07", "4611686018427387904"). Only for finite values.
std::to_chars_result toCharsShortestByPrintf(char* first, char* last, double value);

/// std::to_chars(first, last, value), the shortest text that reads back as
/// `value`, or the same text through printf where the library has no
/// floating-point to_chars.
std::to_chars_result toCharsShortest(char* first, char* last, double value);

}  // namespace solvance
