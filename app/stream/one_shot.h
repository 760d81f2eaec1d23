#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace solvance {

/// The values of a one-shot call, one line per prompt in the dialogue's order
/// (AB, AC, BC, ACB, ABC, BAC), "" where none was given, and the argument
/// each came from.
struct OneShotValues {
  std::array<std::string, 6> lines{};
  std::array<std::string, 6> arguments{};
};

/// Reads NAME=VALUE arguments: the element names AB, AC, BC, ACB, ABC, BAC
/// in any case and order, each at most once, each value a line the prompt
/// would accept (not X). Returns "" and fills `values`, or the one-line
/// reason naming the argument, without line end.
std::string readOneShotValues(const std::vector<std::string>& arguments, OneShotValues& values);

/// What a one-shot call gives: the output and its exit status, or an error.
struct OneShotResult {
  /// 0 when a triangle was shown, 1 for a message, 2 when a value would
  /// never be asked for (then `error` says which).
  int status = 0;
  std::string output;
  std::string error;
};

/// How a one-shot call shows its pass.
struct OneShotForm {
  /// The JSON Lines of the pass in place of its transcript.
  bool json = false;
  /// After the transcript, a blank line and the steps that solved the pass
  /// (or why no triangle fits), as the details view shows them.
  bool steps = false;
  /// The fraction of an inch the JSON's lengths are rounded to.
  int inchFraction = 16;
};

/// Runs one dialogue pass on `values` and gives what the dialogue shows for
/// it, as its transcript shows it: the report lines (both triangles with the
/// "    OR" line) or the message, in the `form` asked for.
OneShotResult solveOnce(const OneShotValues& values, const OneShotForm& form = {});

}  // namespace solvance
