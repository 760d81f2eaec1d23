/*
 * Recursive descent over a view of the text, with one shared cursor that only moves forward. The
 * entry point reads a value, then blanks, and requires the cursor to be at the end. Values
 * dispatch on their first character, and containers call back into values one level deeper. A
 * false result stops the whole read, so nothing rewinds the cursor.
 */
#pragma once

// A strict reader of one JSON text (RFC 8259), for the fuzz targets: says
// whether `text` is exactly one well-formed value, with no raw control
// character in a string and nothing after the value.

#include <cstddef>
#include <string_view>

namespace solvance::fuzz {

// Good for one reading, since the cursor is never reset; the viewed characters must outlive the
// reader.
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  /// Whether the whole text is one JSON value.
  bool wellFormed() {
    if (!value(0)) {
      return false;
    }
    blanks();
    return at_ == text_.size();
  }

 private:
  // Bounds the recursion so that deeply nested input cannot exhaust the stack; deeper text counts
  // as not well formed.
  static constexpr int depthLimit = 64;

  bool value(int depth) {
    blanks();
    if (at_ >= text_.size() || depth > depthLimit) {
      return false;
    }
    switch (text_[at_]) {
      case '{': return container(depth, '}', true);
      case '[': return container(depth, ']', false);
      case '"': return string();
      case 't': return word("true");
      case 'f': return word("false");
      case 'n': return word("null");
      default: return number();
    }
  }

  bool container(int depth, char close, bool keyed) {
    ++at_;
    blanks();
    if (peek(close)) {
      ++at_;
      return true;
    }
    // After a comma the loop demands another member, so "[1,]" fails: the ']' reaches number(),
    // which finds no digit.
    for (;;) {
      if (keyed) {
        blanks();
        if (!peek('"') || !string()) {
          return false;
        }
        blanks();
        if (!peek(':')) {
          return false;
        }
        ++at_;
      }
      if (!value(depth + 1)) {
        return false;
      }
      blanks();
      if (peek(close)) {
        ++at_;
        return true;
      }
      if (!peek(',')) {
        return false;
      }
      ++at_;
    }
  }

  bool string() {
    ++at_;
    while (at_ < text_.size()) {
      // Unsigned, so that UTF-8 bytes from 0x80 up do not compare as negative and fail the control
      // character test.
      const auto c = static_cast<unsigned char>(text_[at_++]);
      if (c == '"') {
        return true;
      }
      if (c < 0x20) {
        return false;
      }
      if (c == '\\') {
        if (at_ >= text_.size()) {
          return false;
        }
        const char escaped = text_[at_++];
        if (escaped == 'u') {
          for (int i = 0; i < 4; ++i) {
            if (at_ >= text_.size() || !isHex(text_[at_++])) {
              return false;
            }
          }
        } else if (std::string_view("\"\\/bfnrt").find(escaped) == std::string_view::npos) {
          return false;
        }
      }
    }
    return false;
  }

  bool number() {
    if (peek('-')) {
      ++at_;
    }
    // A leading zero stands alone: "01" stops after the 0, and the caller rejects the leftover 1.
    if (peek('0')) {
      ++at_;
    } else if (!digits()) {
      return false;
    }
    if (peek('.')) {
      ++at_;
      if (!digits()) {
        return false;
      }
    }
    if (peek('e') || peek('E')) {
      ++at_;
      if (peek('+') || peek('-')) {
        ++at_;
      }
      if (!digits()) {
        return false;
      }
    }
    return true;
  }

  bool digits() {
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      ++at_;
    }
    return at_ > start;
  }

  // Near the end substr gives a shorter piece, so "tru" compares unequal. The cursor must not be
  // past the end, or substr throws.
  bool word(std::string_view expected) {
    if (text_.substr(at_, expected.size()) != expected) {
      return false;
    }
    at_ += expected.size();
    return true;
  }

  void blanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }

  bool peek(char c) const { return at_ < text_.size() && text_[at_] == c; }

  static bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace solvance::fuzz
