#pragma once

// What a fuzz target does when an input breaks a property: name the property
// on stderr and abort, which libFuzzer records as a crash with the input.

#include <cstdio>
#include <cstdlib>

namespace solvance::fuzz {

[[noreturn]] inline void fail(const char* property) {
  std::fprintf(stderr, "property broken: %s\n", property);
  std::abort();
}

inline void check(bool holds, const char* property) {
  if (!holds) {
    fail(property);
  }
}

}  // namespace solvance::fuzz
