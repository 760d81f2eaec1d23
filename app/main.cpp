#include <algorithm>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/dialogue/session.h"
#include "app/window_factory.h"

int main(int argc, char** argv) {
  using Action = solvance::CommandLineRequest::Action;
  const solvance::CommandLineRequest request =
      solvance::readCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
  switch (request.action) {
    case Action::showHelp:
      std::cout << solvance::usageText() << std::flush;
      return std::cout ? 0 : 1;
    case Action::showVersion:
      std::cout << solvance::versionText() << std::flush;
      return std::cout ? 0 : 1;
    case Action::refuse: std::cerr << request.error; return solvance::usageErrorStatus;
    case Action::runDialogue: break;
  }

  std::ios::sync_with_stdio(false);
  try {
    const solvance::ProgramWindow program = solvance::makeWindow(std::cin, std::cout);
    return solvance::runSession(*program.window, program.observer);
  } catch (const std::exception& error) {
    // The window is gone by now, so the message lands on a restored terminal.
    std::cerr << "solvance: " << error.what() << '\n';
    return 1;
  }
}
