#pragma once

#include "app/window/text_window.h"

namespace solvance {

/// How a terminal can show colours, as its terminal description tells.
struct ColourCapabilities {
  bool hasColours = false;  ///< the terminal can change colours at all
  int colours = 0;          ///< how many colour numbers it knows
  bool rgbFlag = false;     ///< colour numbers are packed red, green, blue values
  bool noColour = false;    ///< the user asked for no colour (NO_COLOR set and not empty)
};

/// How the window's colours are shown on a terminal, richest first.
enum class ColourTier {
  none,        ///< no colours: plain text
  eight,       ///< the eight basic colours; bold brightens the text colour
  sixteen,     ///< the sixteen ANSI colours
  indexed256,  ///< the 256-colour palette
  direct,      ///< colour numbers are the RGB values themselves
};

/// The colour numbers to use for the text and the background.
struct ColourChoice {
  ColourTier tier = ColourTier::none;
  int text = -1;
  int background = -1;
  bool boldText = false;  ///< only in the eight-colour tier, for a bright text colour
  bool operator==(const ColourChoice&) const = default;
};

/// Picks the richest tier the terminal offers and, in it, the colours nearest
/// to `text` and `background`. The terminal's palette is only read, never
/// redefined: the user's own colour scheme stays as it was.
ColourChoice chooseColours(const ColourCapabilities& terminal, Rgb text, Rgb background);

}  // namespace solvance
