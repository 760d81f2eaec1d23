#pragma once

namespace solvance {

/// How a monospace font measures at one size, in the pixels it is drawn in.
struct FontMeasures {
  double advance = 0;  ///< the width each character takes
  double ascent = 0;   ///< from the top of the tallest glyph to the baseline
  double descent = 0;  ///< from the baseline to the bottom of the lowest glyph
};

}  // namespace solvance
