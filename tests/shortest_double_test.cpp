#include "app/stream/shortest_double.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace solvance {
namespace {

std::string standardText(double value) {
  char text[64];
  const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
  return {text, result.ptr};
}

std::string quickText(double value) {
  char text[64];
  const std::to_chars_result result = toCharsShortestQuick(text, text + sizeof text, value);
  EXPECT_EQ(result.ec, std::errc{});
  return {text, result.ptr};
}

double fromBits(std::uint64_t bits) {
  double value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Values whose text shows each turn of the conversion: an exact half that
// rounds to even, a bound that is itself exact, a power of two with its
// narrower gap below, whole numbers that read shorter with an exponent, the
// edges of the quick range and what lies outside it.
TEST(ToCharsShortestQuick, WritesWhatTheStandardLibraryWrites) {
  const double values[] = {12.5,
                           10.0,
                           21.0,
                           0.1,
                           0.3,
                           1.0 / 3.0,
                           2.0 / 3.0,
                           1.5207754699891267,
                           0.10004171361154003,
                           87.13401601740124,
                           5e-324,
                           1e-10,
                           2.3e-10,
                           1e-5,
                           0.0001234,
                           100000.0,
                           1200000.0,
                           12000000.0,
                           123456789012345680.0,
                           9007199254740993.0,
                           9007199254740992.0,
                           3.6e16,
                           1e16,
                           1e21,
                           1e22,
                           1e23,
                           0.5,
                           0.25,
                           1024.0,
                           std::ldexp(1.0, -30),
                           std::ldexp(1.0, 54),
                           std::nextafter(1.0, 0.0),
                           std::nextafter(1.0, 2.0),
                           0.0,
                           -0.0,
                           -12.5,
                           std::numeric_limits<double>::max(),
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  for (const double value : values) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << value);
    EXPECT_EQ(quickText(value), standardText(value));
  }
}

// A million doubles: random bits over the whole range, random bits with the
// exponents of the quick range, whole numbers, decimals of a few places and
// uniform lengths, as a report's values are.
TEST(ToCharsShortestQuick, AgreesWithTheStandardLibraryOnAMillionValues) {
  std::mt19937_64 random(20261215);
  std::uniform_real_distribution<double> lengths(0.0, 1000.0);
  int differ = 0;
  for (int round = 0; round < 200000 && differ < 10; ++round) {
    const std::uint64_t fraction = random() & ((std::uint64_t{1} << 52U) - 1);
    const std::uint64_t quickExponent = 1023 - 34 + random() % 90;
    const double values[] = {
        fromBits(random()),
        fromBits((quickExponent << 52U) | fraction),
        static_cast<double>(random() % 100000000000000000),
        static_cast<double>(random() % 10000000) / 1000.0,
        lengths(random),
    };
    for (const double value : values) {
      const std::string quick = quickText(value);
      const std::string standard = standardText(value);
      if (quick != standard) {
        ADD_FAILURE() << std::hexfloat << value << ": " << quick << " for " << standard;
        ++differ;
      }
    }
  }
}

TEST(ToCharsShortestQuick, RefusesTooSmallARoom) {
  char text[4];
  EXPECT_EQ(toCharsShortestQuick(text, text + sizeof text, 0.1).ec, std::errc{});
  EXPECT_EQ(toCharsShortestQuick(text, text + sizeof text, 12.125).ec, std::errc::value_too_large);
  EXPECT_EQ(toCharsShortestQuick(text, text + sizeof text, 1.2e7).ec, std::errc::value_too_large);
}

}  // namespace
}  // namespace solvance
