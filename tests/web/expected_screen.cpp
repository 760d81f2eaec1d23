// The screen the web page must show after a person types some lines: the
// in-memory window (TextGrid) runs the dialogue on the same lines, and its
// first rows are printed as the page's #screen reads back, UTF-8 with the
// trailing blanks of each row removed.
//
// expected_screen ROWS < lines

#include <iostream>
#include <string>
#include <vector>

#include "app/dialogue/session.h"
#include "app/window/text_grid.h"
#include "app/window/windows1252.h"

int main(int argc, char** argv) {
  const int rows = argc > 1 ? std::stoi(argv[1]) : 0;
  if (rows < 1 || rows > solvance::TextGrid::rowCount) {
    std::cerr << "usage: expected_screen ROWS < lines\n";
    return 2;
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(std::cin, line);) {
    lines.push_back(solvance::utf8ToCells(line));
  }
  solvance::TextGrid grid(lines);
  solvance::runSession(grid);
  for (int row = 1; row <= rows; ++row) {
    const std::string text = solvance::cellsToUtf8(grid.row(row));
    std::cout << text.substr(0, text.find_last_not_of(' ') + 1) << '\n';
  }
  return std::cout.flush() ? 0 : 1;
}
