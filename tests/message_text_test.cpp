/*
 * Checks the wording of messages shown on a terminal. One function puts an argument between
 * quotes, makes control characters and malformed bytes visible, and cuts it when it is long; the
 * other turns a system error number into fixed words.
 */
#include "app/window/message_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <string_view>

namespace solvance {
namespace {

// `inner` between single quotes, then `after`.
std::string inQuotes(const std::string& inner, std::string_view after = "") {
  std::string quoted = "'";
  quoted += inner;
  quoted += '\'';
  quoted += after;
  return quoted;
}

// `piece` `count` times over.
std::string repeated(std::string_view piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += piece;
  }
  return text;
}

TEST(QuotedForMessage, EscapesWhatATerminalWouldActOnAndCutsALongArgument) {
  struct Case {
    std::string_view name;
    std::string bytes;
    std::string shown;
  };
  // Well-formed UTF-8 passes, except for controls: C2 9B encodes U+009B correctly and is still
  // escaped byte by byte. Literals such as \x9B and 31m are split because the digits would
  // otherwise join the escape.
  const Case cases[] = {
      {"plain", "log.txt", "'log.txt'"},
      {"UTF-8 kept", "d\xC3\xA9j\xC3\xA0 \xE2\x82\xAC \xF0\x9F\x98\x80",
       "'d\xC3\xA9j\xC3\xA0 \xE2\x82\xAC \xF0\x9F\x98\x80'"},
      {"an escape sequence", "\x1b[2J\x1b]0;title\x07", "'\\x1B[2J\\x1B]0;title\\x07'"},
      {"a line end, a tab, DEL", "a\nb\tc\x7f", "'a\\x0Ab\\x09c\\x7F'"},
      {"a NUL", std::string("a\0b", 3), "'a\\x00b'"},
      {"a C1 control in UTF-8",
       "\xC2\x9B"
       "31m",
       "'\\xC2\\x9B31m'"},
      {"a stray byte",
       "a\xFF"
       "b",
       "'a\\xFFb'"},
      {"a cut character", "a\xE2\x82", "'a\\xE2\\x82'"},
      {"an overlong form", "\xC0\xAF", "'\\xC0\\xAF'"},
      {"a surrogate", "\xED\xA0\x80", "'\\xED\\xA0\\x80'"},
      {"the quote and the backslash", "it's a\\b", "'it\\'s a\\\\b'"},
      {"empty", "", "''"},
      {"200 characters, whole", repeated("x", 200), inQuotes(repeated("x", 200))},
      {"201 characters, cut", repeated("x", 201),
       inQuotes(repeated("x", 200), "... (201 bytes in all)")},
      {"131072 bytes, cut", repeated("\x1b", 131072),
       inQuotes(repeated("\\x1B", 200), "... (131072 bytes in all)")},
      {"cut after 200 characters of two bytes each", repeated("\xC3\xA9", 300),
       inQuotes(repeated("\xC3\xA9", 200), "... (600 bytes in all)")},
  };
  // The limit of 200 counts characters of the argument, not bytes and not what is shown. Thus 200
  // ESC bytes appear as 800 characters of \x1B, and 300 two-byte letters keep 400 bytes, while the
  // note gives the full 600.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(quotedForMessage(c.bytes), c.shown);
  }
}

TEST(ReasonText, SaysTheSystemsErrorsInTheSameWordsOnEveryPlatform) {
  struct Case {
    int cause;
    std::string_view words;
  };
  // The causes are given by macro because their numbers differ between platforms, as does the
  // system's own wording; the expected words are one fixed set.
  const Case cases[] = {
      {ENOSPC, "No space left on device"},  {EPIPE, "Broken pipe"},
      {EACCES, "Permission denied"},        {ENOENT, "No such file or directory"},
      {EISDIR, "Is a directory"},           {EBADF, "Bad file descriptor"},
      {EIO, "Input/output error"},          {ENOMEM, "Cannot allocate memory"},
      {ENXIO, "No such device or address"}, {EROFS, "Read-only file system"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    EXPECT_EQ(reasonText(c.cause), c.words);
  }
}

}  // namespace
}  // namespace solvance
