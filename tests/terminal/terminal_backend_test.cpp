/*
 * Checks that openTerminalWindow returns a null pointer when TERM is unset or names a terminal
 * that has no description, with the old TERM back in place after each case.
 */
#include "app/terminal/terminal_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace solvance {
namespace {

// Sets TERM for one test and puts the old value back.
class TermVariable {
 public:
  explicit TermVariable(const char* value) {
    if (const char* old = std::getenv("TERM")) {
      // Copied, because the setenv or unsetenv that follows may invalidate the string getenv
      // points at.
      old_ = old;
    }
    if (value != nullptr) {
      setenv("TERM", value, 1);
    } else {
      unsetenv("TERM");
    }
  }
  ~TermVariable() {
    if (old_) {
      setenv("TERM", old_->c_str(), 1);
    } else {
      unsetenv("TERM");
    }
  }

 private:
  std::optional<std::string> old_;
};

TEST(OpenTerminalWindow, GivesNoWindowWithoutATerminalDescription) {
  for (const char* term : {static_cast<const char*>(nullptr), "no-such-terminal-xyz"}) {
    SCOPED_TRACE(term != nullptr ? term : "TERM unset");
    const TermVariable variable(term);
    EXPECT_EQ(openTerminalWindow(TerminalPlace::standardStreams), nullptr);
  }
}

}  // namespace
}  // namespace solvance
