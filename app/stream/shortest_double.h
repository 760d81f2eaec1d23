#pragma once

#include <charconv>

namespace solvance {

/// Writes what std::to_chars(first, last, value) writes: the shortest
/// decimal that reads back as `value`, the nearest of those when several are
/// as short, set out as fixed or scientific, whichever is shorter (fixed on a
/// tie). Positive values from about 2.3e-10 to 3.6e16, the lengths, angles
/// and areas of nearly every triangle, take a quick exact path; every other
/// value goes to the standard library. No terminating null is written.
std::to_chars_result toCharsShortestQuick(char* first, char* last, double value);

}  // namespace solvance
