/*
 * Picks the way a title reaches the terminal and builds its text; osc2Title copies what it gets
 * unfiltered, so a caption must pass through titleText first.
 */
#include "app/terminal/terminal_title.h"

#include "app/window/windows1252.h"

namespace solvance {

TitleRoute chooseTitleRoute(bool hasStatusLineStrings, bool xtermLike) {
  // The description's own strings win even when the terminal is also xterm-like.
  if (hasStatusLineStrings) {
    return TitleRoute::statusLine;
  }
  return xtermLike ? TitleRoute::osc2 : TitleRoute::none;
}

bool exitRestoresTitle(std::string_view rmcup) {
  // Descriptions spell the pop with parameters of their own ("\x1b[23;0;0t"):
  // the command is what counts.
  const std::string_view popCommand = titleStackPop.substr(0, titleStackPop.find(';') + 1);
  // Cut after its first semicolon, the command "\x1b[23;" matches both "\x1b[23;0t" and
  // "\x1b[23;0;0t".
  return rmcup.find(popCommand) != std::string_view::npos;
}

std::string titleText(std::string_view captionCells) {
  std::string text;
  for (const char cell : captionCells) {
    if (!isControlCell(cell)) {
      appendUtf8(text, codePointOfCell(cell));
    }
  }
  return text;
}

std::string osc2Title(std::string_view text) {
  std::string sequence = "\x1b]2;";
  sequence += text;
  sequence += '\a';
  return sequence;
}

}  // namespace solvance
