#pragma once

#include <optional>
#include <string>
#include <vector>

namespace solvance {

/// What the command line asks the program to do.
struct CommandLineRequest {
  enum class Action { runDialogue, showHelp, showVersion, refuse };
  Action action = Action::runDialogue;
  /// For runDialogue: the file named by --transcript, if any.
  std::optional<std::string> transcriptPath;
  /// For refuse: the one-line error, naming --help.
  std::string error;
};

/// Reads the arguments after the program name: --help (or -h) and --version,
/// each alone, or --transcript FILE (also --transcript=FILE) at most once;
/// anything else is refused.
CommandLineRequest readCommandLine(const std::vector<std::string>& arguments);

/// The text of --help, ending with a line end.
std::string usageText();

/// The text of --version, ending with a line end.
std::string versionText();

/// Exit status for a refused command line, as usual for usage errors; also
/// for a transcript file that cannot be opened.
inline constexpr int usageErrorStatus = 2;

}  // namespace solvance
