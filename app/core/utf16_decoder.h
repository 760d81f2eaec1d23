#pragma once

#include <string>
#include <string_view>

namespace solvance {

/// Decodes UTF-16 one code unit at a time, as Windows hands text over: a
/// pasted text, the characters of its window messages and of its console's
/// key events. A high surrogate waits for the low one that completes it; a
/// surrogate without its partner gives one replacement character, and the
/// unit after an unpaired high surrogate is decoded afresh, so that it is
/// never lost.
class Utf16Decoder {
 public:
  static constexpr char32_t replacement = 0xFFFD;

  /// Takes the next code unit and appends the characters it completes to
  /// `out`: none for a high surrogate, one for most units, two when an
  /// unpaired high surrogate is followed by a unit that stands on its own.
  void feed(char16_t unit, std::u32string& out);
  /// The text has ended: a high surrogate still waiting gives a replacement.
  void finish(std::u32string& out);

 private:
  char16_t high_ = 0;  ///< a high surrogate waiting for its low one, or 0
};

/// `text` (UTF-16) as code points, decoded as Utf16Decoder decodes.
/// Example: utf32FromUtf16(u"3\xD83D\xDE00") == U"3\U0001F600".
std::u32string utf32FromUtf16(std::u16string_view text);

}  // namespace solvance
