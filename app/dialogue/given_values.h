#pragma once

// The one way to write a pass's given values, wherever they are written or
// read: NAME=VALUE items such as "AB=12,6 BC=20 ACB=30,15", the names those
// of the prompts, each value a line the prompt accepts. The command line
// takes them as arguments, the page's link as the items of its fragment, and
// the desktop windows and the JSON Lines write them for each pass.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace solvance {

/// The elements' names in the order the dialogue asks for them: the sides
/// AB, AC, BC (positions 1 to 3), then the angles ACB, ABC, BAC (4 to 6).
inline constexpr std::array<std::string_view, 6> elementNames = {"AB",  "AC",  "BC",
                                                                 "ACB", "ABC", "BAC"};

/// The name a program is started by on the command line, which a command line
/// written for a pass begins with.
inline constexpr std::string_view commandName = "solvance";

/// A pass's given values, read from NAME=VALUE items: for each element, in
/// the prompts' order, the line to type at its prompt ("" where none was
/// given) and the item it came from.
struct GivenValues {
  std::array<std::string, 6> lines{};
  std::array<std::string, 6> items{};
};

/// Reads NAME=VALUE items: the element names in any case and order, each at
/// most once, each value (UTF-8) a line its prompt would accept, not X; an
/// empty value is a value not given. Returns "" and fills `values`, or the
/// one-line reason naming the item, without line end.
std::string readGivenValues(std::span<const std::string> items, GivenValues& values);

/// How many prompts the dialogue asks for `values` before it solves or says
/// why it cannot: the three sides, then the angles in order until three
/// values are given. Those prompts are the first ones, in order.
std::size_t promptsAsked(const GivenValues& values);

/// Whether `values` give at least one side, without which the dialogue says
/// so and asks for no angle.
bool givesASide(const GivenValues& values);

/// Why `values` cannot be typed into one pass: the first value given that the
/// dialogue would never ask for, named in a line without line end; "" when it
/// asks for every value given.
std::string unaskedValueProblem(const GivenValues& values);

/// The value of an accepted line (Windows-1252 cells) written the shortest way
/// that reads back as the same pair: only the cells that count, no blanks, no
/// leading zeros, no zeros ending a fraction, nothing after a comma but a
/// number that is not 0, and "0" before such a comma where nothing was. ""
/// when the line gives 0, which counts as no value. The text keeps within the
/// prompts' digit limits. Example: " 012.50 , 6.0" gives "12.5,6".
std::string valueText(std::string_view acceptedLine);

/// The values given by `lines` (the accepted line typed at each prompt, in
/// the prompts' order, "" where none was asked) as NAME=VALUE items joined by
/// `separator`, in the prompts' order, leaving out the values not given.
/// With none given it is "AB=", which still names a pass: its message.
std::string writeGivenValues(const std::array<std::string, 6>& lines, char separator);

/// The command line that solves the same pass as `lines`:
/// "solvance AB=12,6 BC=20 ACB=30,15".
std::string commandLineOf(const std::array<std::string, 6>& lines);

}  // namespace solvance
