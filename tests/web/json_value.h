#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace solvance {

/// A JSON value as the page's script reads one, for tests that look into the
/// frames the page is shown.
struct JsonValue {
  using Array = std::vector<JsonValue>;
  using Object = std::map<std::string, JsonValue, std::less<>>;
  std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value;

  bool isNull() const { return std::holds_alternative<std::nullptr_t>(value); }
  /// Whether an object has the member `name`.
  bool has(std::string_view name) const;
  /// An object's member `name`; throws when there is none.
  const JsonValue& operator[](std::string_view name) const;
  /// An array's item `index`; throws when there is none.
  const JsonValue& operator[](std::size_t index) const;
  const Array& items() const { return std::get<Array>(value); }
  const std::string& text() const { return std::get<std::string>(value); }
  double number() const { return std::get<double>(value); }
  int integer() const { return static_cast<int>(number()); }
  bool truth() const { return std::get<bool>(value); }
};

/// `json` read as JSON.parse reads it (strings as UTF-8); throws
/// std::invalid_argument where it is no JSON text, so that a test fails.
JsonValue parseJson(std::string_view json);

}  // namespace solvance
