/*
 * Turns the argument list into one CommandLineRequest and supplies the texts for help and version.
 * A single pass over the arguments settles each option as it is met, and the first problem ends
 * the pass with a refusal that carries a finished error line. NAME=VALUE arguments are only
 * collected on the way; they are read and checked against the other options after the pass, so
 * they may stand before, between or after the options. The code returns data and leaves acting on
 * it to the caller.
 */
#include "app/command_line.h"

#include <algorithm>
#include <utility>

#include "app/window/message_text.h"

namespace solvance {
namespace {

// The names are kept without "=". Where an option takes a value, the reader adds the "=" to
// recognise the joined spelling, and the name's length plus one is where the joined value starts.
constexpr std::string_view transcriptOption = "--transcript";

constexpr std::string_view jsonOption = "--json";

constexpr std::string_view fractionOption = "--fraction";

constexpr std::string_view stepsOption = "--steps";

// Starts from a fresh request, so options read before the problem are dropped. For the terminal
// program and "option '--json' is repeated", the error is "solvance: option '--json' is repeated
// (see 'solvance --help')" and a line end.
CommandLineRequest refused(Program program, const std::string& what) {
  const std::string name(programName(program));
  CommandLineRequest request;
  request.action = CommandLineRequest::Action::refuse;
  request.error = name + ": " + what + " (see '" + name + " --help')\n";
  return request;
}

// "/?" asks for help at a Windows command prompt; it is no file name anywhere.
bool isHelpOrVersion(std::string_view argument) {
  // Only whole arguments match: --help=x is not help, and the reader refuses it as unknown.
  return argument == "--help" || argument == "-h" || argument == "/?" || argument == "--version";
}

// Why `option` (--help, -h or --version) is refused among other `arguments`:
// given twice, in either spelling, or with anything else.
std::string optionAlone(const std::vector<std::string>& arguments, std::string_view option) {
  // Folds -h and /? into --help, so that different spellings count as one option: "-h --help"
  // counts 2 and is called repeated, while "--help --version" counts 1 and is told that it takes
  // no other arguments.
  const auto spelling = [](std::string_view argument) {
    return argument == "-h" || argument == "/?" ? std::string_view("--help") : argument;
  };
  // `option` is itself one of the arguments, so the count is at least 1, and only a higher one
  // means a repeat.
  const std::size_t given = static_cast<std::size_t>(std::count_if(
      arguments.begin(), arguments.end(),
      [&](const std::string& argument) { return spelling(argument) == spelling(option); }));
  const std::string named = "option '" + std::string(spelling(option)) + "'";
  return given > 1 ? named + " is repeated" : named + " takes no other arguments";
}

// An argument that gives a value for one pass: NAME=VALUE, never an option.
bool isValueArgument(const std::string& argument) {
  // The test for '-' keeps a mistyped option such as --jsn=1 from passing as a value. "AB=" and
  // "=5" do pass; judging the name and the value is left to readGivenValues.
  return !argument.starts_with('-') && argument.find('=') != std::string::npos;
}

// The denominator `text` names, or 0 when it names none that can be asked for.
int fractionDenominator(const std::string& text) {
  // Tries 2, 4, 8, 16, 32 and 64. Comparing texts instead of parsing a number means that "08",
  // "+8" and "8 " match nothing, and that a very long row of digits cannot overflow.
  for (int denominator = 2; denominator <= 64; denominator *= 2) {
    if (text == std::to_string(denominator)) {
      return denominator;
    }
  }
  return 0;
}

// The input format, the same for both programs.
constexpr std::string_view inputHelp =
    R"(Input:  feet,inches for a side and degrees,minutes for an angle, each part
        with up to 5 (before the comma) or 4 (after it) digits and an
        optional decimal point: 12,6 is 12 feet 6 inches, 30,15 is
        30 degrees 15 minutes, 12.5 is 12.5 feet. X ends the program.
)";

// Ends with a blank line, and the details begin with a line end, so that inputHelp stands as a
// paragraph of its own when usageText joins the three pieces.
constexpr std::string_view terminalIntroduction =
    R"(Usage: solvance [--json] [--fraction N] [--transcript FILE]
       solvance [--json] [--steps] [--fraction N] NAME=VALUE...
       solvance -h | --help | --version

Solves plane triangles. For a triangle ABC, type what you know at each
prompt and press Enter; press Enter alone for a value you do not know.
Solvance asks for the sides AB, AC and BC, then, as far as still needed,
for the angles ACB, ABC and BAC, and stops asking once three values are
known. It prints every side, angle and the area, or says why no triangle
fits, and then asks about the next triangle.

)";

// The fractions and their default repeat what fractionDenominator accepts and what
// CommandLineRequest::inchFraction starts with. A change to either belongs here, in windowDetails
// and in the messages of readCommandLine as well.
constexpr std::string_view terminalDetails = R"(
Keys:   Left, Right, Home, End, Backspace, Delete edit the line;
        Up and Down recall earlier lines; F1 shows About; F2 shows or
        hides the status line; F4 shows or hides the details of the
        solved triangle; PgUp and PgDn move the view on a terminal
        with fewer rows than the dialogue; Ctrl-L draws the screen again;
        Ctrl-D on an empty line ends the program. Text pasted with line
        breaks fills one prompt per line, as if typed.

On a terminal at least 100 columns wide, the solved triangle is drawn to
scale beside the report. Its details (perimeter, heights, medians,
bisectors, radii, its kind and how it was found, every length also in
metres and to a fraction of an inch, and the steps that solved it, or why
no triangle fits) take the drawing's place on a terminal at least 131
columns wide, and open as a box that any key closes on a narrower one.
When the program is ended with X or Ctrl-D, the last result is printed on
the terminal, where it stays.

Options:
  -h, --help             show this text and end
      --version          show the version and end
      --transcript FILE  write the transcript of the session to FILE too
      --json             write JSON Lines in place of the transcript on
                         standard output: one object per finished pass and
                         one per refused line
      --fraction N       give lengths in the details to the nearest 1/N
                         of an inch, N one of 2, 4, 8, 16 (the default),
                         32 and 64
      --steps            with values: print the steps that solved the
                         triangle (or why none fits) after the report

The transcript is what the dialogue shows, as plain lines: the prompts
with the answers typed, the messages and the reports. When standard input
is a terminal and standard output is not (solvance > log), the window
runs on the terminal and standard output gets the transcript. When
standard input is not a terminal, Solvance reads one value per line and
writes the transcript alone, for example:
        printf '3\n4\n5\nx\n' | solvance

One triangle from the command line: give the values as NAME=VALUE, the
names AB, AC, BC, ACB, ABC and BAC in any case and order, each value
written as at its prompt. Solvance solves that one pass, prints what the
dialogue shows for it (the report, both triangles, or the message) and
ends, for example:
        solvance AB=12,6 BC=20 ACB=30,15
With --steps it prints the working after it:
        solvance --steps AB=3 AC=4 BC=5

Everything finished is written before Solvance waits for more input. A
transcript (or --json beside the window) that can no longer be written is
given up: the window says so at once, the session goes on, and the end says
so again. A FIFO for --transcript must have a reader, and the transcript
may be neither the file standard input reads nor the one standard output
writes. A reader that stops reading standard output in stream mode
(solvance < lines | head) ends the program quietly, as any filter.

Exit status: 0 when ended with X or at the end of input; 1 when the output
or the transcript cannot be written, standard input cannot be read or
memory runs out (a message says which, and why); 2 for a wrong argument,
a transcript file that cannot be opened or is refused, or standard input
that is a directory or closed; 128 plus the signal number when a signal
ended it (141 when standard output's reader went away). With values: 0
when a triangle was printed, 1 for a message instead, 2 for a wrong name
or value.
)";

// Names just the options that readCommandLine accepts for the desktop window. The text begins
// right after the opening parenthesis, so the help does not start with an empty line.
constexpr std::string_view windowIntroduction = R"(Usage: solvance-window [--fraction N]
       solvance-window --help | --version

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
        hides the status bar; F3 shows or hides the drawing of the solved
        triangle beside the report; F4 the details of the triangle in a
        panel below it, with every length in metres and to a fraction of
        an inch, and the steps that solved it; Ctrl++, Ctrl+- and Ctrl+0
        zoom. Drag the
        mouse to select; Ctrl+C copies the selection, or the whole window
        when nothing is selected; Ctrl+V or the middle button pastes, one
        line per prompt. X, Ctrl-D on an empty line, File > Exit or
        closing the window ends the program.

Options:
  -h, --help             show this text and end
      --version          show the version and end
      --fraction N       give lengths in the details to the nearest 1/N
                         of an inch, N one of 2, 4, 8, 16 (the default),
                         32 and 64

It needs a graphical display: X11, or Wayland through XWayland. In a
terminal or a script, use solvance.

Exit status: 0 when ended; 1 when no window can be opened, or when --help
or --version cannot be written; 2 for a wrong argument.
)";

}  // namespace

// Both results view string literals, so they stay valid for as long as the program runs.
std::string_view programName(Program program) {
  return program == Program::desktopWindow ? "solvance-window" : "solvance";
}

// Each branch records its option or returns a refusal at once, so of several problems in the
// arguments the earliest is reported. Rules that need the whole list wait until after the loop.
// Without arguments the default request comes back: run the dialogue, with lengths to 1/16 inch.
CommandLineRequest readCommandLine(const std::vector<std::string>& arguments, Program program) {
  using Action = CommandLineRequest::Action;
  CommandLineRequest request;
  std::vector<std::string> values;
  // inchFraction cannot show whether the option was given, because its default of 16 may also be
  // asked for by name; this flag is what detects a repeat.
  bool fractionSeen = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (isHelpOrVersion(argument)) {
      // With more than one argument, help or version is either repeated or in company, and
      // optionAlone picks the wording.
      if (arguments.size() > 1) {
        return refused(program, optionAlone(arguments, argument));
      }
      request.action = argument == "--version" ? Action::showVersion : Action::showHelp;
    } else if (program == Program::terminal &&
               (argument == transcriptOption ||
                argument.starts_with(std::string(transcriptOption) + "="))) {
      // The path doubles as the mark that the option was seen. That works because an empty name is
      // refused before it is stored.
      if (request.transcriptPath) {
        return refused(program, "option '--transcript' is repeated");
      }
      // The branch is entered by the exact name or by the name with "=", so a longer argument must
      // be the joined form. For --transcript=a.txt the name has 12 characters and the path starts
      // at offset 13.
      const bool joined = argument.size() > transcriptOption.size();
      // Must come before the ++i below, which would otherwise index past the last argument.
      if (!joined && i + 1 == arguments.size()) {
        return refused(program, "option '--transcript' needs a file name");
      }
      // The separate form takes the next argument as it stands, even one that begins with '-';
      // advancing i keeps the loop from reading it again as an option.
      std::string path = joined ? argument.substr(transcriptOption.size() + 1) : arguments[++i];
      if (path.empty()) {
        return refused(program, "option '--transcript' needs a file name");
      }
      request.transcriptPath = std::move(path);
    } else if (argument == fractionOption ||
               argument.starts_with(std::string(fractionOption) + "=")) {
      if (fractionSeen) {
        return refused(program, "option '--fraction' is repeated");
      }
      fractionSeen = true;
      const bool joined = argument.size() > fractionOption.size();
      if (!joined && i + 1 == arguments.size()) {
        return refused(program, "option '--fraction' needs a number: 2, 4, 8, 16, 32 or 64");
      }
      // "--fraction=8" and "--fraction 8" both give "8". "--fraction=" gives an empty text, which
      // names no denominator and is refused below.
      const std::string number =
          joined ? argument.substr(fractionOption.size() + 1) : arguments[++i];
      const int denominator = fractionDenominator(number);
      if (denominator == 0) {
        return refused(program,
                       quotedForMessage("--fraction " + number) + ": give 2, 4, 8, 16, 32 or 64");
      }
      request.inchFraction = denominator;
    } else if (program == Program::terminal && argument == stepsOption) {
      if (request.steps) {
        return refused(program, "option '--steps' is repeated");
      }
      request.steps = true;
    } else if (program == Program::terminal && argument == jsonOption) {
      if (request.json) {
        return refused(program, "option '--json' is repeated");
      }
      request.json = true;
    } else if (program == Program::terminal && isValueArgument(argument)) {
      // Kept as typed, since names and values are judged together once all of them are known.
      values.push_back(argument);
    } else {
      // The desktop window's --json, --steps, --transcript and NAME=VALUE end here too, because
      // their branches ask for the terminal program. So do an empty argument and a lone "-".
      return refused(program, "unknown argument " + quotedForMessage(argument));
    }
  }
  if (!values.empty()) {
    if (request.transcriptPath) {
      return refused(program, "values for one triangle take no '--transcript'");
    }
    // An empty text means that the values were read. After a failure, whatever request.values
    // holds is left behind, because refused builds a new request.
    if (const std::string problem = readGivenValues(values, request.values); !problem.empty()) {
      return refused(program, problem);
    }
    // This cannot overwrite showHelp or showVersion: either one beside a value has already been
    // refused in the loop.
    request.action = Action::solveOnce;
  } else if (request.steps) {
    // Checked only now because the values may follow --steps on the command line.
    return refused(program, "'--steps' needs values for one triangle, such as AB=3 AC=4 BC=5");
  }
  return request;
}

// Anything but the desktop window, the web page included, gets the terminal's text.
std::string usageText(Program program) {
  const bool window = program == Program::desktopWindow;
  std::string text(window ? windowIntroduction : terminalIntroduction);
  text += inputHelp;
  text += window ? windowDetails : terminalDetails;
  return text;
}

// Takes no Program, so the name and version read the same whichever program asks.
std::string versionText() { return "SOLVANCE V1.4\n"; }

}  // namespace solvance
