#pragma once

// What a screen reader says of what the dialogue shows: the same numbers as
// the screen, digit for digit, but in words where the screen has marks (the
// feet's and inches' quotes, the degree sign "º", the input format's
// brackets), which readers speak as symbols or as "minus" and "inch" in odd
// places. The screen's text stays as it is.

#include <string>
#include <string_view>

#include "app/window/pass_record.h"

namespace solvance {

/// What a screen reader says when `pass` has ended (UTF-8): each triangle's
/// sides, angles and area with their units in words, "Two triangles fit."
/// and each one's number before two; or the message. Example:
/// "Side AB: 3 feet 0.00 inches, 3.0000 feet. … Angle ACB: 36 degrees 52.19
/// minutes, 36.8699 degrees, 0.6435011 radians. … Area: 6 square feet 0.00
/// square inches, 6.0000 square feet."
std::string spokenOutcome(const PassRecord& pass);

/// What a screen reader says when `line` (cells), typed behind `prompt`
/// (cells), was refused (UTF-8): the line as far as it counts, the prompt's
/// name, and the input format in words.
std::string spokenRefusal(std::string_view prompt, std::string_view line);

}  // namespace solvance
