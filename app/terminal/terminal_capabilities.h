#pragma once

#include <string>

namespace solvance {

// What the description of the current terminal says. Valid once the library
// has taken over the terminal (newterm and set_term).

/// A string capability of the terminal, or nullptr when it has none.
const char* capability(const char* name);

/// A string capability of the terminal, or `fallback` when it has none.
std::string capabilityOr(const char* name, const char* fallback);

/// A capability without its padding ("$<5>"), for writing without tputs;
/// empty for nullptr. withoutPadding("\x1b[?1049l$<5>") == "\x1b[?1049l".
std::string withoutPadding(const char* value);

}  // namespace solvance
