#pragma once

#include <string>
#include <string_view>

namespace solvance {

// The words of the program's messages on standard error and in its window,
// the same on every platform.

/// `bytes` (an argument, a path) in single quotes as a message shows it: every
/// control byte, every byte that is not UTF-8, the quote and the backslash
/// written as \xNN, \' and \\, so that nothing typed can move the cursor or
/// change the terminal; cut after its first 200 characters, with how long it
/// was. 'a\x1b[2Jb', 'log', '12345...' (131072 bytes in all).
std::string quotedForMessage(std::string_view bytes);

/// What the system's error `cause` (an errno value) means, in the words of the
/// GNU C library whatever the platform: "No space left on device", "Broken pipe".
std::string reasonText(int cause);

}  // namespace solvance
