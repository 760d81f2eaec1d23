#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace solvance::e2e {

/// How a program run on pipes ended.
struct PipedRun {
  /// The exit status, 128 plus the signal number for a program killed by a
  /// signal, or nothing when it had to be killed at the deadline.
  std::optional<int> status;
  std::string output;  ///< everything written on standard output
  std::string errors;  ///< everything written on standard error
};

/// Runs `argv` with `input` on a pipe as standard input and standard output
/// and error on pipes, in this process's environment changed by `environment`
/// (a name without a value is removed).
PipedRun runOnPipes(const std::vector<std::string>& argv, const std::string& input,
                    const std::map<std::string, std::optional<std::string>>& environment,
                    std::chrono::milliseconds deadline = std::chrono::seconds(10));

}  // namespace solvance::e2e
