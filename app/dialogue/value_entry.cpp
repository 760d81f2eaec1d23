#include "app/dialogue/value_entry.h"

#include <array>
#include <cstdint>

namespace solvance {
namespace {

// Only the first 20 columns of a typed line are read. A shorter line counts
// as padded with blanks, which the checks and the decoding pass over, so the
// padding is never materialised.
constexpr std::size_t entryWidth = 20;
constexpr int majorDigitLimit = 5;
constexpr int minorDigitLimit = 4;

constexpr std::string_view formatLine =
    " Format = NNN[.][NN][[,nn][.][nn]] - [..] terms and decimal point(s) optional.";
constexpr std::string_view reEnterText = " Re-enter or enter X to exit.";
// Seventeen, not twenty, on purpose: the refused line is blanked as far as
// the dialogue has always blanked it, so of a longer line the cells behind
// the seventeenth stay on the screen.
constexpr std::string_view eraseBlanks = "                 ";
static_assert(formatLine.size() == 78 && reEnterText.size() == 29 && eraseBlanks.size() == 17);

// Exact powers of ten: a part has at most five digits, all of which may
// stand behind its point.
constexpr std::array<double, majorDigitLimit + 1> powersOfTen = {1.0,    10.0,    100.0,
                                                                 1000.0, 10000.0, 100000.0};

// Compared as unsigned bytes, so no cell above 127 can pass for a digit.
bool isDigit(char cell) {
  const auto byte = static_cast<unsigned char>(cell);
  return byte >= '0' && byte <= '9';
}

// One part of the line, before or after the comma: digits, blanks and points
// only, at most `digitLimit` digits and one point. The digits form an exact
// whole number; one division by an exact power of ten then gives the double
// nearest to the decimal number.
std::optional<double> decodePart(std::string_view part, int digitLimit) {
  std::int32_t whole = 0;
  int digits = 0;
  int fractionDigits = 0;
  bool pointSeen = false;
  for (const char cell : part) {
    if (cell == ' ') {
      continue;
    }
    if (cell == '.') {
      if (pointSeen) {
        return std::nullopt;
      }
      pointSeen = true;
      continue;
    }
    if (!isDigit(cell) || ++digits > digitLimit) {
      return std::nullopt;
    }
    whole = whole * 10 + (cell - '0');
    if (pointSeen) {
      ++fractionDigits;
    }
  }
  return static_cast<double>(whole) / powersOfTen[fractionDigits];
}

void showErrorDisplay(TextWindow& window, TextPosition inputPosition) {
  window.setTextPosition({1, 1});
  window.writeLine(formatLine);
  window.writeText(reEnterText);
  window.setTextPosition(inputPosition);
  window.writeText(eraseBlanks);
  window.setTextPosition(inputPosition);
}

}  // namespace

std::optional<EnteredPair> decodeEntryLine(std::string_view typedLine) {
  const std::string_view entry = typedLine.substr(0, entryWidth);
  // A line that passes fits the input format as the prompts describe it: the
  // major part is everything before the comma and the minor part everything
  // after it, however many blanks stand between the digits.
  const std::size_t comma = entry.find(',');
  const std::string_view major = entry.substr(0, comma);
  const std::string_view minor =
      comma == std::string_view::npos ? std::string_view{} : entry.substr(comma + 1);
  const std::optional<double> first = decodePart(major, majorDigitLimit);
  const std::optional<double> second = decodePart(minor, minorDigitLimit);
  if (!first || !second) {
    return std::nullopt;
  }
  return EnteredPair{*first, *second};
}

std::string readValuePair(SolverState& state, TextWindow& window, std::string_view prompt) {
  for (;;) {
    const TextPosition inputPosition = window.getTextPosition();
    std::string line = window.readLine();
    if (!line.empty() && (line.front() == 'X' || line.front() == 'x')) {
      window.lineRead(prompt, line, LineVerdict::endsProgram);
      window.endProgram();
    }
    if (const std::optional<EnteredPair> pair = decodeEntryLine(line)) {
      state.enteredPair = *pair;
      window.lineRead(prompt, line, LineVerdict::accepted);
      return line;
    }
    showErrorDisplay(window, inputPosition);
    window.lineRead(prompt, line, LineVerdict::refused);
  }
}

}  // namespace solvance
