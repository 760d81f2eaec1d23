// Prints the results of the numeric functions whose last digits a report
// depends on, for the same arguments wherever it runs, so that the native
// program and the web build can be compared line by line
// (tests/web/numeric_sample.mjs):
//
//   numeric_sample libm     sin, cos, tan, atan, atan2, asin and acos on
//                           10,000 random arguments per range, as bits
//   numeric_sample fields   formatFixed on the field editors' edge values and
//                           on 100,000 random values, widths and decimals,
//                           through both of its conversion paths
//
// The arguments come from std::mt19937_64 and plain double arithmetic, which
// give the same numbers in every standard library.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "report/field_editors.h"
#include "report/std_compat.h"

namespace {

using solvance::bitCast;

constexpr int argumentsPerRange = 10000;
constexpr int randomFields = 100000;

/// A double spread evenly over [low, high).
double between(std::mt19937_64& random, double low, double high) {
  const double unit = static_cast<double>(random() >> 11) * 0x1p-53;
  return low + (high - low) * unit;
}

void printResult(const char* name, double argument, double result) {
  std::printf("%s %016llx %016llx\n", name,
              static_cast<unsigned long long>(bitCast<std::uint64_t>(argument)),
              static_cast<unsigned long long>(bitCast<std::uint64_t>(result)));
}

struct Range {
  double low;
  double high;
};

void printLibm() {
  std::mt19937_64 random(20240613);
  const double pi = 3.14159265358979;
  const std::vector<Range> trigonometric = {{-pi, pi}, {-1e-3, 1e-3}, {-1e3, 1e3}, {-1e9, 1e9}};
  const std::vector<Range> arcTangent = {{-2.0, 2.0}, {-1e-3, 1e-3}, {-1e6, 1e6}};
  const std::vector<Range> arcSine = {{-1.0, 1.0}, {-1e-3, 1e-3}, {0.99, 1.0}};
  const auto each = [&](const std::vector<Range>& ranges, auto&& call) {
    for (const Range& range : ranges) {
      for (int i = 0; i < argumentsPerRange; ++i) {
        call(between(random, range.low, range.high));
      }
    }
  };
  each(trigonometric, [](double x) { printResult("sin", x, std::sin(x)); });
  each(trigonometric, [](double x) { printResult("cos", x, std::cos(x)); });
  each(trigonometric, [](double x) { printResult("tan", x, std::tan(x)); });
  each(arcTangent, [](double x) { printResult("atan", x, std::atan(x)); });
  each(arcSine, [](double x) { printResult("asin", x, std::asin(x)); });
  each(arcSine, [](double x) { printResult("acos", x, std::acos(x)); });
  for (int i = 0; i < 4 * argumentsPerRange; ++i) {
    const double y = between(random, -10.0, 10.0);
    const double x = between(random, -10.0, 10.0);
    std::printf("atan2 %016llx ", static_cast<unsigned long long>(bitCast<std::uint64_t>(y)));
    printResult("", x, std::atan2(y, x));
  }
}

void printField(double value, int width, int decimals) {
  const std::string field = solvance::formatFixed(value, width, decimals);
  // The blanks in front say nothing that the width does not.
  const std::size_t shown = field.find_first_not_of(' ');
  std::printf("%016llx %d %d |%s\n", static_cast<unsigned long long>(bitCast<std::uint64_t>(value)),
              width, decimals, shown == std::string::npos ? "" : field.c_str() + shown);
}

void printFields() {
  const double infinity = std::numeric_limits<double>::infinity();
  const std::vector<double> edges = {0.0,
                                     -0.0,
                                     0.5,
                                     -0.5,
                                     0.125,
                                     -0.125,
                                     0.625,
                                     2.5,
                                     -2.5,
                                     1.5,
                                     -0.005,
                                     0.015,
                                     1.005,
                                     59.996,
                                     999.995,
                                     999.99,
                                     -99.995,
                                     999999.99995,
                                     999999.9999,
                                     1234567.25,
                                     3.14159265358979,
                                     0.1,
                                     std::ldexp(1.0, -20),
                                     123456789012345678.0,
                                     1e22,
                                     1e23,
                                     1e300,
                                     std::numeric_limits<double>::max(),
                                     std::numeric_limits<double>::min(),
                                     std::numeric_limits<double>::denorm_min(),
                                     std::numeric_limits<double>::quiet_NaN(),
                                     infinity,
                                     -infinity};
  for (const double edge : edges) {
    for (const double value :
         {edge, std::nextafter(edge, -infinity), std::nextafter(edge, infinity)}) {
      for (const int decimals : {0, 1, 2, 4, 7, 19, 20, 25}) {
        for (const int width : {decimals + 1, decimals + 2, 6, 12, 15, 40, 340}) {
          printField(value, width, decimals);
        }
      }
    }
  }

  std::mt19937_64 random(7);
  for (int i = 0; i < randomFields; ++i) {
    // Any bit pattern: every exponent, subnormals, NaN and the infinities.
    const double value = bitCast<double>(random());
    const bool general = i % 5 == 0;  // decimals beyond the exact 64-bit path, or huge values
    const int decimals = static_cast<int>(random() % (general ? 30 : 12));
    const int width = decimals + 1 + static_cast<int>(random() % (general ? 330 : 16));
    printField(value, width, decimals);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string part = argc > 1 ? argv[1] : "";
  if (part == "libm") {
    printLibm();
  } else if (part == "fields") {
    printFields();
  } else {
    std::fprintf(stderr, "usage: numeric_sample libm|fields\n");
    return 2;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
