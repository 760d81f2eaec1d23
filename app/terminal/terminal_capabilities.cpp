/*
 * Looks up string capabilities in the current terminal's description, folding tigetstr's two
 * failure values into nullptr so that callers test only once.
 */
#include "app/terminal/terminal_capabilities.h"

#include <curses.h>

#include <cstring>

namespace solvance {

const char* capability(const char* name) {
  const char* value = tigetstr(name);
  // tigetstr tells "not a string capability" by (char*)-1.
  return value == nullptr || value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

std::string capabilityOr(const char* name, const char* fallback) {
  const char* value = capability(name);
  return value != nullptr ? value : fallback;
}

std::string withoutPadding(const char* value) {
  std::string text;
  for (const char* p = value; p != nullptr && *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* close = std::strchr(p, '>');
      // An unclosed "$<" is kept as ordinary text; otherwise p lands on the '>' and the loop's ++p
      // steps past it.
      if (close != nullptr) {
        p = close;
        continue;
      }
    }
    text.push_back(*p);
  }
  return text;
}

}  // namespace solvance
