/*
 * Checks a printf-based fixed-point conversion against std::to_chars by running both through one
 * helper that turns the outcome into a string, so that equal digits and equal failures compare the
 * same way. The values come from a table of edge cases with their neighbours and from random bit
 * patterns; short buffers and the bit cast that makes those patterns have tests of their own.
 */
#include "report/std_compat.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace solvance {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

/// The text both conversions give, or "error" when they fail.
template <class Convert>
std::string converted(Convert convert, double value, int precision, std::size_t room) {
  std::array<char, 1200> buffer{};
  const std::to_chars_result result =
      convert(buffer.data(), buffer.data() + room, value, precision);
  return result.ec == std::errc{} ? std::string(buffer.data(), result.ptr) : "error";
}

std::string standard(double value, int precision, std::size_t room) {
  // std::to_chars is overloaded, so its name alone cannot be deduced as `Convert`; the lambda
  // picks the double overload and fixed notation.
  return converted([](char* first, char* last, double v,
                      int p) { return std::to_chars(first, last, v, std::chars_format::fixed, p); },
                   value, precision, room);
}

std::string byPrintf(double value, int precision, std::size_t room) {
  return converted(toCharsFixedByPrintf, value, precision, room);
}

// The field editors fall back to printf where the library has no
// floating-point to_chars (the web build's): it must give the same digits.
TEST(ToCharsFixedByPrintf, GivesWhatToCharsGives) {
  const double edges[] = {0.0,
                          -0.0,
                          0.5,
                          0.125,
                          2.5,
                          -0.005,
                          999.995,
                          999999.99995,
                          0.1,
                          1e22,
                          1e23,
                          123456789012345678.0,
                          std::ldexp(1.0, -20),
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::min(),
                          std::numeric_limits<double>::denorm_min()};
  for (const double edge : edges) {
    // The double above the maximum is infinity, so its text is compared too.
    for (const double value :
         {edge, std::nextafter(edge, -infinity), std::nextafter(edge, infinity)}) {
      // 1074 decimals write the smallest subnormal, 2^-1074, exactly. The largest double then
      // needs 309 + 1 + 1074 = 1384 characters, more than the 1200 given, so there the two must
      // agree on failing.
      for (const int precision : {0, 1, 2, 4, 7, 20, 30, 1074}) {
        SCOPED_TRACE(testing::Message() << std::hexfloat << value << " precision " << precision);
        EXPECT_EQ(byPrintf(value, precision, 1200), standard(value, precision, 1200));
      }
    }
  }

  std::mt19937_64 random(11);
  for (int i = 0; i < 20000; ++i) {
    const double value = bitCast<double>(random());
    if (!std::isfinite(value)) {
      continue;
    }
    const auto precision = static_cast<int>(random() % 40);
    SCOPED_TRACE(testing::Message() << std::hexfloat << value << " precision " << precision);
    // A sign, 309 digits, a point and 39 decimals make 350 characters, so 400 bytes hold every
    // value here.
    EXPECT_EQ(byPrintf(value, precision, 400), standard(value, precision, 400));
  }
}

TEST(ToCharsFixedByPrintf, FailsLikeToCharsWhenTheBufferIsShort) {
  // "3.25" needs four bytes: printf's null does not count against them.
  EXPECT_EQ(byPrintf(3.25, 2, 4), "3.25");
  EXPECT_EQ(byPrintf(3.25, 2, 3), "error");
  EXPECT_EQ(standard(3.25, 2, 3), "error");
  EXPECT_EQ(byPrintf(3.25, 2, 0), "error");
}

TEST(BitCast, ReadsTheBitsOfADouble) {
  EXPECT_EQ(bitCast<std::uint64_t>(1.0), 0x3FF0000000000000u);
  // Compared as doubles, -0.0 equals 0.0; the bits show the sign.
  EXPECT_EQ(bitCast<std::uint64_t>(-0.0), 0x8000000000000000u);
  EXPECT_EQ(bitCast<double>(std::uint64_t{0x4009000000000000}), 3.125);
}

}  // namespace
}  // namespace solvance
