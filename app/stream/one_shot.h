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

/// Runs one dialogue pass on `values` (see readGivenValues) and gives what the
/// dialogue shows for it, as its transcript shows it: the report lines (both
/// triangles with the "    OR" line) or the message. With `json`, the JSON
/// Lines of the pass instead.
OneShotResult solveOnce(const GivenValues& values, bool json);

}  // namespace solvance
