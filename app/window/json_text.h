#pragma once

#include <string>
#include <string_view>

namespace solvance {

/// Appends `value` as a JSON number in the shortest decimal that reads back
/// as the same double (std::to_chars), or `null` when it is NaN or infinite,
/// which JSON cannot hold. Example: 0.1 gives "0.1", 12.0 gives "12".
void appendJsonNumber(std::string& out, double value);

/// Appends `value` as a JSON number of 17 significant digits, which reads
/// back as the same double though it may be longer than the shortest
/// ("0.10000000000000001" for 0.1), or `null` when it is NaN or infinite.
/// It needs printf alone, where the shortest text needs strtod as well: for
/// the web page, whose every kilobyte counts.
void appendJsonRoundTrip(std::string& out, double value);

/// Appends `value` as a JSON number.
void appendJsonInteger(std::string& out, int value);

/// Appends `truth` as JSON's true or false.
void appendJsonTruth(std::string& out, bool truth);

/// What a JSON string escapes beyond '"', '\' and the controls below U+0020
/// (RFC 8259).
enum class JsonEscapes {
  required,  ///< nothing more
  /// '<' as \u003c as well, so that the JSON can stand inside an HTML script
  /// element, which "</script" would end.
  inScript,
};

/// Appends `text` (UTF-8) as a JSON string in quotes, escaped as `escapes`
/// says; a line break is written \n, any other control \u00XX.
void appendJsonText(std::string& out, std::string_view text,
                    JsonEscapes escapes = JsonEscapes::required);

/// Appends `cells` (Windows-1252) as a JSON string in quotes: UTF-8, with
/// every control cell shown as '?' as a transcript shows it, escaped as
/// appendJsonText escapes it.
void appendJsonCells(std::string& out, std::string_view cells,
                     JsonEscapes escapes = JsonEscapes::required);

/// Appends `text`, plain ASCII without controls, as a JSON string in quotes.
void appendJsonAscii(std::string& out, std::string_view text);

/// Appends the comma that sets the next item or member apart from the one
/// before it, unless `json` has just opened an object or an array.
void appendJsonSeparator(std::string& json);

/// Appends the next member's name, `"name":`, after a separator where one is
/// due (see appendJsonSeparator); `name` is plain ASCII without controls.
void appendJsonMemberName(std::string& json, std::string_view name);

}  // namespace solvance
