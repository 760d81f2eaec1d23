#include "app/terminal/colour_choice.h"

#include <array>
#include <bit>
#include <span>

#include "app/core/nearest_colour.h"

namespace solvance {
namespace {

// The xterm default palette, which most terminals follow. The sixteen ANSI
// colours are often themed by the user; the cube and the grey ramp rarely are.
constexpr std::array<Rgb, 256> xtermPalette = [] {
  // clang-format off
  std::array<Rgb, 256> palette = {{
      {0, 0, 0},       {205, 0, 0},   {0, 205, 0},   {205, 205, 0},
      {0, 0, 238},     {205, 0, 205}, {0, 205, 205}, {229, 229, 229},
      {127, 127, 127}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
      {92, 92, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
  }};
  // clang-format on
  const auto level = [](int step) { return step == 0 ? 0 : 55 + 40 * step; };
  for (int cube = 0; cube < 216; ++cube) {
    palette[static_cast<std::size_t>(16 + cube)] = {level(cube / 36), level(cube / 6 % 6),
                                                    level(cube % 6)};
  }
  for (int grey = 0; grey < 24; ++grey) {
    const int value = 8 + 10 * grey;
    palette[static_cast<std::size_t>(232 + grey)] = {value, value, value};
  }
  return palette;
}();

// The palette index in [first, last) nearest to `colour`; the lower index wins a tie.
int nearest(Rgb colour, int first, int last) {
  const std::span<const Rgb> range(xtermPalette.begin() + first, xtermPalette.begin() + last);
  return first + static_cast<int>(nearestColour(colour, range));
}

// A direct colour number: red, green and blue packed with as many bits each
// as the terminal's colour count allows (eight for 2^24 colours).
int packed(Rgb colour, int bits) {
  const auto component = [bits](int value) { return value >> (8 - bits); };
  return (component(colour.red) << (2 * bits)) | (component(colour.green) << bits) |
         component(colour.blue);
}

}  // namespace

ColourChoice chooseColours(const ColourCapabilities& terminal, Rgb text, Rgb background) {
  if (terminal.noColour || !terminal.hasColours || terminal.colours < 8) {
    return {};
  }
  constexpr int directColours = 1 << 24;
  if (terminal.rgbFlag || terminal.colours >= directColours) {
    const int bits = terminal.colours >= directColours
                         ? 8
                         : (std::bit_width(static_cast<unsigned>(terminal.colours)) - 1) / 3;
    if (bits >= 1) {
      return {ColourTier::direct, packed(text, bits), packed(background, bits), false};
    }
  }
  if (terminal.colours >= 256) {
    return {ColourTier::indexed256, nearest(text, 16, 256), nearest(background, 16, 256), false};
  }
  if (terminal.colours >= 16) {
    return {ColourTier::sixteen, nearest(text, 0, 16), nearest(background, 0, 16), false};
  }
  // Eight colours: a bright text colour is its dark twin in bold, which most
  // terminals show bright; the background has no such help.
  const int textIndex = nearest(text, 0, 16);
  return {ColourTier::eight, textIndex % 8, nearest(background, 0, 16) % 8, textIndex >= 8};
}

}  // namespace solvance
