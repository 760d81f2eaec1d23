#include "app/program.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/dialogue/session.h"
#include "app/one_shot_program.h"
#include "app/standard_streams.h"

namespace solvance {

int runProgram(Program program, int argc, char** argv, const FrontEnds& frontEnds) {
  using Action = CommandLineRequest::Action;
  const CommandLineRequest request =
      readCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), program);
  const std::string name(programName(program));
  switch (request.action) {
    case Action::showHelp: std::cout << usageText(program) << std::flush; return std::cout ? 0 : 1;
    case Action::showVersion: std::cout << versionText() << std::flush; return std::cout ? 0 : 1;
    case Action::refuse: std::cerr << request.error; return usageErrorStatus;
    case Action::solveOnce: return printOneShot(request, std::cout, std::cerr);
    case Action::runDialogue: break;
  }

  std::ios::sync_with_stdio(false);
  // A transcript file that cannot be opened is refused before the window opens.
  std::ofstream transcriptFile;
  if (request.transcriptPath) {
    const std::string problem = openTranscriptFile(transcriptFile, *request.transcriptPath);
    if (!problem.empty()) {
      std::cerr << name << ": " << problem << '\n';
      return usageErrorStatus;
    }
  }
  try {
    WindowRequest wanted;
    wanted.program = program;
    if (request.transcriptPath) {
      wanted.transcript = &transcriptFile;
      wanted.transcriptName = *request.transcriptPath;
    }
    wanted.streams = inspectStandardStreams();
    wanted.term = std::getenv("TERM");
    wanted.frontEnds = frontEnds;
    wanted.json = request.json;
    wanted.inchFraction = request.inchFraction;
    ProgramWindow opened = makeWindow(std::cin, std::cout, wanted);
    int status = runSession(*opened.window);
    std::vector<std::string> failures;
    for (const TranscriptWindow* transcript : opened.transcripts) {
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

}  // namespace solvance
