// The screen the web page must show after a person types some lines: the
// in-memory window (TextGrid) runs the dialogue on the same lines, and its
// first rows are printed as the page's #screen reads back, UTF-8 with the
// trailing blanks of each row removed. With --details, the details of the
// last pass with their working instead, as a terminal shows them (sixteenths
// of an inch), the same way.
//
// expected_screen ROWS < lines
// expected_screen --details < lines

#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogue/session.h"
#include "app/window/text_grid.h"
#include "app/window/windows1252.h"
#include "tests/support/last_outcome.h"

namespace {

void printTrimmed(std::string_view cells) {
  const std::string text = solvance::cellsToUtf8(cells);
  std::cout << text.substr(0, text.find_last_not_of(' ') + 1) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  const bool details = argc > 1 && std::string_view(argv[1]) == "--details";
  const int rows = argc > 1 && !details ? std::stoi(argv[1]) : 0;
  if (!details && (rows < 1 || rows > solvance::TextGrid::rowCount)) {
    std::cerr << "usage: expected_screen ROWS < lines\n       expected_screen --details < lines\n";
    return 2;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(std::cin, line);) {
    lines.push_back(solvance::utf8ToCells(line));
  }
  if (details) {
    const std::optional<solvance::ShownOutcome> outcome = solvance::lastOutcomeOf(lines, true);
    for (const std::string& line : outcome ? outcome->detailsLines : std::vector<std::string>()) {
      printTrimmed(line);
    }
    return std::cout.flush() ? 0 : 1;
  }
  solvance::TextGrid grid(lines);
  solvance::runSession(grid);
  for (int row = 1; row <= rows; ++row) {
    printTrimmed(grid.row(row));
  }
  return std::cout.flush() ? 0 : 1;
}
