#pragma once

#include <string>
#include <string_view>

namespace solvance {

/// Saves the terminal's title on its title stack (xterm's CSI 22;0 t), for a
/// terminal whose screen switch does not save it itself.
inline constexpr std::string_view titleStackPush = "\x1b[22;0t";

/// Puts the title saved by titleStackPush back (CSI 23;0 t).
inline constexpr std::string_view titleStackPop = "\x1b[23;0t";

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

/// The xterm control sequence (OSC 2, ended by BEL) that makes `text` the
/// window title: osc2Title("Solvance") == "\x1b]2;Solvance\a".
std::string osc2Title(std::string_view text);

}  // namespace solvance
