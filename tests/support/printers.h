#pragma once

// Readable GoogleTest failure messages for the window's small value types.

#include <ostream>

#include "app/window/text_window.h"

namespace solvance {

inline void PrintTo(const TextPosition& position, std::ostream* out) {
  *out << "(row " << position.row << ", column " << position.column << ")";
}

inline void PrintTo(const TextRegion& region, std::ostream* out) {
  *out << "(rows " << region.top << "-" << region.bottom << ", columns " << region.left << "-"
       << region.right << ")";
}

}  // namespace solvance
