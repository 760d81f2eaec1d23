#include "report/field_editors.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace solvance {
namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double largest = std::numeric_limits<double>::max();
constexpr double smallestSubnormal = std::numeric_limits<double>::denorm_min();

/// The neighbouring doubles of `x`, one unit in the last place away.
double below(double x) { return std::nextafter(x, -infinity); }
double above(double x) { return std::nextafter(x, infinity); }

struct IntegerCase {
  std::int32_t value;
  int width;
  std::string_view expected;
};

TEST(FormatInteger, RightAlignsWithTheSignCountedInTheWidth) {
  const IntegerCase cases[] = {
      {0, 8, "       0"},
      {-5, 4, "  -5"},
      {12345678, 8, "12345678"},
      {-1234567, 8, "-1234567"},
      {123456789, 8, "********"},
      {-12345678, 8, "********"},
      {0, 1, "0"},
      {-1, 1, "*"},
      {2147483647, 10, "2147483647"},
      // the most negative value has ten digits of its own, plus the sign
      {-2147483648, 8, "********"},
      {-2147483648, 10, "**********"},
      {-2147483648, 11, "-2147483648"},
      {-2147483648, 12, " -2147483648"},
      {7, 0, ""},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " w=" << c.width);
    EXPECT_EQ(formatInteger(c.value, c.width), c.expected);
  }
}

struct FixedCase {
  double value;
  int width;
  int decimals;
  std::string_view expected;
};

void expectFixed(const FixedCase& c) {
  SCOPED_TRACE(testing::Message() << std::hexfloat << c.value << std::defaultfloat << " ("
                                  << c.value << ") w=" << c.width << " d=" << c.decimals);
  EXPECT_EQ(formatFixed(c.value, c.width, c.decimals), c.expected);
}

TEST(FormatFixed, FillsTheReportFields) {
  const FixedCase cases[] = {
      {0.5, 6, 2, "  0.50"},
      {-0.5, 6, 2, " -0.50"},
      {59.996, 6, 2, " 60.00"},  // the carry adds an integer digit
      {6.0, 12, 0, "          6."},
      {0.3, 12, 0, "          0."},
      {3.14159265358979, 10, 7, " 3.1415927"},
      {1234567.25, 11, 4, "***********"},
      {999999.9999, 11, 4, "999999.9999"},
      {36.86989764584402, 10, 4, "   36.8699"},
      {6.0, 15, 4, "         6.0000"},
  };
  for (const FixedCase& c : cases) {
    expectFixed(c);
  }
}

TEST(FormatFixed, RoundsTheExactBinaryValueWithTiesAwayFromZero) {
  const FixedCase cases[] = {
      // exact binary ties go away from zero, where printf would go to even
      {0.125, 6, 2, "  0.13"},
      {-0.125, 6, 2, " -0.13"},
      {0.625, 6, 2, "  0.63"},
      {2.5, 12, 0, "          3."},
      {-2.5, 12, 0, "         -3."},
      {0.5, 12, 0, "          1."},
      {1.5, 12, 0, "          2."},
      // their binary neighbours go to the nearer side
      {below(0.125), 6, 2, "  0.12"},
      {above(0.125), 6, 2, "  0.13"},
      {below(2.5), 12, 0, "          2."},
      {below(0.5), 12, 0, "          0."},
      // decimal ties that are not binary ties: the stored value decides
      {-0.005, 6, 2, " -0.01"},  // stored a little beyond -0.005
      {0.015, 6, 2, "  0.01"},   // stored a little below 0.015
      {1.005, 6, 2, "  1.00"},
      {999999.99995, 11, 4, "999999.9999"},  // stored 3.1e-11 below the halfway point
      // many decimals: every stored digit is shown, not a short rendering
      {0.1, 22, 20, "0.10000000000000000555"},
      {std::ldexp(1.0, -20), 21, 19, "0.0000009536743164063"},  // a tie at the 20th decimal
      {std::ldexp(1.0, -20), 22, 20, "0.00000095367431640625"},
      {123456789012345678.0, 21, 2, "123456789012345680.00"},
  };
  for (const FixedCase& c : cases) {
    expectFixed(c);
  }
}

TEST(FormatFixed, ShowsNoSignOnZeroAndTheZeroBeforeThePointOnlyWhereItFits) {
  const FixedCase cases[] = {
      {-0.004, 6, 2, "  0.00"},
      {-0.0, 6, 2, "  0.00"},
      {-8.5e-13, 6, 2, "  0.00"},
      {-0.4, 12, 0, "          0."},
      {-0.5, 12, 0, "         -1."},  // a tie, so it does not round to zero
      {0.0, 12, 0, "          0."},
      {0.0, 3, 2, ".00"},
      // w > d + 2: the "0" always; w == d + 2: only without a sign; w == d + 1: never
      {-0.5, 5, 2, "-0.50"},
      {0.5, 4, 2, "0.50"},
      {-0.5, 4, 2, "-.50"},
      {-0.004, 4, 2, "0.00"},  // rounds to zero: no sign, so the "0" fits
      {0.5, 3, 2, ".50"},
      {-0.5, 3, 2, "***"},
      {0.5, 2, 2, "**"},
      {0.25, 1, 0, "."},  // rounds to 0, the point alone
      {0.75, 1, 0, "*"},  // rounds to 1, needs "1."
  };
  for (const FixedCase& c : cases) {
    expectFixed(c);
  }
}

TEST(FormatFixed, OverflowsIntoAsterisksAfterRoundingWithTheSignCounted) {
  const FixedCase cases[] = {
      {999.99, 6, 2, "999.99"},
      {999.995, 6, 2, "******"},  // fits only before rounding
      {below(999.995), 6, 2,
       "999.99"},  // 999.995 is stored just above the halfway point, its neighbour below it
      {999.994999, 6, 2, "999.99"},
      {-99.99, 6, 2, "-99.99"},
      {-999.99, 6, 2, "******"},
      {-99.995, 6, 2, "******"},  // stored beyond the halfway point: the carry overflows
      {-below(99.995), 6, 2, "-99.99"},
      {9.4, 2, 0, "9."},
      {9.5, 2, 0, "**"},
      {1e10, 12, 0, "10000000000."},
      {1e11, 12, 0, "************"},
      {1e300, 6, 2, "******"},
      {largest, 15, 4, "***************"},
      {-largest, 6, 2, "******"},
  };
  for (const FixedCase& c : cases) {
    expectFixed(c);
  }
}

TEST(FormatFixed, WritesNonNumbersAsWordsOrAsterisks) {
  const FixedCase cases[] = {
      {nan, 6, 2, " NaN  "},
      {-nan, 6, 2, " NaN  "},
      {nan, 4, 2, " NaN"},
      {nan, 3, 0, "***"},
      {infinity, 11, 4, " Infinity  "},
      {infinity, 9, 4, " Infinity"},
      {infinity, 8, 4, "********"},
      {infinity, 6, 2, "******"},
      {-infinity, 10, 4, " -Infinity"},
      {-infinity, 9, 4, "*********"},
  };
  for (const FixedCase& c : cases) {
    expectFixed(c);
  }
}

TEST(FormatFixed, HandlesTheExtremesOfTheDoubleRange) {
  // every digit of the largest double, which is an integer
  const std::string largestDigits =
      "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955"
      "86327668781715404589535143824642343213268894641827684675467035375169860499105765512820762"
      "45490090389328944075868508455133942304583236903222948165808559332123348274797826204144723"
      "168738177180919299881250404026184124858368";
  ASSERT_EQ(largestDigits.size(), 309u);
  EXPECT_EQ(formatFixed(largest, 311, 0), " " + largestDigits + ".");
  EXPECT_EQ(formatFixed(-largest, 313, 2), "-" + largestDigits + ".00");
  EXPECT_EQ(formatFixed(-largest, 311, 2), std::string(311, '*'));

  const FixedCase cases[] = {
      {smallestSubnormal, 6, 2, "  0.00"},
      {-smallestSubnormal, 6, 2, "  0.00"},
      {std::numeric_limits<double>::min(), 12, 0, "          0."},
  };
  for (const FixedCase& c : cases) {
    expectFixed(c);
  }

  // 2^-1074 is exactly 5^1074 / 10^1074: 323 zeros, then 751 digits ending in ...3447265625.
  const std::string zeros = "0." + std::string(323, '0');
  const std::string tiny1073 = formatFixed(smallestSubnormal, 1075, 1073);  // a tie: goes up
  EXPECT_EQ(tiny1073.substr(0, zeros.size() + 10), zeros + "4940656458");
  EXPECT_EQ(tiny1073.substr(tiny1073.size() - 9), "344726563");
  const std::string tiny1072 = formatFixed(smallestSubnormal, 1074, 1072);  // below the tie: down
  EXPECT_EQ(tiny1072.substr(tiny1072.size() - 8), "34472656");
}

TEST(FormatText, RightAlignsOrCutsToTheWidth) {
  struct TextCase {
    std::string_view text;
    int width;
    std::string_view expected;
  };
  const TextCase cases[] = {
      {"AB", 2, "AB"}, {"A", 3, "  A"}, {"ABCD", 2, "AB"}, {"", 2, "  "}, {"AB", 0, ""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" w=" << c.width);
    EXPECT_EQ(formatText(c.text, c.width), c.expected);
  }
  EXPECT_EQ(formatText("ACB"), "ACB");
  EXPECT_EQ(formatText(""), "");
}

TEST(Unpadded, TakesTheBlanksOffBothEndsOfAFieldAndNothingInside) {
  EXPECT_EQ(unpadded(formatInteger(-5, 4)), "-5");
  EXPECT_EQ(unpadded(formatFixed(std::nan(""), 8, 2)), "NaN");
  EXPECT_EQ(unpadded("  Side AB (feet, inches) = "), "Side AB (feet, inches) =");
  EXPECT_EQ(unpadded("    "), "");
  EXPECT_EQ(unpadded(""), "");
}

// The append forms write behind text already in the string, on every path:
// digits, asterisks, words and empty fields.
constexpr std::string_view lineSoFar = " Side AB =";

TEST(AppendInteger, AddsTheFieldBehindWhatIsThere) {
  const IntegerCase cases[] = {{-5, 4, "  -5"}, {123456789, 8, "********"}, {7, 0, ""}};
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " w=" << c.width);
    std::string line(lineSoFar);
    appendInteger(line, c.value, c.width);
    EXPECT_EQ(line, std::string(lineSoFar) + std::string(c.expected));
  }
}

TEST(AppendFixed, AddsTheFieldBehindWhatIsThere) {
  const FixedCase cases[] = {
      {-0.5, 4, 2, "-.50"},        {0.125, 6, 2, "  0.13"}, {6.0, 12, 0, "          6."},
      {1e300, 8, 2, "********"},   {nan, 6, 2, " NaN  "},   {-infinity, 4, 2, "****"},
      {5e-324, 8, 30, "********"}, {1.0, 0, 2, ""},
  };
  for (const FixedCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " w=" << c.width << " d=" << c.decimals);
    std::string line(lineSoFar);
    appendFixed(line, c.value, c.width, c.decimals);
    EXPECT_EQ(line, std::string(lineSoFar) + std::string(c.expected));
  }
  // Beyond the integer fast path: the digits come from to_chars.
  std::string line(lineSoFar);
  appendFixed(line, 0.5, 24, 22);
  EXPECT_EQ(line, std::string(lineSoFar) + "0.5000000000000000000000");
}

TEST(AppendText, AddsTheFieldBehindWhatIsThere) {
  std::string line(lineSoFar);
  appendText(line, "A", 3);
  appendText(line, "ABCD", 2);
  appendText(line, "AB", 0);
  EXPECT_EQ(line, std::string(lineSoFar) + "  AAB");
}

}  // namespace
}  // namespace solvance

namespace solvance {
namespace {

/// An independent reference for the digits of a fixed-point field: the exact
/// decimal expansion of the double (to_chars with more decimals than any
/// double has), rounded by hand, ties away from zero.
std::string referenceDigits(double value, int decimals) {
  std::string exact(1500, '\0');
  const char* end = std::to_chars(exact.data(), exact.data() + exact.size(), std::fabs(value),
                                  std::chars_format::fixed, 1100)
                        .ptr;
  exact.resize(static_cast<std::size_t>(end - exact.data()));
  const std::size_t point = exact.find('.');
  std::string kept = exact.substr(0, point + 1 + static_cast<std::size_t>(decimals));
  if (decimals == 0) {
    kept.pop_back();  // no decimals: the point comes back below
  }
  // An exact tail of one half or more starts with a 5 or above.
  if (exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
    std::size_t i = kept.size();
    while (i-- > 0) {
      if (kept[i] == '.') {
        continue;
      }
      if (kept[i] != '9') {
        ++kept[i];
        break;
      }
      kept[i] = '0';
      if (i == 0) {
        kept.insert(kept.begin(), '1');
      }
    }
  }
  if (decimals == 0) {
    kept += '.';
  }
  const bool zero = kept.find_first_not_of("0.") == std::string::npos;
  return (std::signbit(value) && !zero ? "-" : "") + kept;
}

TEST(FormatFixed, AgreesWithTheExactDecimalExpansionOnManyValues) {
  std::mt19937_64 random(20261215);
  std::uniform_int_distribution<int> decimalsOf(0, 10);
  std::uniform_int_distribution<int> exponentOf(-60, 55);
  std::uniform_int_distribution<std::uint64_t> bitsOf;
  for (int i = 0; i < 40000; ++i) {
    const int decimals = decimalsOf(random);
    double value = 0.0;
    switch (i % 3) {
      case 0:  // any significand at a wide range of magnitudes
        value = std::ldexp(1.0 + static_cast<double>(bitsOf(random) >> 12) * 0x1p-52,
                           exponentOf(random));
        break;
      case 1: {  // an exact tie at these decimals, or its neighbours
        const double tie = (2.0 * static_cast<double>(bitsOf(random) % 2000000) + 1.0) /
                           (2.0 * std::pow(10.0, decimals));
        value = i % 2 ? tie : std::nextafter(tie, i % 5 ? 0.0 : 1e300);
        break;
      }
      default:  // a few units of the last place around a whole number
        value = std::nextafter(static_cast<double>(bitsOf(random) % 100000), i % 2 ? 0.0 : 1e300);
        break;
    }
    if (i % 4 == 0) {
      value = -value;
    }
    const std::string field = formatFixed(value, 40, decimals);
    const std::string digits = field.substr(field.find_first_not_of(' '));
    ASSERT_EQ(digits, referenceDigits(value, decimals))
        << std::hexfloat << value << std::defaultfloat << " d=" << decimals;
  }
}

}  // namespace
}  // namespace solvance
