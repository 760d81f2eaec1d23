#include "app/dialogue/given_values.h"

#include <cctype>
#include <optional>

#include "app/dialogue/value_entry.h"
#include "app/window/message_text.h"
#include "app/window/windows1252.h"
#include "solver/solver_state.h"

namespace solvance {
namespace {

// The cells of a line that value entry reads; the rest is never looked at.
constexpr std::size_t cellsThatCount = 20;
constexpr std::size_t sideCount = 3;
constexpr std::size_t valuesToSolve = 3;

std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return result;
}

// Whether a line its prompt accepts gives a value: the dialogue counts a
// value as given exactly when it is not 0.0, and a pair of numbers that are
// not negative converts to 0.0 exactly when both are 0.
bool givesValue(std::string_view cells) {
  const std::optional<EnteredPair> pair = decodeEntryLine(cells);
  return pair && (pair->first != 0.0 || pair->second != 0.0);
}

// One part of a value, before or after its comma, without blanks, leading
// zeros or a fraction's ending zeros; "" when it is 0. One zero stays before
// the point where the part was typed with one ("0.5"), none where it was not
// (".5"), so that no digit is ever added.
std::string partText(std::string_view part) {
  std::string whole;
  std::string fraction;
  bool pointSeen = false;
  bool zeroBeforePoint = false;
  for (const char cell : part) {
    if (cell == '.') {
      pointSeen = true;
    } else if (cell != ' ' && pointSeen) {
      fraction += cell;
    } else if (cell != ' ' && (cell != '0' || !whole.empty())) {
      whole += cell;
    } else if (cell == '0') {
      zeroBeforePoint = true;
    }
  }
  fraction.erase(fraction.find_last_not_of('0') + 1);  // npos + 1 is 0: all zeros
  if (fraction.empty()) {
    return whole;
  }
  if (whole.empty() && zeroBeforePoint) {
    whole.push_back('0');
  }
  whole += '.';
  whole += fraction;
  return whole;
}

}  // namespace

std::string readGivenValues(std::span<const std::string> items, GivenValues& values) {
  values = {};
  std::array<bool, 6> seen{};
  for (const std::string& item : items) {
    const std::size_t equals = item.find('=');
    const std::string name = upper(std::string_view(item).substr(0, equals));
    std::size_t index = 0;
    while (index < elementNames.size() && elementNames[index] != name) {
      ++index;
    }
    if (equals == std::string::npos || index == elementNames.size()) {
      return "unknown element in " + quotedForMessage(item) +
             ": the elements are AB, AC, BC, ACB, ABC and BAC";
    }
    if (seen[index]) {
      return quotedForMessage(item) + " gives " + name + " a second time";
    }
    seen[index] = true;
    const std::string line = item.substr(equals + 1);
    const bool endsProgram = !line.empty() && (line.front() == 'X' || line.front() == 'x');
    if (endsProgram || !decodeEntryLine(utf8ToCells(line))) {
      return quotedForMessage(item) +
             " is no value: write feet,inches or degrees,minutes, such as 12,6";
    }
    values.lines[index] = line;
    values.items[index] = item;
  }
  return "";
}

std::size_t promptsAsked(const GivenValues& values) {
  std::size_t given = 0;
  for (std::size_t index = 0; index < values.lines.size(); ++index) {
    given += givesValue(utf8ToCells(values.lines[index])) ? 1 : 0;
    const std::size_t asked = index + 1;
    // No side at all is a message once the sides are asked; three values
    // are solved at once.
    if ((asked == sideCount && given == 0) || given == valuesToSolve) {
      return asked;
    }
  }
  return values.lines.size();
}

bool givesASide(const GivenValues& values) {
  for (std::size_t index = 0; index < sideCount; ++index) {
    if (givesValue(utf8ToCells(values.lines[index]))) {
      return true;
    }
  }
  return false;
}

std::string unaskedValueProblem(const GivenValues& values) {
  for (std::size_t index = promptsAsked(values); index < values.lines.size(); ++index) {
    if (!values.lines[index].empty()) {
      return givesASide(values)
                 ? quotedForMessage(values.items[index]) +
                       " is a fourth value: the dialogue stops asking once three are known"
                 : quotedForMessage(values.items[index]) +
                       " is never asked for: with no side given the dialogue asks for no angle";
    }
  }
  return "";
}

std::string valueText(std::string_view acceptedLine) {
  const std::string_view counted = acceptedLine.substr(0, cellsThatCount);
  const std::size_t comma = counted.find(',');
  const std::string major = partText(counted.substr(0, comma));
  const std::string minor =
      comma == std::string_view::npos ? std::string() : partText(counted.substr(comma + 1));
  if (minor.empty()) {
    return major;
  }
  // A zero before the comma is one digit, which the limit of five always allows.
  std::string text = major.empty() ? "0" : major;
  text += ',';
  text += minor;
  return text;
}

std::string writeGivenValues(const std::array<std::string, 6>& lines, char separator) {
  std::string text;
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const std::string value = valueText(lines[index]);
    if (value.empty()) {
      continue;
    }
    if (!text.empty()) {
      text += separator;
    }
    text += elementNames[index];
    text += '=';
    text += value;
  }
  if (text.empty()) {
    text = elementNames.front();
    text += '=';
  }
  return text;
}

std::string commandLineOf(const std::array<std::string, 6>& lines) {
  std::string text(commandName);
  text += ' ';
  text += writeGivenValues(lines, ' ');
  return text;
}

}  // namespace solvance
