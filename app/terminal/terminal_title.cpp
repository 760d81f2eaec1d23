#include "app/terminal/terminal_title.h"

#include "app/window/windows1252.h"

namespace solvance {

TitleRoute chooseTitleRoute(bool hasStatusLineStrings, bool xtermLike) {
  if (hasStatusLineStrings) {
    return TitleRoute::statusLine;
  }
  return xtermLike ? TitleRoute::osc2 : TitleRoute::none;
}

bool exitRestoresTitle(std::string_view rmcup) {
  return rmcup.find("\x1b[23;") != std::string_view::npos;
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

}  // namespace solvance
