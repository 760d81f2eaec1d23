#include "app/core/user_texts.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "app/core/line_wrap.h"
#include "app/window/text_grid.h"

namespace solvance {
namespace {

// Which front ends show a line.
constexpr unsigned bit(FrontEnd frontEnd) { return 1U << static_cast<unsigned>(frontEnd); }
constexpr unsigned terminal = bit(FrontEnd::terminal);
// The Win32 window has every key of the desktop window.
constexpr unsigned desktop = bit(FrontEnd::desktop) | bit(FrontEnd::win32Window);
constexpr unsigned web = bit(FrontEnd::web);
constexpr unsigned everyFrontEnd = terminal | desktop | web;

struct HelpLine {
  unsigned frontEnds;
  std::string_view text;
  std::initializer_list<std::string_view> keys;  ///< the keys the line names
};

// The one table of keys: a front end shows the lines it has, in this order.
// Ctrl-D is not the page's: there the browser keeps its Ctrl and Cmd keys
// (bookmark, find, select all), and the End button ends the session.
const std::array<HelpLine, 17> helpLines = {{
    {everyFrontEnd, "Type a value after each prompt and press Enter;", {"Enter"}},
    {everyFrontEnd, "Enter alone leaves it unknown, X ends the program.", {}},
    {terminal | desktop, "Ctrl-D on an empty line also ends the program.", {"Ctrl-D"}},
    {web, "The End button ends it too; Ctrl keys keep their browser meaning.", {}},
    {everyFrontEnd,
     "Left, Right, Home, End, Backspace and Delete edit the line;",
     {"Left", "Right", "Home", "End", "Backspace", "Delete"}},
    {everyFrontEnd, "Up and Down bring back lines typed before.", {"Up", "Down"}},
    {web, "A pasted line fills a prompt.", {}},
    {terminal | web, "F2 shows or hides the status line.", {"F2"}},
    {terminal, "PgUp and PgDn move the view over a short terminal;", {"PgUp", "PgDn"}},
    {terminal, "Ctrl-L draws the screen again.", {"Ctrl-L"}},
    {desktop, "F2 shows or hides the status bar, F3 a drawing of the triangle;", {"F2", "F3"}},
    {everyFrontEnd, "F4 shows or hides the details of the triangle.", {"F4"}},
    {desktop, "Ctrl++, Ctrl+- and Ctrl+0 zoom.", {"Ctrl++", "Ctrl+-", "Ctrl+0"}},
    // A box that any key closes says so; the desktop's has its own button.
    {terminal | web, "", {}},
    {terminal | web, "Press any key to return.", {}},
    {bit(FrontEnd::win32Window), "", {}},
    {bit(FrontEnd::win32Window), "Press any key, or click, to return.", {}},
}};

bool shownBy(const HelpLine& line, FrontEnd frontEnd) {
  return (line.frontEnds & (1U << static_cast<unsigned>(frontEnd))) != 0;
}

}  // namespace

std::vector<std::string> aboutKeyHelp(FrontEnd frontEnd) {
  std::vector<std::string> lines;
  for (const HelpLine& line : helpLines) {
    if (shownBy(line, frontEnd)) {
      lines.emplace_back(line.text);
    }
  }
  return lines;
}

std::vector<std::string_view> keysNamed(FrontEnd frontEnd) {
  std::vector<std::string_view> keys;
  for (const HelpLine& line : helpLines) {
    if (shownBy(line, frontEnd)) {
      keys.insert(keys.end(), line.keys.begin(), line.keys.end());
    }
  }
  return keys;
}

std::string_view detailsHeading(std::size_t triangles, bool working) {
  if (triangles == 0) {
    return working ? "Why no triangle fits" : "";
  }
  if (!working) {
    return triangles == 1 ? "Details of the triangle" : "Details of both triangles";
  }
  return triangles == 1 ? "The triangle's details and steps" : "Both triangles' details and steps";
}

std::vector<std::string> narrowTerminalNotice(int columns) {
  const std::string text = "This terminal is " + std::to_string(columns) +
                           " columns wide; Solvance needs " +
                           std::to_string(TextGrid::columnCount) +
                           ". Widen it to carry on where you left off, or press Ctrl-D to leave.";
  return wrapAtBlanks(text, static_cast<std::size_t>(std::max(columns, 1)));
}

namespace {

constexpr std::array<InchFractionChoice, 6> fractionChoices = {{
    {2, "&Halves (1/2)"},
    {4, "&Quarters (1/4)"},
    {8, "&Eighths (1/8)"},
    {16, "&Sixteenths (1/16)"},
    {32, "&Thirty-Seconds (1/32)"},
    {64, "Si&xty-Fourths (1/64)"},
}};

}  // namespace

std::span<const InchFractionChoice> inchFractionChoices() { return fractionChoices; }

}  // namespace solvance
