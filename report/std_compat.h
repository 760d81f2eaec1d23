#pragma once

// Two pieces of the C++20 library that the field editors and the JSON Lines
// need and that not every standard library has: std::bit_cast and the
// floating-point std::to_chars. The web build's libc++ lacks both; where the library has
// them, the standard ones are used.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <version>

#if defined(__cpp_lib_bit_cast)
#include <bit>
#endif

namespace solvance {

/// The bits of `from` read as a `To` of the same size: std::bit_cast.
template <class To, class From>
To bitCast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From));
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  To to;
  std::memcpy(&to, &from, sizeof(To));
  return to;
#endif
}

/// What std::to_chars(first, last, value, std::chars_format::fixed, precision)
/// gives, through printf's "%.*f": both write the exact binary value correctly
/// rounded to `precision` decimals, so the digits are the same wherever the C
/// library converts exactly (glibc and musl do). Like to_chars it writes no
/// terminating null and fails with value_too_large when [first, last) is too short.
inline std::to_chars_result toCharsFixedByPrintf(char* first, char* last, double value,
                                                 int precision) {
  const auto room = static_cast<std::size_t>(last - first);
  const int length = std::snprintf(first, room, "%.*f", precision, value);
  if (length < 0 || static_cast<std::size_t>(length) > room) {
    return {last, std::errc::value_too_large};
  }
  if (static_cast<std::size_t>(length) == room) {
    // The text fits exactly, but printf needs a byte more for its null.
    std::string text(room + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", precision, value);
    std::memcpy(first, text.data(), room);
  }
  return {first + length, std::errc{}};
}

/// std::to_chars(first, last, value, std::chars_format::fixed, precision),
/// or the same through printf where the library has no floating-point to_chars.
inline std::to_chars_result toCharsFixed(char* first, char* last, double value, int precision) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value, std::chars_format::fixed, precision);
#else
  return toCharsFixedByPrintf(first, last, value, precision);
#endif
}

/// What std::to_chars(first, last, value) gives in its digits: the fewest
/// significant digits that read back as `value`, found through printf's
/// "%.*g" and strtod. The exponent may be written where to_chars would write
/// the digits out ("1e+02" for 100): the same double, but other text. Only
/// for finite values.
inline std::to_chars_result toCharsShortestByPrintf(char* first, char* last, double value) {
  char text[32];
  int length = 0;
  for (int digits = 1; digits <= 17; ++digits) {
    length = std::snprintf(text, sizeof text, "%.*g", digits, value);
    if (std::strtod(text, nullptr) == value) {
      break;
    }
  }
  if (length < 0 || length > last - first) {
    return {last, std::errc::value_too_large};
  }
  std::memcpy(first, text, static_cast<std::size_t>(length));
  return {first + length, std::errc{}};
}

/// std::to_chars(first, last, value), the shortest text that reads back as
/// `value`, or the same digits through printf where the library has no
/// floating-point to_chars.
inline std::to_chars_result toCharsShortest(char* first, char* last, double value) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value);
#else
  return toCharsShortestByPrintf(first, last, value);
#endif
}

}  // namespace solvance
