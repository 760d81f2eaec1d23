#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace solvance {

/// The lines `text` breaks into, none wider than `width`: each takes as much
/// as fits and ends before the last blank that fits, which is dropped; a line
/// with no such blank is cut at its width. Every line after the first begins
/// with `continuation`, which counts in its width. A width no wider than the
/// continuation leaves `text` whole. Example:
/// wrapAtBlanks("one two three", 8, "") == {"one two", "three"}.
std::vector<std::string> wrapAtBlanks(std::string_view text, std::size_t width,
                                      std::string_view continuation = {});

/// Each of `lines` broken as wrapAtBlanks breaks it, a line that goes on
/// indented by one blank more than lines that begin with one (the details').
std::vector<std::string> wrappedLines(std::span<const std::string> lines, std::size_t width);

}  // namespace solvance
