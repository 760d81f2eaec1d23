/*
 * Passes text to a StreamOutput until it throws OutputFailure, then keeps the cause in failure_,
 * which stops later writes and gives both messages their reason.
 */
#include "app/window/guarded_output.h"

#include <cerrno>
#include <utility>

#include "app/window/message_text.h"
#include "app/window/windows1252.h"

namespace solvance {

// output_ is declared before record_, so it is built from `record` before the move.
GuardedOutput::GuardedOutput(std::ostream& out, std::string record)
    : output_(out, record), record_(std::move(record)) {}

// One place catches the failure, for every operation of the record that writes.
void GuardedOutput::write(std::string_view text, bool flush) {
  if (failure_ != 0) {
    return;
  }
  try {
    output_.write(text, flush);
  } catch (const OutputFailure& failure) {
    // A code of 0 would read as still writing, so EIO replaces it and later writes stay blocked.
    failure_ = failure.code().value() != 0 ? failure.code().value() : EIO;
    if (window_ != nullptr) {
      window_->notify(utf8ToCells(givenUpNotice(record_, failure_)));
    }
  }
}

std::string GuardedOutput::failureMessage() const {
  return "cannot write " + record_ + ": " + reasonText(failure_) +
         "; nothing more was written there, and the session went on";
}

std::string givenUpNotice(std::string_view record, int cause) {
  std::string notice = "Stopped writing ";
  notice += record;
  notice += ": ";
  notice += reasonText(cause);
  notice += '.';
  return notice;
}

}  // namespace solvance
