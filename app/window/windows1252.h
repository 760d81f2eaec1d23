#pragma once

#include <string>
#include <string_view>

namespace solvance {

/// The program holds text as single-byte Windows-1252 cells; UTF-8 exists only
/// at the edges, where the terminal and the plain stream meet the outside.

/// The cell that stands for a character Windows-1252 cannot hold. It is no
/// digit, blank, point or comma, so value entry refuses a line containing it.
inline constexpr char unrepresentableCell = '?';

/// The degree mark "º" as a Windows-1252 cell.
inline constexpr char degreeMark = '\xBA';

/// The Unicode character a cell shows. Bytes that Windows-1252 leaves
/// undefined map to the C1 control of the same number.
char32_t codePointOfCell(char cell);

/// The cell for a Unicode character, or unrepresentableCell.
char cellForCodePoint(char32_t codePoint);

/// True for cells that must never reach a terminal as they are: C0 and C1
/// controls (including ESC), DEL and the bytes Windows-1252 leaves undefined.
bool isControlCell(char cell);

/// Appends the UTF-8 form of `codePoint`.
void appendUtf8(std::string& out, char32_t codePoint);

/// The UTF-8 text of `cells`, with every control cell shown as '?', so that
/// nothing typed can reach a terminal as a raw control sequence.
std::string cellsToUtf8(std::string_view cells);

/// Appends what cellsToUtf8 gives, without a string of its own in between.
void appendCellsAsUtf8(std::string& out, std::string_view cells);

/// Decodes UTF-8 into cells: every character outside Windows-1252, and each
/// ill-formed part of the text (Utf8Decoder), becomes unrepresentableCell;
/// control characters are kept as they are (value entry refuses them).
std::string utf8ToCells(std::string_view utf8);

}  // namespace solvance
