#pragma once

// Runs a program to its end as a shell in a pipeline would start it: its
// standard input, output and error on pipes. The tests of the built program
// feed it this way, and the end-to-end harness drives tmux with it.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace solvance {

/// One piece of a program's input. It is sent once the output so far ends
/// with `awaitedEnding` and `pause` has passed since the piece before it.
struct InputChunk {
  std::string bytes{};
  std::string awaitedEnding{};
  std::chrono::milliseconds pause{0};
  /// Whether the program's peak memory is read just before this piece is sent.
  bool measureMemoryFirst = false;
};

/// Changes to this process's environment: a name with a value is set, a name
/// without one is removed.
using EnvironmentChanges = std::map<std::string, std::optional<std::string>>;

/// A program to run and what it meets there. Every member has a default (the
/// braces keep designated initializers free of warnings).
struct ProgramLaunch {
  /// The program, then its arguments; a name without a slash is looked up in PATH.
  std::vector<std::string> arguments{};
  /// Its standard input, ended after the last piece.
  std::vector<InputChunk> input{};
  EnvironmentChanges environment{};
  /// A file for standard output in place of the pipe (such as /dev/full); the
  /// run's output then stays empty.
  std::optional<std::filesystem::path> outputFile{};
  /// A program still running then is killed.
  std::chrono::milliseconds deadline = std::chrono::seconds(60);
  /// How much of standard output the run keeps: the last bytes written, at
  /// least this many (a long session's would not fit in memory).
  std::size_t outputKept = std::string::npos;
};

/// How a run ended and what the program wrote.
struct ProgramRun {
  std::optional<int> exitStatus;  ///< set when the program ended by exiting
  std::optional<int> signal;      ///< set when a signal ended it
  bool killedAtDeadline = false;
  std::string output;               ///< what was written on standard output (see outputKept)
  std::string errors;               ///< everything written on standard error
  long peakResidentKilobytes = -1;  ///< as last measured (InputChunk), or -1
};

/// Runs `launch` until the program ends, reaps it, and gives what it wrote,
/// including what was still in the pipes when it ended. The program starts
/// with SIGPIPE at its default; this process ignores SIGPIPE from then on, so
/// that a program that stops reading cannot end the test. Throws
/// std::runtime_error when the program cannot be started.
ProgramRun runProgram(const ProgramLaunch& launch);

}  // namespace solvance
