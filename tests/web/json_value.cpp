/*
 * Reads JSON text into a JsonValue tree by recursive descent: value() looks at the next character
 * and hands over to object(), array() or string(), and the first two call value() again for what
 * they hold. The methods share one position, at_, and each leaves it right behind what it read.
 * fail() throws with that position, so no partial tree comes out. The lookups of JsonValue throw
 * as well, which stops a test that expects another shape.
 */
#include "json_value.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "app/window/windows1252.h"

namespace solvance {
namespace {

class Reader {
 public:
  explicit Reader(std::string_view json) : json_(json) {}

  JsonValue document() {
    JsonValue read = value();
    skipBlanks();
    // Blanks may follow the value, but nothing else: "1 2" reads 1 and fails here at position 2.
    if (at_ != json_.size()) {
      fail("text after the value");
    }
    return read;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    throw std::invalid_argument(what + " at " + std::to_string(at_) + " of " + std::string(json_));
  }

  void skipBlanks() {
    while (at_ < json_.size() &&
           std::string_view(" \t\r\n").find(json_[at_]) != std::string_view::npos) {
      ++at_;
    }
  }

  char next() {
    skipBlanks();
    if (at_ == json_.size()) {
      fail("end of text");
    }
    return json_[at_];
  }

  void expect(char wanted) {
    if (next() != wanted) {
      fail(std::string("no '") + wanted + "'");
    }
    ++at_;
  }

  bool take(std::string_view word) {
    // Near the end of the text substr gives a shorter piece, so "tru" differs from "true" and at_
    // stays where it was.
    if (json_.substr(at_, word.size()) != word) {
      return false;
    }
    at_ += word.size();
    return true;
  }

  JsonValue value() {
    const char first = next();
    if (first == '{') {
      return {object()};
    }
    if (first == '[') {
      return {array()};
    }
    if (first == '"') {
      return {string()};
    }
    if (take("true")) {
      return {true};
    }
    if (take("false")) {
      return {false};
    }
    if (take("null")) {
      return {nullptr};
    }
    if (first != '-' && (first < '0' || first > '9')) {
      fail("no value");
    }
    // strtod needs a terminating null, which a string_view does not promise, hence the copy. The
    // end pointer tells how far to move: 4 for "12.5,3".
    const std::string rest(json_.substr(at_));
    char* end = nullptr;
    const double number = std::strtod(rest.c_str(), &end);
    at_ += static_cast<std::size_t>(end - rest.c_str());
    return {number};
  }

  JsonValue::Object object() {
    expect('{');
    JsonValue::Object members;
    if (next() == '}') {
      ++at_;
      return members;
    }
    for (;;) {
      std::string name = string();
      expect(':');
      // emplace leaves an existing member alone and returns false, which turns a repeated name
      // into a failure.
      if (!members.emplace(std::move(name), value()).second) {
        fail("a member named twice");
      }
      if (next() != ',') {
        break;
      }
      ++at_;
    }
    expect('}');
    return members;
  }

  JsonValue::Array array() {
    expect('[');
    JsonValue::Array items;
    if (next() == ']') {
      ++at_;
      return items;
    }
    for (;;) {
      items.push_back(value());
      if (next() != ',') {
        break;
      }
      ++at_;
    }
    expect(']');
    return items;
  }

  std::string string() {
    expect('"');
    std::string text;
    while (at_ < json_.size() && json_[at_] != '"') {
      const char c = json_[at_++];
      // The cast keeps UTF-8 bytes from 0x80 up, negative where char is signed, from counting as
      // controls.
      if (static_cast<unsigned char>(c) < 0x20) {
        fail("a raw control in a string");
      }
      if (c != '\\') {
        text += c;
        continue;
      }
      if (at_ == json_.size()) {
        fail("an escape cut short");
      }
      const char escaped = json_[at_++];
      const std::string_view plain = "\"\\/bfnrt";
      const std::string_view meant = "\"\\/\b\f\n\r\t";
      // The two strings match by index: 'n' is at 5 in the first, the line feed at 5 in the
      // second.
      if (const std::size_t k = plain.find(escaped); k != std::string_view::npos) {
        text += meant[k];
      } else if (escaped == 'u' && at_ + 4 <= json_.size()) {
        // No surrogate pairs: the page's frames hold no character beyond U+FFFF.
        appendUtf8(text, static_cast<char32_t>(
                             std::stoul(std::string(json_.substr(at_, 4)), nullptr, 16)));
        at_ += 4;
      } else {
        fail("an unknown escape");
      }
    }
    // An unclosed string leaves the loop at the end of the text, and expect then fails.
    expect('"');
    return text;
  }

  std::string_view json_;
  std::size_t at_ = 0;
};

}  // namespace

bool JsonValue::has(std::string_view name) const {
  // std::get throws std::bad_variant_access when the value is not an object.
  const Object& members = std::get<Object>(value);
  return members.find(name) != members.end();
}

const JsonValue& JsonValue::operator[](std::string_view name) const {
  const Object& members = std::get<Object>(value);
  const auto found = members.find(name);
  if (found == members.end()) {
    throw std::out_of_range("no member " + std::string(name));
  }
  return found->second;
}

const JsonValue& JsonValue::operator[](std::size_t index) const { return items().at(index); }

JsonValue parseJson(std::string_view json) { return Reader(json).document(); }

}  // namespace solvance
