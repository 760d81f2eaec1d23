/*
 * Turns a captured terminal screen with its escape sequences into rows of cells, each with the
 * colours in force when it was written. colouredCells walks the capture once and keeps one running
 * set of attributes; a line break does not reset it, so a colour set in one row carries into the
 * next. SGR sequences go to applySgr, which changes that set in parameter order, with
 * extendedColour taking the parameters that belong to a 38 or 48.
 */
#include "tests/e2e/coloured_screen.h"

#include <cstdio>
#include <cstdlib>

namespace solvance::e2e {
namespace {

struct Attributes {
  Colour foreground;
  Colour background;
  bool reverse = false;
};

// Reads an extended colour after 38 or 48: "5;n" or "2;r;g;b". Moves `i` onto
// the colour's last parameter.
Colour extendedColour(const std::vector<int>& parameters, std::size_t& i) {
  // For 38;5;226 `i` goes from the 38 to the 226, and the caller's ++i then moves past it;
  // otherwise the 5 and the 226 would be read as codes of their own.
  if (i + 2 < parameters.size() && parameters[i + 1] == 5) {
    i += 2;
    return {Colour::Kind::indexed, parameters[i]};
  }
  if (i + 4 < parameters.size() && parameters[i + 1] == 2) {
    const int rgb = (parameters[i + 2] << 16) | (parameters[i + 3] << 8) | parameters[i + 4];
    i += 4;
    return {Colour::Kind::rgb, rgb};
  }
  // With an unknown or cut-off form there is no telling where the colour ends, so the rest of the
  // sequence is dropped and the colour falls back to the default.
  i = parameters.size();
  return {};
}

void applySgr(std::string_view parameterText, Attributes& attributes) {
  std::vector<int> parameters;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = parameterText.find_first_of(";:", start);
    const std::string_view part = parameterText.substr(start, end - start);
    // A missing number counts as 0, so the bare sequence ESC[m resets everything.
    parameters.push_back(part.empty() ? 0 : std::atoi(std::string(part).c_str()));
    if (end == std::string_view::npos) {
      break;
    }
    start = end + 1;
  }
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const int p = parameters[i];
    if (p == 0) {
      attributes = {};
    } else if (p == 7) {
      attributes.reverse = true;
    } else if (p == 27) {
      attributes.reverse = false;
    } else if (p >= 30 && p <= 37) {
      attributes.foreground = {Colour::Kind::indexed, p - 30};
    } else if (p >= 90 && p <= 97) {
      attributes.foreground = {Colour::Kind::indexed, p - 90 + 8};
    } else if (p == 38) {
      attributes.foreground = extendedColour(parameters, i);
    } else if (p == 39) {
      attributes.foreground = {};
    } else if (p >= 40 && p <= 47) {
      attributes.background = {Colour::Kind::indexed, p - 40};
    } else if (p >= 100 && p <= 107) {
      attributes.background = {Colour::Kind::indexed, p - 100 + 8};
    } else if (p == 48) {
      attributes.background = extendedColour(parameters, i);
    } else if (p == 49) {
      attributes.background = {};
    }
  }
}

// The length of the UTF-8 character that starts with `lead`.
std::size_t characterLength(unsigned char lead) {
  if (lead >= 0xF0) {
    return 4;
  }
  if (lead >= 0xE0) {
    return 3;
  }
  return lead >= 0xC0 ? 2 : 1;
}

}  // namespace

std::vector<std::vector<ColouredCell>> colouredCells(std::string_view capture) {
  std::vector<std::vector<ColouredCell>> rows(1);
  Attributes attributes;
  std::size_t i = 0;
  while (i < capture.size()) {
    const char c = capture[i];
    if (c == '\n') {
      rows.emplace_back();
      ++i;
    } else if (c == '\x1b' && i + 1 < capture.size() && capture[i + 1] == '[') {
      const std::size_t final = capture.find_first_not_of("0123456789;:", i + 2);
      if (final == std::string_view::npos) {
        break;
      }
      // Sequences with another final byte are stepped over: they make no cell and leave the
      // attributes alone.
      if (capture[final] == 'm') {
        applySgr(capture.substr(i + 2, final - i - 2), attributes);
      }
      i = final + 1;
    } else {
      const std::size_t length = characterLength(static_cast<unsigned char>(c));
      rows.back().push_back({std::string(capture.substr(i, length)), attributes.foreground,
                             attributes.background, attributes.reverse});
      i += length;
    }
  }
  // An empty capture therefore gives no rows, while "a\n\n" gives two, the second one empty.
  if (rows.back().empty()) {
    rows.pop_back();  // the line break after the last row
  }
  return rows;
}

std::string describe(const Colour& colour) {
  switch (colour.kind) {
    case Colour::Kind::terminalDefault: return "default";
    case Colour::Kind::indexed: return std::to_string(colour.value);
    case Colour::Kind::rgb: {
      char text[8];
      std::snprintf(text, sizeof text, "#%06x", colour.value & 0xFFFFFF);
      return text;
    }
  }
  return "?";
}

}  // namespace solvance::e2e
