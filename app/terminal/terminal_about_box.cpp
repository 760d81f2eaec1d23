/*
 * Builds the About text and paints it in a short-lived curses window over the screen. The box
 * takes its size from the longest line and the line count, then is clipped to the terminal.
 */
#include "app/terminal/terminal_about_box.h"

#include <curses.h>

#include <algorithm>
#include <cstddef>
#include <utility>

#include "app/window/text_grid.h"

namespace solvance {

std::vector<std::wstring> aboutBoxLines(std::wstring aboutText) {
  std::vector<std::wstring> lines = {std::move(aboutText), L""};
  for (const wchar_t* help : {
           L"Type a value after each prompt and press Enter;",
           L"Enter alone leaves it unknown, X ends the program.",
           L"Left, Right, Home, End, Backspace and Delete edit the line;",
           L"Up and Down bring back lines typed before.",
           L"F2 shows or hides the status line.",
           L"",
           L"Press any key to return.",
       }) {
    lines.emplace_back(help);
  }
  return lines;
}

void drawAboutBox(const std::vector<std::wstring>& lines, bool boldText, short colourPair) {
  std::size_t widest = 0;
  for (const std::wstring& line : lines) {
    widest = std::max(widest, line.size());
  }
  const int areaWidth = std::min(COLS, TextGrid::columnCount);
  // Six columns go to the frame and two blanks on each side: a longest line of 59 asks for 65,
  // while an area of 40 leaves 34 for text.
  const int width = std::min(areaWidth, static_cast<int>(widest) + 6);
  const int height = std::min(LINES, static_cast<int>(lines.size()) + 4);
  if (width < 3 || height < 3) {
    return;
  }
  WINDOW* box = newwin(height, width, (LINES - height) / 2, (areaWidth - width) / 2);
  if (box == nullptr) {
    return;
  }
  const attr_t attributes = boldText ? A_BOLD : A_NORMAL;
  cchar_t blank{};
  setcchar(&blank, L" ", attributes | A_REVERSE, colourPair, nullptr);
  // Set before anything is drawn, so the frame and the text take on the reversed colours too.
  wbkgrnd(box, &blank);
  box_set(box, nullptr, nullptr);
  // Stops short of the bottom frame: at height 10, rows 2 to 8 show the first seven lines.
  for (int i = 0; i < static_cast<int>(lines.size()) && i + 2 < height - 1; ++i) {
    mvwaddnwstr(box, i + 2, 3, lines[static_cast<std::size_t>(i)].c_str(), width - 6);
  }
  wnoutrefresh(box);
  // The window can go at once, as wnoutrefresh has copied it to the virtual screen.
  delwin(box);
}

}  // namespace solvance
