#pragma once

#include <string>
#include <string_view>

namespace solvance {

/// How a terminal takes a window title, as its terminal description tells.
enum class TitleRoute {
  none,        ///< no known way: the title is left alone
  statusLine,  ///< the description's own "to status line" and "from status line" strings
  osc2,        ///< the xterm control sequence OSC 2, for descriptions flagged as xterm-like
};

/// The route for a terminal that has (or lacks) `tsl`/`fsl` and the `XT` flag.
TitleRoute chooseTitleRoute(bool hasStatusLineStrings, bool xtermLike);

/// True when the terminal's `rmcup` already restores the title saved by
/// `smcup` (xterm's title stack), so the window must not push its own.
bool exitRestoresTitle(std::string_view rmcup);

/// The caption as title text: UTF-8 with every control character dropped, so
/// that no caption can end the title sequence early or inject another one.
std::string titleText(std::string_view captionCells);

}  // namespace solvance
