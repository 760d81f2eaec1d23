// The field editors against std::to_chars converting the same values.

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>

#include "report/field_editors.h"

namespace solvance {
namespace {

// Values of the kinds a report prints: sides, degrees, radians, minutes.
constexpr std::array<double, 8> values = {3.0,         36.86989764584402, 0.6435011087932844,
                                          52.19385875, 1234.5678,         0.125,
                                          59.996,      4.358898943540674};

void FormatFixedReportField(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(formatFixed(values[i++ % values.size()], 11, 4));
  }
}
BENCHMARK(FormatFixedReportField);

// The form the report uses: the field appended to a line that is reused.
void AppendFixedToReusedLine(benchmark::State& state) {
  std::size_t i = 0;
  std::string line;
  line.reserve(80);
  for (auto _ : state) {
    line.clear();
    appendFixed(line, values[i++ % values.size()], 11, 4);
    benchmark::DoNotOptimize(line.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(AppendFixedToReusedLine);

void ToCharsSameValue(benchmark::State& state) {
  std::size_t i = 0;
  std::array<char, 64> buffer;
  for (auto _ : state) {
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                values[i++ % values.size()], std::chars_format::fixed, 4);
    benchmark::DoNotOptimize(result.ptr);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ToCharsSameValue);

void FormatFixedExactTie(benchmark::State& state) {
  double tie = 0.125;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tie);
    benchmark::DoNotOptimize(formatFixed(tie, 6, 2));
  }
}
BENCHMARK(FormatFixedExactTie);

void FormatIntegerWholeFeet(benchmark::State& state) {
  std::int32_t feet = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(formatInteger(feet++ & 0xFFFF, 8));
  }
}
BENCHMARK(FormatIntegerWholeFeet);

}  // namespace
}  // namespace solvance
