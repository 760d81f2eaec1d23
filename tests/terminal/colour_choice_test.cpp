/*
 * Checks chooseColours against a table of terminal capabilities, from direct colour down to none,
 * with one fixed pair of colours, then against a pair that the 256-colour palette holds twice.
 */
#include "app/terminal/colour_choice.h"

#include <gtest/gtest.h>

namespace solvance {
namespace {

constexpr Rgb yellow{255, 255, 0};
// 252 instead of 255 keeps blue from matching a cube entry exactly, so the nearest one has to be
// searched for.
constexpr Rgb blue{0, 0, 252};

TEST(ChooseColours, PicksTheRichestTierAndTheNearestColours) {
  struct TierCase {
    const char* name;
    ColourCapabilities terminal;
    ColourChoice expected;
  };
  // With 0x8000 colours each channel has 5 bits: yellow packs to 31 << 10 | 31 << 5 = 0x7FE0. In
  // the cube yellow is 16 + 36 * 5 + 6 * 5 = 226 and blue 16 + 5 = 21. An expected {} is a default
  // ColourChoice.
  const TierCase cases[] = {
      {"true colour by count",
       {true, 0x1000000, false, false},
       {ColourTier::direct, 0xFFFF00, 0x0000FC, false}},
      {"true colour by flag",
       {true, 0x1000000, true, false},
       {ColourTier::direct, 0xFFFF00, 0x0000FC, false}},
      {"RGB flag with 15-bit colour numbers",
       {true, 0x8000, true, false},
       {ColourTier::direct, 0x7FE0, 0x001F, false}},
      {"256 colours: cube entries, exact yellow, blue off by 3",
       {true, 256, false, false},
       {ColourTier::indexed256, 226, 21, false}},
      {"88 colours fall back to sixteen",
       {true, 88, false, false},
       {ColourTier::sixteen, 11, 4, false}},
      {"16 colours", {true, 16, false, false}, {ColourTier::sixteen, 11, 4, false}},
      {"8 colours: bold yellow on blue", {true, 8, false, false}, {ColourTier::eight, 3, 4, true}},
      {"NO_COLOR wins over true colour", {true, 0x1000000, true, true}, {}},
      {"a terminal without colours", {false, 0, false, false}, {}},
      {"fewer than eight colours", {true, 2, false, false}, {}},
  };
  for (const TierCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(chooseColours(c.terminal, yellow, blue), c.expected);
  }
}

TEST(ChooseColours, AvoidsTheThemeableColoursWhenThePaletteHasMore) {
  // Pure red is both ANSI 9 and cube 196; with 256 colours the cube entry is used.
  const ColourChoice choice = chooseColours({true, 256, false, false}, {255, 0, 0}, {0, 0, 0});
  // Full red in the cube is 16 + 36 * 5 = 196, and black is its first entry, 16.
  EXPECT_EQ(choice.text, 196);
  EXPECT_EQ(choice.background, 16);
}

}  // namespace
}  // namespace solvance
