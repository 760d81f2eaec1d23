#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/core/interactive_window.h"
#include "app/standard_streams.h"
#include "app/window/text_window.h"
#include "app/window/transcript_window.h"
#include "report/trade_lengths.h"

namespace solvance {

/// Where the dialogue's window runs.
enum class WindowPlace {
  /// Plain lines on standard input and output.
  plainStream,
  /// Full screen on the terminal of standard input and output.
  terminal,
  /// Full screen on the controlling terminal; standard output, a pipe or a
  /// file, gets the transcript.
  controllingTerminal,
};

/// Where the window runs for standard input and output that are (or are not)
/// terminals, with TERM `term`: full screen whenever the keyboard is a
/// terminal that TERM names, other than "dumb" (which means a terminal
/// without cursor addressing); otherwise plain lines.
WindowPlace chooseWindowPlace(bool inputIsTerminal, bool outputIsTerminal, const char* term);

/// The window a run talks through, with the records kept beside it.
struct ProgramWindow {
  std::unique_ptr<TextWindow> window;
  /// Every record kept beside the window, to ask at the end whether it could
  /// be written; they live as long as `window`.
  std::vector<const TranscriptWindow*> transcripts;
};

/// The front ends a program links beyond the core and the terminal, each as
/// the way to open its window (throwing std::runtime_error that says why
/// there can be none). The program's main names the ones it has, so that the
/// factory names every front end while solvance links no desktop toolkit.
struct FrontEnds {
  std::function<std::unique_ptr<InteractiveWindow>()> desktop;  ///< set by solvance-window
  std::function<std::unique_ptr<InteractiveWindow>()> webPage;  ///< set by the web page's program
};

/// What the program asks of its window.
struct WindowRequest {
  Program program = Program::terminal;
  /// When given, gets the transcript as well, named `transcriptName` in its failure.
  std::ostream* transcript = nullptr;
  std::string transcriptName;
  /// Whether `in` and `out` are terminals (see inspectStandardStreams).
  StandardStreams streams;
  /// The environment's TERM, or nullptr when it is unset.
  const char* term = nullptr;
  /// The front ends this program links.
  FrontEnds frontEnds;
  /// JSON Lines in place of the transcript on `out` (in stream mode, or
  /// beside a terminal window when `out` is no terminal).
  bool json = false;
  /// The fraction of an inch the working's lengths are rounded to (--fraction).
  int inchFraction = defaultInchFraction;
};

/// The window for this run. For solvance: the full-screen terminal window
/// (on Windows, the console window) where it is wanted and can be driven,
/// otherwise plain lines on `in` and `out`. For solvance-window: the desktop
/// window, or std::runtime_error saying why there can be none (also when the
/// program does not link it); a window that saves the session keeps its
/// record. The streams must outlive the window.
ProgramWindow makeWindow(std::istream& in, std::ostream& out, const WindowRequest& request = {});

/// makeWindow without the plain stream, for a program that has no standard
/// streams (the web page): the window of the front end the request names, or
/// the terminal's where it is wanted and can be driven; no window otherwise,
/// and no transcript but the controlling terminal's, into `transcriptOut`
/// when given.
ProgramWindow openFrontEndWindow(const WindowRequest& request, std::ostream* transcriptOut);

}  // namespace solvance
