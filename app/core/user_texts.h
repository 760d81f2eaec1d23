#pragma once

// The words the interactive front ends show besides the dialogue's own: the
// keys each has, as its About box and its help name them, and the notice of a
// terminal too narrow for the grid. Each line is Windows-1252 cells.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace solvance {

/// The interactive front ends, each with the keys it really has. The Windows
/// console window has exactly the terminal's keys, so it names its keys as a
/// terminal does. The Win32 window has the desktop's, but its About box is
/// drawn over the grid, and goes, as a terminal's does, with any key or a
/// click, which it says.
enum class FrontEnd { terminal, desktop, web, win32Window };

/// The About box's lines below the program's own text: how a line is typed,
/// the front end's own keys, and, where any key closes the box, how.
std::vector<std::string> aboutKeyHelp(FrontEnd frontEnd);

/// Every key the About box of `frontEnd` names, as it names them ("PgUp",
/// "Ctrl-L"): its --help text and its manual page name each of them too.
std::vector<std::string_view> keysNamed(FrontEnd frontEnd);

/// The heading of the details' box: what it shows of an outcome with
/// `triangles` triangles (0 after a message), with or without the working.
std::string_view detailsHeading(std::size_t triangles, bool working);

/// One choice of the desktop windows' View > Fraction of an Inch menu: the
/// denominator the working's lengths are rounded to, and the item's words,
/// '&' before the key that picks it.
struct InchFractionChoice {
  int denominator = 0;
  std::string_view label;
};

/// The menu's words, as both desktop windows name the submenu.
inline constexpr std::string_view inchFractionMenuLabel = "&Fraction of an Inch";

/// The menu's choices, halves to sixty-fourths.
std::span<const InchFractionChoice> inchFractionChoices();

/// What a terminal too narrow for the grid shows instead, with the one key
/// that works there (Ctrl-D, which ends the program), broken at blanks into
/// lines of at most `columns` characters (see wrapAtBlanks).
std::vector<std::string> narrowTerminalNotice(int columns);

}  // namespace solvance
