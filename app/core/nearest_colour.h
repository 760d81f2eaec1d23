#pragma once

#include <cstddef>
#include <span>

#include "app/window/text_window.h"

namespace solvance {

/// The index of the colour of `palette` nearest to `wanted`, by the squared
/// distance of their red, green and blue; the lower index wins a tie, and an
/// empty palette gives 0. A platform with a fixed palette (a terminal's, a
/// Windows console's) shows the window's colours in the ones it picks.
std::size_t nearestColour(Rgb wanted, std::span<const Rgb> palette);

}  // namespace solvance
