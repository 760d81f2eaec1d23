#pragma once

#include <string>
#include <string_view>

namespace solvance {

/// `text` from UTF-16, as Windows gives it, to UTF-8; an unpaired surrogate
/// becomes U+FFFD.
std::string utf8FromUtf16(std::wstring_view text);

/// `text` from UTF-8 to UTF-16, as Windows takes it; an invalid byte becomes U+FFFD.
std::wstring utf16FromUtf8(std::string_view text);

}  // namespace solvance
