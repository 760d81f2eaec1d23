#pragma once

#include <string>
#include <string_view>

namespace solvance {

/// Appends `value` as a JSON number in the shortest decimal that reads back
/// as the same double (std::to_chars), or `null` when it is NaN or infinite,
/// which JSON cannot hold. Example: 0.1 gives "0.1", 12.0 gives "12".
void appendJsonNumber(std::string& out, double value);

/// Appends `cells` (Windows-1252) as a JSON string in quotes: UTF-8, with
/// every control cell shown as '?' as a transcript shows it, and '"' and
/// '\' escaped (RFC 8259).
void appendJsonCells(std::string& out, std::string_view cells);

/// Appends `text`, plain ASCII without controls, as a JSON string in quotes.
void appendJsonAscii(std::string& out, std::string_view text);

}  // namespace solvance
