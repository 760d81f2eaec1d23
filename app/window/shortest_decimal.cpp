#include "app/window/shortest_decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <version>

namespace solvance {
namespace {

// The decimal `digits` (d, then the fraction's) times 10 to `exponent`, as
// printf's "%e" and std::to_chars write it: "1e+21", "-1.5e-07".
std::string scientificText(bool negative, const std::string& digits, int exponent) {
  std::string text = negative ? "-" : "";
  text += digits[0];
  if (digits.size() > 1) {
    text += '.';
    text.append(digits, 1);
  }
  char tail[16];
  std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return text + tail;
}

// The fewest significant digits that read back as `value` (finite), the
// first of them before the point, and the power of ten of that first digit.
void shortestDigits(double value, std::string& digits, int& exponent) {
  const bool negative = std::signbit(value);
  int binaryExponent = 0;
  const double fraction = std::frexp(value, &binaryExponent);
  const bool powerOfTwo = fraction == 0.5 || fraction == -0.5;
  for (int precision = 0; precision <= 16; ++precision) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*e", precision, value);
    const char* const e = std::strchr(text, 'e');
    digits.clear();
    for (const char* c = text + (negative ? 1 : 0); c < e; ++c) {
      if (*c != '.') {
        digits += *c;
      }
    }
    exponent = std::atoi(e + 1);
    const double read = std::strtod(text, nullptr);
    if (read == value) {
      return;
    }
    // Above a power of two the doubles lie twice as far apart as below it:
    // where the nearest decimal of these digits, below, reads back as another
    // double, the next one up may still read back as this one.
    if (powerOfTwo && std::fabs(read) < std::fabs(value)) {
      std::string up = digits;
      std::size_t at = up.size();
      while (at > 0 && up[at - 1] == '9') {
        up[--at] = '0';
      }
      int upExponent = exponent;
      if (at == 0) {
        up.insert(up.begin(), '1');
        up.pop_back();
        ++upExponent;
      } else {
        ++up[at - 1];
      }
      if (std::strtod(scientificText(negative, up, upExponent).c_str(), nullptr) == value) {
        digits = up;
        exponent = upExponent;
        return;
      }
    }
  }
}

}  // namespace

std::to_chars_result toCharsShortestByPrintf(char* first, char* last, double value) {
  std::string digits;
  int exponent = 0;
  shortestDigits(value, digits, exponent);
  const bool negative = std::signbit(value);
  const std::string scientific = scientificText(negative, digits, exponent);
  const int count = static_cast<int>(digits.size());
  std::string fixed = negative ? "-" : "";
  if (exponent + 1 >= count) {
    char whole[320];
    std::snprintf(whole, sizeof whole, "%.0f", std::fabs(value));
    fixed += whole;
  } else if (exponent >= 0) {
    fixed.append(digits, 0, static_cast<std::size_t>(exponent + 1));
    fixed += '.';
    fixed.append(digits, static_cast<std::size_t>(exponent + 1));
  } else {
    fixed += "0.";
    fixed.append(static_cast<std::size_t>(-exponent - 1), '0');
    fixed += digits;
  }
  const std::string& text = fixed.size() <= scientific.size() ? fixed : scientific;
  if (text.size() > static_cast<std::size_t>(last - first)) {
    return {last, std::errc::value_too_large};
  }
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc{}};
}

std::to_chars_result toCharsShortest(char* first, char* last, double value) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value);
#else
  return toCharsShortestByPrintf(first, last, value);
#endif
}

}  // namespace solvance
