/*
 * Supplies a fixed list of help lines and a notice wrapped word by word to the width it is given.
 */
#include "app/terminal/terminal_texts.h"

#include <algorithm>

#include "app/window/text_grid.h"

namespace solvance {

std::vector<std::string> terminalKeyHelp() {
  std::vector<std::string> lines;
  for (const char* help : {
           "Type a value after each prompt and press Enter;",
           "Enter alone leaves it unknown, X ends the program.",
           "Left, Right, Home, End, Backspace and Delete edit the line;",
           "Up and Down bring back lines typed before.",
           "F2 shows or hides the status line.",
           "",
           "Press any key to return.",
       }) {
    lines.emplace_back(help);
  }
  return lines;
}

std::vector<std::string> narrowTerminalNotice(int columns) {
  const std::string text = "This terminal is " + std::to_string(columns) +
                           " columns wide; Solvance needs " +
                           std::to_string(TextGrid::columnCount) +
                           ". Widen it to carry on where you left off, or press Ctrl-D to leave.";
  // Zero or less counts as 1: zero would cut every word to nothing, and a negative number would
  // become a huge unsigned width.
  const auto width = static_cast<std::size_t>(std::max(columns, 1));
  std::vector<std::string> lines;
  std::string line;
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::size_t blank = rest.find(' ');
    std::string_view word = rest.substr(0, blank);
    // The last word has no blank after it; npos + 1 would wrap to 0 and keep the loop going for
    // ever.
    rest = blank == std::string_view::npos ? std::string_view{} : rest.substr(blank + 1);
    word = word.substr(0, width);
    // The 1 is the joining blank. At 20 columns "This terminal is 20" takes 19; "columns" would
    // make it 27, so it opens the next line.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line += line.empty() ? "" : " ";
    line += word;
  }
  lines.push_back(line);
  return lines;
}

}  // namespace solvance
