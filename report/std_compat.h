#pragma once

// Two pieces of the C++20 library that the field editors need and that not
// every standard library has: std::bit_cast and the fixed-precision
// floating-point std::to_chars. The web build's libc++ lacks both; where the
// library has them, the standard ones are used.

#include <charconv>
#include <cstdio>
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

}  // namespace solvance
