#pragma once

#include <array>
#include <cstddef>

namespace solvance {

/// Decodes UTF-8 one byte at a time, for the lines of the plain stream and the
/// keys of the terminal alike.
///
/// Ill-formed input follows Unicode's practice of one replacement character
/// per maximal ill-formed subpart: a byte that cannot start a character gives
/// one, and so does the start of a character that a byte cannot continue, that
/// byte then being decoded afresh. So "\xE2\x82" then "5" gives U+FFFD and "5",
/// and a stray byte never swallows the characters after it. Overlong forms,
/// surrogates and values beyond U+10FFFF are refused at the first byte that
/// shows them.
class Utf8Decoder {
 public:
  static constexpr char32_t replacement = 0xFFFD;

  /// The characters one byte completes: none while a character is still open,
  /// usually one, two when a broken character is followed by a byte that
  /// stands on its own.
  class Characters {
   public:
    const char32_t* begin() const { return characters_.data(); }
    const char32_t* end() const { return characters_.data() + count_; }

   private:
    friend class Utf8Decoder;
    void add(char32_t character) { characters_[count_++] = character; }

    std::array<char32_t, 2> characters_{};
    std::size_t count_ = 0;
  };

  /// Takes the next byte.
  Characters feed(unsigned char byte);
  /// The input has ended: a character still open gives one replacement.
  Characters finish();
  /// Forgets a character still open, giving nothing for it.
  void reset() { needed_ = 0; }
  /// True while a character's bytes have begun and not ended.
  bool midCharacter() const { return needed_ != 0; }

 private:
  /// Starts the character `lead` opens, or says that it opens none.
  void start(unsigned char lead, Characters& out);

  int needed_ = 0;               ///< continuation bytes still to come
  char32_t value_ = 0;           ///< the bits gathered so far
  unsigned char lowest_ = 0x80;  ///< the range the next continuation byte must lie in
  unsigned char highest_ = 0xBF;
};

}  // namespace solvance
