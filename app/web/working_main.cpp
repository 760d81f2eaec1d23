// The entry point of the page's second program, which the page loads with
// its details (working.js): the working of a pass as pageWorking writes it.

#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "app/web/page_working.h"

/// The working of a pass given these values (0 where not given) as a string
/// of UTF-8 that the caller frees, or nullptr when memory ran out.
extern "C" EMSCRIPTEN_KEEPALIVE char* solvanceWorking(double ab, double ac, double bc, double acb,
                                                      double abc, double bac, int inchFraction) {
  solvance::ElementValues given{};
  given[solvance::sideAB] = ab;
  given[solvance::sideAC] = ac;
  given[solvance::sideBC] = bc;
  given[solvance::angleACB] = acb;
  given[solvance::angleABC] = abc;
  given[solvance::angleBAC] = bac;
  const std::string working = solvance::pageWorking(given, inchFraction);
  auto* copy = static_cast<char*>(std::malloc(working.size() + 1));
  if (copy != nullptr) {
    std::memcpy(copy, working.c_str(), working.size() + 1);
  }
  return copy;
}
