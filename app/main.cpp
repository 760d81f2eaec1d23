#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/dialogue/session.h"
#include "app/window_factory.h"

// The same main makes both programs; the build says which this one is.
#if SOLVANCE_DESKTOP_PROGRAM
constexpr solvance::Program program = solvance::Program::desktopWindow;
#else
constexpr solvance::Program program = solvance::Program::terminal;
#endif

// Where the platform's own entry point comes first (Windows' wmain, which
// hands on its arguments in UTF-8), this is what it calls.
#if SOLVANCE_PLATFORM_MAIN
int solvanceMain(int argc, char** argv);
int solvanceMain(int argc, char** argv) {
#else
int main(int argc, char** argv) {
#endif
  using Action = solvance::CommandLineRequest::Action;
  const solvance::CommandLineRequest request = solvance::readCommandLine(
      std::vector<std::string>(argv + std::min(argc, 1), argv + argc), program);
  const std::string name(solvance::programName(program));
  switch (request.action) {
    case Action::showHelp:
      std::cout << solvance::usageText(program) << std::flush;
      return std::cout ? 0 : 1;
    case Action::showVersion:
      std::cout << solvance::versionText() << std::flush;
      return std::cout ? 0 : 1;
    case Action::refuse: std::cerr << request.error; return solvance::usageErrorStatus;
    case Action::runDialogue: break;
  }

  std::ios::sync_with_stdio(false);
  // A transcript file that cannot be opened is refused before the window opens.
  std::ofstream transcriptFile;
  if (request.transcriptPath) {
    const std::string problem =
        solvance::openTranscriptFile(transcriptFile, *request.transcriptPath);
    if (!problem.empty()) {
      std::cerr << name << ": " << problem << '\n';
      return solvance::usageErrorStatus;
    }
  }
  try {
    solvance::ProgramWindow opened =
        solvance::makeWindow(std::cin, std::cout,
                             {program, request.transcriptPath ? &transcriptFile : nullptr,
                              request.transcriptPath.value_or("")});
    int status = solvance::runSession(*opened.window, opened.observer);
    std::vector<std::string> failures;
    for (const solvance::TranscriptWindow* transcript : opened.transcripts) {
      if (!transcript->failure().empty()) {
        failures.push_back(transcript->failure());
      }
    }
    // Gives the terminal back (and shows the last result there) before any
    // message, which must land on the terminal's own screen.
    opened.window.reset();
    for (const std::string& failure : failures) {
      std::cerr << name << ": " << failure << '\n';
    }
    if (!failures.empty() && status == 0) {
      status = 1;
    }
    return status;
  } catch (const std::exception& error) {
    // The window is gone by now, so the message lands on a restored terminal.
    std::cerr << name << ": " << error.what() << '\n';
    return 1;
  }
}
