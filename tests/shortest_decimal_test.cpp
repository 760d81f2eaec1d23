#include "app/window/shortest_decimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "report/std_compat.h"

namespace solvance {
namespace {

// The JSON numbers fall back to printf where the library has no to_chars: the
// same double back, in as few significant digits as to_chars uses.
TEST(ToCharsShortestByPrintf, WritesWhatToCharsWrites) {
#if defined(_WIN32)
  // The fallback stands on a strtod that rounds correctly, as glibc's and musl's
  // do; mingw-w64's does not at every power of two (it reads
  // 3.839223843572815e-239 as 2^-792). Only the web build uses the fallback.
  GTEST_SKIP() << "mingw-w64's strtod does not round every decimal correctly";
#endif
  const auto standardText = [](double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
  };
  const auto fallbackText = [](double value) {
    char text[32];
    const std::to_chars_result result = toCharsShortestByPrintf(text, text + sizeof text, value);
    EXPECT_EQ(result.ec, std::errc{});
    return std::string(text, result.ptr);
  };
  std::vector<double> values = {
      0.0, -0.0, 0.1, 100.0, 12.5, 0.6435011087932844, 1e22, 1e23, 5e-324, 1e300, -2.5e-7,
      std::numeric_limits<double>::max(),
      // written out in full digits rather than with an exponent, or just not
      1e15, 1e16, 123456789012345680.0, 0x1p62, 1e21, 0.001, 1.5e-7,
      // powers of two whose shortest digits lie above them, where doubles are farther apart
      0x1p-1017, 0x1p-1007, 0x1p-957, 0x1p-808};
  for (int power = -1074; power <= 1023; ++power) {
    values.push_back(std::ldexp(1.0, power));
  }
  // Random bits, and decimals of two places as reports show them; 12 million
  // such values were compared once by hand.
  std::mt19937_64 random(20270102);
  for (int i = 0; i < 20000; ++i) {
    const double value = bitCast<double>(random());
    if (std::isfinite(value)) {
      values.push_back(value);
    }
    values.push_back(static_cast<double>(random() % 10000000) / 100.0);
  }
  for (const double value : values) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << value);
    ASSERT_EQ(fallbackText(value), standardText(value));
    ASSERT_EQ(fallbackText(-value), standardText(-value));
  }
}

}  // namespace
}  // namespace solvance
