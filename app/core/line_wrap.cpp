/*
 * Breaks long text into lines at the last blank that fits, or inside a word where there is none.
 */
#include "app/core/line_wrap.h"

#include <utility>

namespace solvance {

std::vector<std::string> wrapAtBlanks(std::string_view text, std::size_t width,
                                      std::string_view continuation) {
  std::vector<std::string> lines;
  std::string_view start;
  std::string_view rest = text;
  // The second condition leaves room for at least one cell of text on each line, so every pass
  // shortens `rest` and the loop ends.
  while (rest.size() + start.size() > width && width > continuation.size()) {
    const std::size_t room = width - start.size();
    // The search includes the position just past the room, so a word that exactly fills the line
    // stays whole. A blank at 0 is not used, as it would leave a line without text.
    const std::size_t blank = rest.rfind(' ', room);
    const bool atBlank = blank != std::string_view::npos && blank > 0;
    const std::size_t cut = atBlank ? blank : room;
    lines.push_back(std::string(start) + std::string(rest.substr(0, cut)));
    rest = rest.substr(atBlank ? cut + 1 : cut);
    start = continuation;
  }
  lines.push_back(std::string(start) + std::string(rest));
  return lines;
}

std::vector<std::string> wrappedLines(std::span<const std::string> lines, std::size_t width) {
  std::vector<std::string> wrapped;
  for (const std::string& line : lines) {
    for (std::string& part : wrapAtBlanks(line, width, "  ")) {
      wrapped.push_back(std::move(part));
    }
  }
  return wrapped;
}

}  // namespace solvance
