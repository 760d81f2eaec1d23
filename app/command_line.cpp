#include "app/command_line.h"

namespace solvance {

std::string_view programName(Program program) {
  return program == Program::desktopWindow ? "solvance-window" : "solvance";
}

CommandLineRequest readCommandLine(const std::vector<std::string>& arguments, Program program) {
  using Action = CommandLineRequest::Action;
  if (arguments.empty()) {
    return {Action::runDialogue, {}};
  }
  if (arguments.size() == 1 && arguments[0] == "--help") {
    return {Action::showHelp, {}};
  }
  if (arguments.size() == 1 && arguments[0] == "--version") {
    return {Action::showVersion, {}};
  }
  const std::string& first = arguments[0];
  const bool known = first == "--help" || first == "--version";
  const std::string what = known ? "too many arguments" : "unknown argument '" + first + "'";
  const std::string name(programName(program));
  return {Action::refuse, name + ": " + what + " (see '" + name + " --help')\n"};
}

namespace {

// The input format, the same for both programs.
constexpr std::string_view inputHelp =
    R"(Input:  feet,inches for a side and degrees,minutes for an angle, each part
        with up to 5 (before the comma) or 4 (after it) digits and an
        optional decimal point: 12,6 is 12 feet 6 inches, 30,15 is
        30 degrees 15 minutes, 12.5 is 12.5 feet. X ends the program.
)";

constexpr std::string_view terminalIntroduction = R"(Usage: solvance [--help | --version]

Solves plane triangles. For a triangle ABC, type what you know at each
prompt and press Enter; press Enter alone for a value you do not know.
Solvance asks for the sides AB, AC and BC, then, as far as still needed,
for the angles ACB, ABC and BAC, and stops asking once three values are
known. It prints every side, angle and the area, or says why no triangle
fits, and then asks about the next triangle.

)";

constexpr std::string_view terminalDetails = R"(
Keys:   Left, Right, Home, End, Backspace, Delete edit the line;
        Up and Down recall earlier lines; F1 shows About; F2 shows or
        hides the status line; Ctrl-D on an empty line ends the program.

When standard input or output is not a terminal, Solvance reads one value
per line and writes a plain transcript, for example:
        printf '3\n4\n5\nx\n' | solvance

Exit status: 0 when ended with X or at the end of input, 1 when the
output cannot be written, 2 for a wrong argument, 128 plus the signal
number when interrupted.
)";

constexpr std::string_view windowIntroduction = R"(Usage: solvance-window [--help | --version]

Solves plane triangles in a window of its own. For a triangle ABC, type
what you know at each prompt and press Enter; press Enter alone for a
value you do not know. Solvance asks for the sides AB, AC and BC, then,
as far as still needed, for the angles ACB, ABC and BAC, and stops asking
once three values are known. It prints every side, angle and the area, or
says why no triangle fits, and then asks about the next triangle.

)";

constexpr std::string_view windowDetails = R"(
Keys:   Left, Right, Home, End, Backspace, Delete edit the line;
        Up and Down recall earlier lines; F1 shows About; F2 shows or
        hides the status bar; Ctrl++, Ctrl+- and Ctrl+0 zoom. Drag the
        mouse to select; Ctrl+C copies the selection, or the whole window
        when nothing is selected; Ctrl+V or the middle button pastes, one
        line per prompt. X, Ctrl-D on an empty line, File > Exit or
        closing the window ends the program.

It needs a graphical display: X11, or Wayland through XWayland. In a
terminal or a script, use solvance.

Exit status: 0 when ended, 1 when no window can be opened, 2 for a
wrong argument.
)";

}  // namespace

std::string usageText(Program program) {
  const bool window = program == Program::desktopWindow;
  std::string text(window ? windowIntroduction : terminalIntroduction);
  text += inputHelp;
  text += window ? windowDetails : terminalDetails;
  return text;
}

std::string versionText() { return "SOLVANCE V1.4\n"; }

}  // namespace solvance
