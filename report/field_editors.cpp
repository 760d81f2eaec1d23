#include "report/field_editors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "report/std_compat.h"

namespace solvance {
namespace {

std::size_t columnsOf(int width) { return static_cast<std::size_t>(width); }

void appendAsterisks(std::string& out, int width) { out.append(columnsOf(width), '*'); }

/// The words for NaN and the infinities stand at the left of the field.
void appendWordField(std::string& out, std::string_view word, int width) {
  if (static_cast<int>(word.size()) > width) {
    return appendAsterisks(out, width);
  }
  out.append(word);
  out.append(columnsOf(width) - word.size(), ' ');
}

/// Whether `magnitude` (finite, not negative) lies exactly halfway between two
/// numbers of `decimals` decimals. Such a value is an odd multiple of
/// 10^-decimals / 2; as it is also a binary fraction, the factor 5^decimals
/// must sit in the odd multiple, so the value is odd / 2^(decimals + 1): its
/// lowest set bit is worth exactly 2^-(decimals + 1).
bool isExactTie(double magnitude, int decimals) {
  const auto bits = bitCast<std::uint64_t>(magnitude);
  constexpr std::uint64_t fractionMask = (std::uint64_t{1} << 52) - 1;
  const auto biasedExponent = static_cast<int>(bits >> 52);
  std::uint64_t significand = bits & fractionMask;
  int exponent = -1074;  // subnormals: significand * 2^-1074
  if (biasedExponent != 0) {
    significand |= std::uint64_t{1} << 52;
    exponent = biasedExponent - 1075;
  }
  if (significand == 0) {
    return false;
  }
  return exponent + std::countr_zero(significand) == -1 - decimals;
}

/// 10^k for k = 0..22, every one exact in a double.
constexpr std::array<double, 23> exactPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

/// Room for the integer digits of any finite double (at most 309), the point
/// and a carry digit; the decimals come on top.
constexpr std::size_t integerDigitsRoom = 312;

/// Adds one unit in the last place to the decimal text [first, last), passing
/// over the point; returns the new first character, one place earlier when the
/// carry adds a digit (the caller keeps a free byte before `first`).
char* incrementDecimal(char* first, char* last) {
  for (char* digit = last; digit != first;) {
    --digit;
    if (*digit == '.') {
      continue;
    }
    if (*digit != '9') {
      ++*digit;
      return first;
    }
    *digit = '0';
  }
  *--first = '1';
  return first;
}

/// 10^k for k = 0..19, every one exact in 64 bits.
constexpr std::array<std::uint64_t, 20> powersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

/// `magnitude` (finite, not negative) times 10^decimals, rounded to a whole
/// number with exact ties away from zero, computed exactly in integers: the
/// double is m * 2^e, so the product is (m * 10^decimals) * 2^e, whose bits
/// below the binary point decide the rounding on their own. Empty when the
/// result would not fit in 64 bits; the caller then takes the general path.
std::optional<std::uint64_t> scaledAndRounded(double magnitude, int decimals) {
  if (decimals >= static_cast<int>(powersOfTen.size())) {
    return std::nullopt;
  }
  const auto bits = bitCast<std::uint64_t>(magnitude);
  const auto biasedExponent = static_cast<int>(bits >> 52);
  std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -1074;
  if (biasedExponent != 0) {
    significand |= std::uint64_t{1} << 52;
    exponent = biasedExponent - 1075;
  }
  __extension__ using Wide = unsigned __int128;
  // Below 2^53 * 10^19 < 2^117: no overflow.
  const Wide product = Wide{significand} * powersOfTen[static_cast<std::size_t>(decimals)];
  Wide rounded = 0;
  if (exponent >= 0) {
    if (exponent >= 64 || (product >> (64 - exponent)) != 0) {
      return std::nullopt;
    }
    rounded = product << exponent;
  } else if (-exponent < 128) {
    const int shift = -exponent;
    const Wide half = Wide{1} << (shift - 1);
    rounded = (product >> shift) + ((product & ((half << 1) - 1)) >= half ? 1 : 0);
  }
  // Otherwise the product lies below half of 2^-exponent and rounds to zero.
  if (rounded >> 64 != 0) {
    return std::nullopt;
  }
  return static_cast<std::uint64_t>(rounded);
}

/// q = `scaled` / 10^decimals as text: integer digits ("0" below one), then
/// the point and the decimals when there are any. Returns the end.
char* writeScaled(char* out, std::uint64_t scaled, int decimals) {
  const std::uint64_t unit = powersOfTen[static_cast<std::size_t>(decimals)];
  out = std::to_chars(out, out + 20, scaled / unit).ptr;
  if (decimals > 0) {
    *out++ = '.';
    std::uint64_t fraction = scaled % unit;
    for (int place = decimals - 1; place >= 0; --place) {
      out[place] = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    out += decimals;
  }
  return out;
}

}  // namespace

void appendInteger(std::string& out, std::int32_t value, int width) {
  if (width <= 0) {
    return;
  }
  std::array<char, 11> text;  // "-2147483648"
  const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  const auto length = static_cast<int>(end - text.data());
  if (length > width) {
    return appendAsterisks(out, width);
  }
  out.append(columnsOf(width - length), ' ');
  out.append(text.data(), static_cast<std::size_t>(length));
}

void appendFixed(std::string& out, double value, int width, int decimals) {
  if (width <= 0) {
    return;
  }
  decimals = std::max(decimals, 0);
  if (std::isnan(value)) {
    return appendWordField(out, " NaN", width);
  }
  if (std::isinf(value)) {
    return appendWordField(out, value < 0 ? " -Infinity" : " Infinity", width);
  }
  // The point and the decimals alone need decimals + 1 columns.
  if (decimals >= width) {
    return appendAsterisks(out, width);
  }
  const double magnitude = std::fabs(value);
  // Integer digits that cannot fit even before rounding: no need to convert.
  const int integerRoom = width - decimals - 1;
  if (integerRoom < static_cast<int>(exactPowersOfTen.size()) &&
      magnitude >= exactPowersOfTen[static_cast<std::size_t>(integerRoom)]) {
    return appendAsterisks(out, width);
  }

  std::array<char, 512> stackBuffer;
  std::string heapBuffer;
  char* first = stackBuffer.data() + 1;  // the byte before takes a carry digit
  char* last = nullptr;
  if (const std::optional<std::uint64_t> scaled = scaledAndRounded(magnitude, decimals)) {
    last = writeScaled(first, *scaled, decimals);
  } else {
    // to_chars gives the exact binary value correctly rounded, but breaks exact
    // ties toward even. For a tie, ask for one digit more: that expansion is
    // exact and ends in the 5, which is then dropped and rounded away from zero.
    const bool tie = isExactTie(magnitude, decimals);
    const int precision = tie ? decimals + 1 : decimals;
    const std::size_t room = integerDigitsRoom + static_cast<std::size_t>(precision);
    char* buffer = stackBuffer.data();
    if (room > stackBuffer.size()) {
      heapBuffer.resize(room);
      buffer = heapBuffer.data();
    }
    first = buffer + 1;
    last = toCharsFixed(first, buffer + room, magnitude, precision).ptr;
    if (tie) {
      --last;  // the exact 5
      if (decimals == 0) {
        --last;  // and the point that came with it
      }
      first = incrementDecimal(first, last);
    }
  }

  // [first, last) is now q: integer digits, then (for decimals > 0) the point
  // and the decimals. An integer part of "0" means q has no integer digits.
  const std::size_t fractionStart = static_cast<std::size_t>(last - first) -
                                    static_cast<std::size_t>(decimals) - (decimals > 0 ? 1 : 0);
  const std::string_view integerText(first, fractionStart);
  const std::string_view fractionText(first + fractionStart + (decimals > 0 ? 1 : 0),
                                      static_cast<std::size_t>(decimals));
  const bool belowOne = integerText == "0";
  const bool isZero = belowOne && fractionText.find_first_not_of('0') == std::string_view::npos;
  const bool minus = std::signbit(value) && !isZero;

  const int integerDigits = belowOne ? 0 : static_cast<int>(integerText.size());
  const int needed = integerDigits + 1 + decimals + (minus ? 1 : 0);
  if (needed > width) {
    return appendAsterisks(out, width);
  }
  // A "0" before the point only where there is a spare column: it never overflows.
  const bool leadingZero = belowOne && needed < width;

  // Filled from the right end of the field, blanks remaining on the left.
  const std::size_t fieldStart = out.size();
  out.resize(fieldStart + columnsOf(width), ' ');
  char* next = out.data() + fieldStart + width;
  next = std::copy_backward(fractionText.begin(), fractionText.end(), next);
  *--next = '.';
  if (leadingZero) {
    *--next = '0';
  } else if (!belowOne) {
    next = std::copy_backward(integerText.begin(), integerText.end(), next);
  }
  if (minus) {
    *--next = '-';
  }
}

void appendText(std::string& out, std::string_view text, int width) {
  if (width <= 0) {
    return;
  }
  const std::size_t columns = columnsOf(width);
  if (text.size() < columns) {
    out.append(columns - text.size(), ' ');
    out.append(text);
  } else {
    out.append(text.substr(0, columns));
  }
}

std::string formatInteger(std::int32_t value, int width) {
  std::string field;
  appendInteger(field, value, width);
  return field;
}

std::string formatFixed(double value, int width, int decimals) {
  std::string field;
  appendFixed(field, value, width, decimals);
  return field;
}

std::string formatText(std::string_view text, int width) {
  std::string field;
  appendText(field, text, width);
  return field;
}

std::string formatText(std::string_view text) { return std::string(text); }

std::string_view unpadded(std::string_view field) {
  const std::size_t first = field.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    return {};
  }
  return field.substr(first, field.find_last_not_of(' ') + 1 - first);
}

}  // namespace solvance
