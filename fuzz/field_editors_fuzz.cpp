// Any double, width and decimals for formatFixed, any 32-bit integer and
// width for formatInteger. Every field is exactly as wide as asked; a number
// shown reads back, as a decimal, to within half a unit of its last decimal,
// exact ties away from zero; asterisks stand exactly when the number cannot
// fit. The expected digits come from an exact decimal expansion of the double,
// compared in decimal, so no rounding of the check itself can hide a fault.
//
// Input: byte 0 the width, byte 1 the decimals, bytes 2 to 9 the double,
// bytes 10 to 13 the integer (missing bytes count as zero).

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "report/field_editors.h"

namespace solvance::fuzz {
namespace {

// Wider and with more decimals than any field the report prints.
constexpr int widthLimit = 40;
constexpr int decimalsLimit = 24;
// Every finite double has at most 1074 decimals and 309 integer digits.
constexpr int exactDecimals = 1074;

// Decimal magnitudes as digit strings scaled by 10^exactDecimals, without
// leading zeros ("" is zero), compared as whole numbers.
int compareDigits(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) {
    return a.size() < b.size() ? -1 : 1;
  }
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::string stripLeadingZeros(std::string digits) {
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  return digits;
}

// a - b for a >= b.
std::string subtract(const std::string& a, const std::string& b) {
  std::string result = a;
  int borrow = 0;
  for (std::size_t i = 0; i < result.size(); ++i) {
    const std::size_t ai = result.size() - 1 - i;
    int digit = result[ai] - '0' - borrow - (i < b.size() ? b[b.size() - 1 - i] - '0' : 0);
    borrow = digit < 0 ? 1 : 0;
    result[ai] = static_cast<char>('0' + digit + 10 * borrow);
  }
  return stripLeadingZeros(result);
}

// |value| exactly, scaled by 10^exactDecimals.
std::string exactScaled(double value) {
  static std::array<char, 1 + 309 + 1 + exactDecimals + 8> buffer;
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                    std::chars_format::fixed, exactDecimals);
  check(error == std::errc{}, "the exact expansion fits its buffer");
  std::string digits(buffer.data(), end);
  digits.erase(digits.find('.'), 1);
  return stripLeadingZeros(digits);
}

// The shown number "[-][digits].digits", scaled by 10^exactDecimals.
std::string shownScaled(std::string_view number, int decimals) {
  std::string digits;
  for (const char c : number) {
    if (c >= '0' && c <= '9') {
      digits.push_back(c);
    }
  }
  digits.append(static_cast<std::size_t>(exactDecimals - decimals), '0');
  return stripLeadingZeros(digits);
}

bool isAllOf(std::string_view text, char c) {
  return !text.empty() && text.find_first_not_of(c) == std::string_view::npos;
}

// The field without its leading blanks: a right-aligned number.
std::string_view trimmedLeft(std::string_view field) {
  return field.substr(std::min(field.find_first_not_of(' '), field.size()));
}

void checkNumberShape(std::string_view number, int decimals) {
  const std::size_t point = number.find('.');
  check(point != std::string_view::npos, "the point is always written");
  check(number.size() - point - 1 == static_cast<std::size_t>(decimals), "exactly d decimals");
  std::string_view integer = number.substr(0, point);
  if (!integer.empty() && integer.front() == '-') {
    integer.remove_prefix(1);
  }
  for (const char c : number.substr(point + 1)) {
    check(c >= '0' && c <= '9', "decimals are digits");
  }
  for (const char c : integer) {
    check(c >= '0' && c <= '9', "integer digits are digits");
  }
  check(integer.size() <= 1 || integer.front() != '0', "no leading zeros");
}

void checkFixed(double value, int width, int decimals) {
  const std::string field = formatFixed(value, width, decimals);
  check(field.size() == static_cast<std::size_t>(width), "formatFixed is exactly as wide as asked");
  if (!std::isfinite(value)) {
    const std::string_view word = std::isnan(value) ? " NaN"
                                  : value < 0       ? " -Infinity"
                                                    : " Infinity";
    check(field.starts_with(word) || isAllOf(field, '*'), "a word or asterisks for no number");
    return;
  }
  // A field wide enough for any number shows it whole; the narrow field
  // must show the same, or the same without the "0" before the point, or
  // asterisks exactly when neither fits.
  const std::string wide = formatFixed(value, 1 + 309 + 1 + decimalsLimit + 2, decimals);
  const std::string_view full = trimmedLeft(wide);
  checkNumberShape(full, decimals);
  std::string compact(full);
  if (const std::size_t zero = compact.find("0.");
      zero != std::string::npos && (zero == 0 || compact[zero - 1] == '-')) {
    compact.erase(zero, 1);
  }
  const std::string_view shown = trimmedLeft(field);
  if (full.size() <= static_cast<std::size_t>(width)) {
    check(shown == full, "a number that fits is shown whole");
  } else if (compact.size() <= static_cast<std::size_t>(width)) {
    check(shown == compact, "the 0 before the point gives way when there is no room");
  } else {
    check(isAllOf(field, '*'), "asterisks when the number cannot fit");
    return;
  }

  const bool minus = full.front() == '-';
  const std::string shownValue = shownScaled(full, decimals);
  const std::string exact = exactScaled(value);
  check(!minus || (std::signbit(value) && !shownValue.empty()),
        "a minus sign only for a negative non-zero result");
  check(minus || !std::signbit(value) || shownValue.empty(),
        "a negative result keeps its minus sign");
  const int order = compareDigits(shownValue, exact);
  const std::string distance =
      order >= 0 ? subtract(shownValue, exact) : subtract(exact, shownValue);
  std::string half = "5";
  half.append(static_cast<std::size_t>(exactDecimals - decimals - 1), '0');
  const int against = compareDigits(distance, half);
  check(against <= 0, "reads back within half a unit of the last decimal");
  check(against < 0 || order > 0, "an exact tie rounds away from zero");
}

void checkInteger(std::int32_t value, int width) {
  const std::string field = formatInteger(value, width);
  check(field.size() == static_cast<std::size_t>(width),
        "formatInteger is exactly as wide as asked");
  const std::string text = std::to_string(value);
  if (text.size() > static_cast<std::size_t>(width)) {
    check(isAllOf(field, '*'), "asterisks when the integer cannot fit");
  } else {
    check(trimmedLeft(field) == text, "the integer right-aligned, the sign before its first digit");
  }
}

}  // namespace
}  // namespace solvance::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace solvance::fuzz;
  std::array<std::uint8_t, 14> bytes{};
  std::memcpy(bytes.data(), data, std::min(size, bytes.size()));
  const int width = 1 + bytes[0] % widthLimit;
  const int decimals = bytes[1] % (decimalsLimit + 1);
  double value = 0.0;
  std::memcpy(&value, &bytes[2], sizeof value);
  std::int32_t integer = 0;
  std::memcpy(&integer, &bytes[10], sizeof integer);

  checkFixed(value, width, decimals);
  checkInteger(integer, width);
  check(solvance::formatText("AB", width).size() == static_cast<std::size_t>(width),
        "formatText is exactly as wide as asked");
  return 0;
}
