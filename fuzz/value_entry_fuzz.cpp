// Any bytes as one typed line. decodeEntryLine must accept exactly the lines
// that an independent reading of the input format accepts, and give the same
// two numbers bit for bit; readValuePair on the in-memory window must agree
// with it and end the program for a leading X; the value of an accepted line
// written the one-shot syntax's shortest way must read back as the same pair.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/dialogue/given_values.h"
#include "app/dialogue/value_entry.h"
#include "app/window/program_end.h"
#include "app/window/text_grid.h"
#include "fuzz/fuzz_check.h"
#include "solver/solver_state.h"

namespace solvance::fuzz {
namespace {

constexpr std::size_t entryWidth = 20;

// One part of the line: blanks dropped, then digits with at most one point
// and at most `digitLimit` digits. strtod rounds the decimal text correctly,
// which is what "the double nearest to the decimal number" asks for.
std::optional<double> referencePart(std::string_view part, int digitLimit) {
  std::string kept;
  int digits = 0;
  int points = 0;
  for (const char c : part) {
    if (c == ' ') {
      continue;
    }
    if (c == '.') {
      ++points;
    } else if (c >= '0' && c <= '9') {
      ++digits;
    } else {
      return std::nullopt;
    }
    kept.push_back(c);
  }
  if (points > 1 || digits > digitLimit) {
    return std::nullopt;
  }
  if (digits == 0) {
    return 0.0;
  }
  return std::strtod(kept.c_str(), nullptr);
}

std::optional<EnteredPair> referenceDecode(std::string_view line) {
  const std::string_view entry = line.substr(0, entryWidth);
  const std::size_t comma = entry.find(',');
  const std::optional<double> first = referencePart(entry.substr(0, comma), 5);
  const std::optional<double> second =
      comma == std::string_view::npos ? 0.0 : referencePart(entry.substr(comma + 1), 4);
  if (!first || !second) {
    return std::nullopt;
  }
  return EnteredPair{*first, *second};
}

bool holdsOnlyEntryCharacters(std::string_view line) {
  int commas = 0;
  for (const char c : line.substr(0, entryWidth)) {
    if (c == ',') {
      ++commas;
    } else if (c != ' ' && c != '.' && !(c >= '0' && c <= '9')) {
      return false;
    }
  }
  return commas <= 1;
}

bool sameBits(double a, double b) { return a == b && std::signbit(a) == std::signbit(b); }

void checkAccepted(std::string_view line, const EnteredPair& pair) {
  check(holdsOnlyEntryCharacters(line),
        "an accepted line holds only digits, blanks, points and one comma");
  check(std::isfinite(pair.first) && std::isfinite(pair.second), "both numbers are finite");
  check(!std::signbit(pair.first) && !std::signbit(pair.second), "neither number is negative");
  check(pair.first <= 99999.0, "the first number has at most five digits");
  check(pair.second <= 9999.0, "the second number has at most four digits");
}

}  // namespace
}  // namespace solvance::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace solvance;
  using namespace solvance::fuzz;
  const std::string_view line(reinterpret_cast<const char*>(data), size);

  const std::optional<EnteredPair> pair = decodeEntryLine(line);
  const std::optional<EnteredPair> expected = referenceDecode(line);
  check(pair.has_value() == expected.has_value(), "accepted exactly when the input format allows");
  if (pair) {
    checkAccepted(line, *pair);
    check(sameBits(pair->first, expected->first) && sameBits(pair->second, expected->second),
          "the pair is the nearest double to each part");
    const std::string written = valueText(line);
    const std::optional<EnteredPair> again = decodeEntryLine(written.empty() ? "0" : written);
    check(again.has_value() && sameBits(again->first, pair->first) &&
              sameBits(again->second, pair->second),
          "the value written the shortest way reads back as the same pair");
    check(valueText(written) == written, "a value written the shortest way stays as it is");
  }

  const bool endsProgram = !line.empty() && (line.front() == 'X' || line.front() == 'x');
  TextGrid window({std::string(line)});
  SolverState state;
  state.enteredPair = {-1.0, -1.0};
  try {
    const std::string returned = readValuePair(state, window);
    check(pair.has_value() && !endsProgram, "readValuePair returns only for an accepted line");
    check(returned == line, "readValuePair returns the line it accepted");
    check(sameBits(state.enteredPair.first, pair->first) &&
              sameBits(state.enteredPair.second, pair->second),
          "readValuePair leaves the decoded pair");
  } catch (const ProgramEnd& end) {
    check(end.status == 0, "the program ends with status 0");
    check(endsProgram || !pair.has_value(),
          "an accepted line that is no X does not end the program");
    check(state.enteredPair.first == -1.0 && state.enteredPair.second == -1.0,
          "a refused line leaves the pair alone");
  }
  return 0;
}
