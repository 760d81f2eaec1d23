#include "app/stream/shortest_double.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "report/std_compat.h"

namespace solvance {
namespace {

// A positive decimal: digits × 10^exponent.
struct Decimal {
  std::uint64_t digits;
  int exponent;
};

constexpr std::array<std::uint64_t, 20> powersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  powers[0] = 1;
  for (std::size_t k = 1; k < powers.size(); ++k) {
    powers[k] = powers[k - 1] * 10;
  }
  return powers;
}();

#if defined(__SIZEOF_INT128__)

__extension__ using Wide = unsigned __int128;

constexpr int largestPowerOfFive = 27;  // 5^27 is the last power of five in 64 bits

constexpr std::array<std::uint64_t, largestPowerOfFive + 1> powersOfFive = [] {
  std::array<std::uint64_t, largestPowerOfFive + 1> powers{};
  powers[0] = 1;
  for (std::size_t k = 1; k < powers.size(); ++k) {
    powers[k] = powers[k - 1] * 5;
  }
  return powers;
}();

// floor(e × log10(5)) for 0 <= e <= 2620.
int floorLog10OfPowerOfFive(int e) {
  return static_cast<int>((static_cast<std::uint32_t>(e) * 732923U) >> 20U);
}

// floor(m × 5^power / 2^shift), and whether nothing was cut off.
struct Scaled {
  std::uint64_t value;
  bool exact;
};

Scaled scale(std::uint64_t m, std::uint64_t powerOfFive, int shift) {
  const Wide product = static_cast<Wide>(m) * powerOfFive;
  const Wide cut = product & ((static_cast<Wide>(1) << shift) - 1);
  return {static_cast<std::uint64_t>(product >> shift), cut == 0};
}

// The rarer case of the search below: the value or an accepted bound is
// exact (a whole number, a given 12.5), so every digit taken off counts for
// the rounding. Often a dozen digits go, so they go in blocks, each divided
// by a constant.
struct ExactCandidates {
  std::uint64_t vm;
  std::uint64_t vr;
  std::uint64_t vp;
  bool vmExact;
  bool vrExact;
  std::uint64_t lastRemoved;
  int exponent;

  template <int count>
  void takeOff() {
    constexpr std::uint64_t block = powersOfTen[count];
    constexpr std::uint64_t belowTop = powersOfTen[count - 1];
    const std::uint64_t removed = vr % block;
    vmExact = vmExact && vm % block == 0;
    vrExact = vrExact && lastRemoved == 0 && removed % belowTop == 0;
    lastRemoved = removed / belowTop;
    vr /= block;
    vp /= block;
    vm /= block;
    exponent += count;
  }

  // Takes off blocks of `count` digits while the bounds still differ above them.
  template <int count>
  void takeOffWhileBoundsDiffer() {
    constexpr std::uint64_t block = powersOfTen[count];
    while (vp / block > vm / block) {
      takeOff<count>();
    }
  }

  // Takes off blocks of `count` zeros that end the lower bound.
  template <int count>
  void takeOffZerosOfLowerBound() {
    constexpr std::uint64_t block = powersOfTen[count];
    while (vm != 0 && vm % block == 0) {
      takeOff<count>();
    }
  }

  Decimal shortest(bool boundsAccepted) {
    takeOffWhileBoundsDiffer<8>();
    takeOffWhileBoundsDiffer<4>();
    takeOffWhileBoundsDiffer<2>();
    takeOffWhileBoundsDiffer<1>();
    if (vmExact) {
      // The lower bound reads back as the value: its trailing zeros can go too.
      takeOffZerosOfLowerBound<8>();
      takeOffZerosOfLowerBound<4>();
      takeOffZerosOfLowerBound<2>();
      takeOffZerosOfLowerBound<1>();
    }
    if (vrExact && lastRemoved == 5 && vr % 2 == 0) {
      lastRemoved = 4;  // an exact half rounds to even
    }
    const bool roundUp = (vr == vm && (!boundsAccepted || !vmExact)) || lastRemoved >= 5;
    return Decimal{vr + (roundUp ? 1 : 0), exponent};
  }
};

// The shortest decimal that reads back as `value` and lies nearest to it, for
// a positive normal double whose binary exponent leaves the scaled bounds in
// 64 bits; nothing otherwise.
//
// The double is m × 2^e. Everything that reads back as it lies between the
// midpoints to its neighbours, scaled here to whole numbers by 10^-e10 with
// exact 128-bit products: the lower bound vm, the value vr and the upper
// bound vp. Then digits are taken off all three while the bounds still differ
// in what is left, remembering whether everything taken off was zero, so that
// a bound is kept only when it is itself exact and the rounding to the
// nearest even double would give it back.
std::optional<Decimal> shortestDecimal(double value) {
  const auto bits = bitCast<std::uint64_t>(value);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52U) - 1);
  const auto biasedExponent = static_cast<int>(bits >> 52U);  // the sign bit is clear
  if (biasedExponent == 0 || biasedExponent >= 0x7FF) {
    return std::nullopt;
  }
  const std::uint64_t m = (std::uint64_t{1} << 52U) | fraction;
  // Four times m, so that the midpoints to both neighbours are whole too.
  const int e2 = biasedExponent - 1023 - 52 - 2;
  if (e2 >= 0) {
    return std::nullopt;
  }
  const int q = floorLog10OfPowerOfFive(-e2) - (-e2 > 1 ? 1 : 0);
  const int power = -e2 - q;
  if (power > largestPowerOfFive) {
    return std::nullopt;
  }
  const bool boundsAccepted = (m & 1U) == 0;
  // The gap below a power of two is half the gap above it.
  const std::uint64_t lowerGap = fraction != 0 || biasedExponent <= 1 ? 2 : 1;
  const std::uint64_t mv = 4 * m;
  const Scaled lower = scale(mv - lowerGap, powersOfFive[power], q);
  const Scaled middle = scale(mv, powersOfFive[power], q);
  const Scaled upper = scale(mv + 2, powersOfFive[power], q);

  std::uint64_t vm = lower.value;
  std::uint64_t vr = middle.value;
  std::uint64_t vp = upper.value;
  bool vmExact = boundsAccepted && lower.exact;
  bool vrExact = middle.exact;
  if (!boundsAccepted && upper.exact) {
    --vp;  // the upper bound reads back as the neighbour
  }
  int exponent = q + e2;
  if (!vmExact && !vrExact) {
    // Nearly always: neither the value nor an accepted bound is exact, so
    // only the last digit taken off decides the rounding, and the digits can
    // go two at a time.
    bool roundUp = false;
    if (vp / 100 > vm / 100) {
      roundUp = vr % 100 >= 50;
      vr /= 100;
      vp /= 100;
      vm /= 100;
      exponent += 2;
    }
    while (vp / 10 > vm / 10) {
      roundUp = vr % 10 >= 5;
      vr /= 10;
      vp /= 10;
      vm /= 10;
      ++exponent;
    }
    return Decimal{vr + (vr == vm || roundUp ? 1 : 0), exponent};
  }
  ExactCandidates exact{vm, vr, vp, vmExact, vrExact, 0, exponent};
  return exact.shortest(boundsAccepted);
}

#else

std::optional<Decimal> shortestDecimal(double) { return std::nullopt; }

#endif

int decimalDigits(std::uint64_t n) {
  // 1233 / 4096 is just above log10(2): a first guess that is at most one short.
  const int guess = ((64 - std::countl_zero(n | 1U)) * 1233) >> 12;
  return guess + (n >= powersOfTen[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// "00" to "99", so that digits are written two at a time.
constexpr std::array<char, 200> digitPairs = [] {
  std::array<char, 200> pairs{};
  for (int n = 0; n < 100; ++n) {
    pairs[2 * n] = static_cast<char>('0' + n / 10);
    pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}();

// Writes the last `count` digits of `digits` (at most eight) ending at `end`.
void writeFewDigits(char* end, std::uint32_t digits, int count) {
  while (count >= 2) {
    end -= 2;
    std::memcpy(end, &digitPairs[2 * (digits % 100)], 2);
    digits /= 100;
    count -= 2;
  }
  if (count == 1) {
    end[-1] = static_cast<char>('0' + digits % 10);
  }
}

// Writes the eight digits of `digits`, leading zeros and all, as four
// pairs that do not wait for each other.
void writeEightDigits(char* out, std::uint32_t digits) {
  const std::uint32_t high = digits / 10000;
  const std::uint32_t low = digits % 10000;
  std::memcpy(out, &digitPairs[2 * (high / 100)], 2);
  std::memcpy(out + 2, &digitPairs[2 * (high % 100)], 2);
  std::memcpy(out + 4, &digitPairs[2 * (low / 100)], 2);
  std::memcpy(out + 6, &digitPairs[2 * (low % 100)], 2);
}

// Writes the `count` digits of `digits` at `out`: the last eight and the
// eight before them in whole blocks, what is left two at a time.
void writeDigits(char* out, std::uint64_t digits, int count) {
  constexpr std::uint64_t eightDigits = 100000000;
  char* end = out + count;
  while (count >= 8) {
    end -= 8;
    writeEightDigits(end, static_cast<std::uint32_t>(digits % eightDigits));
    digits /= eightDigits;
    count -= 8;
  }
  writeFewDigits(end, static_cast<std::uint32_t>(digits), count);
}

// Sets `decimal` out as std::to_chars does when no format is asked for.
std::to_chars_result writeDecimal(char* first, char* last, Decimal decimal) {
  const int count = decimalDigits(decimal.digits);
  const int scientificExponent = decimal.exponent + count - 1;
  const int exponentDigits = scientificExponent <= -100 || scientificExponent >= 100 ? 3 : 2;
  const int scientificLength = count + (count > 1 ? 1 : 0) + 2 + exponentDigits;
  int fixedLength = 0;
  if (decimal.exponent >= 0) {
    fixedLength = count + decimal.exponent;
  } else if (scientificExponent >= 0) {
    fixedLength = count + 1;
  } else {
    fixedLength = count + 1 - scientificExponent;
  }
  const bool fixed = fixedLength <= scientificLength;
  const int length = fixed ? fixedLength : scientificLength;
  if (last - first < length) {
    return {last, std::errc::value_too_large};
  }
  char* out = first;
  if (!fixed) {
    // The digits one place on, then the first moved before the point.
    writeDigits(out + 1, decimal.digits, count);
    out[0] = out[1];
    out += count > 1 ? 1 + count : 1;
    if (count > 1) {
      first[1] = '.';
    }
    *out++ = 'e';
    *out++ = scientificExponent < 0 ? '-' : '+';
    const int magnitude = scientificExponent < 0 ? -scientificExponent : scientificExponent;
    writeDigits(out, static_cast<std::uint64_t>(magnitude), exponentDigits);
    return {out + exponentDigits, std::errc{}};
  }
  if (decimal.exponent >= 0) {
    writeDigits(out, decimal.digits, count);
    std::memset(out + count, '0', static_cast<std::size_t>(decimal.exponent));
  } else if (scientificExponent >= 0) {
    // The digits one place on, then the whole part moved back before the point.
    const int whole = scientificExponent + 1;
    writeDigits(out + 1, decimal.digits, count);
    for (int k = 0; k < whole; ++k) {
      out[k] = out[k + 1];
    }
    out[whole] = '.';
  } else {
    const int zeros = -scientificExponent - 1;
    out[0] = '0';
    out[1] = '.';
    std::memset(out + 2, '0', static_cast<std::size_t>(zeros));
    writeDigits(out + 2 + zeros, decimal.digits, count);
  }
  return {first + length, std::errc{}};
}

}  // namespace

std::to_chars_result toCharsShortestQuick(char* first, char* last, double value) {
  if (value > 0.0) {
    if (const std::optional<Decimal> decimal = shortestDecimal(value)) {
      return writeDecimal(first, last, *decimal);
    }
  }
  return toCharsShortest(first, last, value);
}

}  // namespace solvance
