#include <algorithm>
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

int main(int argc, char** argv) {
  using Action = solvance::CommandLineRequest::Action;
  const solvance::CommandLineRequest request = solvance::readCommandLine(
      std::vector<std::string>(argv + std::min(argc, 1), argv + argc), program);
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
  try {
    const solvance::ProgramWindow opened = solvance::makeWindow(std::cin, std::cout, program);
    return solvance::runSession(*opened.window, opened.observer);
  } catch (const std::exception& error) {
    // The window is gone by now, so the message lands on a restored terminal.
    std::cerr << solvance::programName(program) << ": " << error.what() << '\n';
    return 1;
  }
}
