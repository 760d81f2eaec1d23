#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/stream/one_shot.h"

namespace solvance {

/// The programs built from these sources: solvance, in a terminal or on plain
/// streams; solvance-window, in a window of its own on the desktop; and the
/// web page, which has no command line and goes by the name solvance.
enum class Program { terminal, desktopWindow, webPage };

/// The name a program is started by: "solvance" or "solvance-window".
std::string_view programName(Program program);

/// What the command line asks the program to do.
struct CommandLineRequest {
  enum class Action { runDialogue, solveOnce, showHelp, showVersion, refuse };
  Action action = Action::runDialogue;
  /// For runDialogue: the file named by --transcript, if any.
  std::optional<std::string> transcriptPath;
  /// For runDialogue and solveOnce: --json, JSON Lines in place of the transcript.
  bool json = false;
  /// For solveOnce: the values given as NAME=VALUE.
  GivenValues values;
  /// For solveOnce: --steps, the steps of the pass printed after it.
  bool steps = false;
  /// For runDialogue and solveOnce: --fraction N, the fraction of an inch
  /// (2, 4, 8, 16, 32 or 64) that the working's lengths are rounded to.
  int inchFraction = 16;
  /// For refuse: the one-line error, naming --help.
  std::string error;
};

/// Reads the arguments after the program name: --help (or -h) and --version,
/// each alone; --fraction N (or --fraction=N) at most once; and for solvance
/// also --transcript FILE (or --transcript=FILE) and --json, each at most
/// once, or NAME=VALUE values for one pass (with --json and --steps, not
/// with --transcript); anything else is refused.
CommandLineRequest readCommandLine(const std::vector<std::string>& arguments,
                                   Program program = Program::terminal);

/// The text of --help, ending with a line end.
std::string usageText(Program program = Program::terminal);

/// The text of --version, ending with a line end.
std::string versionText();

/// Exit status for a refused command line, as usual for usage errors; also
/// for a transcript file that cannot be opened.
inline constexpr int usageErrorStatus = 2;

}  // namespace solvance
