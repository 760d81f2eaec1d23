#pragma once

#include <string>

#include "app/dialogue/given_values.h"

namespace solvance {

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

/// Runs one dialogue pass on `values` (see readGivenValues) and gives what the dialogue shows for
/// it, as its transcript shows it: the report lines (both triangles with the
/// "    OR" line) or the message, in the `form` asked for.
OneShotResult solveOnce(const GivenValues& values, const OneShotForm& form = {});

}  // namespace solvance
