/*
 * Scans the palette once, keeping the index of the nearest colour so far; squared distances rank
 * colours as true distances would, so no square root is taken.
 */
#include "app/core/nearest_colour.h"

namespace solvance {
namespace {

int distanceSquared(Rgb a, Rgb b) {
  const int red = a.red - b.red;
  const int green = a.green - b.green;
  const int blue = a.blue - b.blue;
  return red * red + green * green + blue * blue;
}

}  // namespace

std::size_t nearestColour(Rgb wanted, std::span<const Rgb> palette) {
  std::size_t best = 0;
  // Index 0 is the starting best; an empty palette skips the loop, so no element is read.
  for (std::size_t index = 1; index < palette.size(); ++index) {
    if (distanceSquared(wanted, palette[index]) < distanceSquared(wanted, palette[best])) {
      best = index;
    }
  }
  return best;
}

}  // namespace solvance
