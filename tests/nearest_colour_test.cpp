/*
 * Checks the choice of the palette entry closest to a wanted colour, given back as an index.
 */
#include "app/core/nearest_colour.h"

#include <gtest/gtest.h>

#include <vector>

namespace solvance {
namespace {

TEST(NearestColour, PicksTheClosestByRedGreenAndBlueTheLowerIndexOnATie) {
  const std::vector<Rgb> palette = {
      {0, 0, 0}, {0, 0, 128}, {0, 0, 255}, {255, 255, 0}, {255, 255, 0}, {192, 192, 192},
  };
  struct Case {
    const char* name;
    Rgb wanted;
    std::size_t expected;
  };
  // Blue 64 lies 64 away from both 0 and 128, so the lower index wins. Yellow stands at 3 and 4,
  // and 3 is expected.
  const Case cases[] = {
      {"exact", {0, 0, 128}, 1},
      {"the window's blue, off by 3", {0, 0, 252}, 2},
      {"halfway between black and navy: the lower index", {0, 0, 64}, 0},
      {"the same colour twice: the first", {255, 255, 0}, 3},
      {"a grey nearest the grey", {150, 150, 150}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(nearestColour(c.wanted, palette), c.expected);
  }
  // Here 0 refers to no entry, so a caller has to know that its palette is not empty before using
  // the index.
  EXPECT_EQ(nearestColour({1, 2, 3}, {}), 0u) << "an empty palette";
}

}  // namespace
}  // namespace solvance
