#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "app/window/text_window.h"
#include "app/window/transcript_text.h"

namespace solvance {

/// The output of a record kept beside the session (a transcript, or JSON
/// Lines beside a window): the first write that fails gives the record up for
/// good, keeps why and tells the window at once, while the session goes on.
class GuardedOutput final : public TranscriptOutput {
 public:
  /// Writes on `out`, which must outlive it; `record` says what it holds
  /// ("the transcript 'log'", "the JSON lines to standard output").
  GuardedOutput(std::ostream& out, std::string record);
  /// Writes until a write fails, and nothing after that; never throws.
  void write(std::string_view text, bool flush) override;
  /// The window told at once when the record is given up, or nullptr for none.
  void tellTo(TextWindow* window) { window_ = window; }
  /// The cause of the failure that gave the record up (an errno value), or 0
  /// while it is written.
  int failure() const { return failure_; }
  /// For standard error at the end, once given up: "cannot write the
  /// transcript 'log': No space left on device; nothing more was written
  /// there, and the session went on".
  std::string failureMessage() const;

 private:
  StreamOutput output_;
  std::string record_;
  TextWindow* window_ = nullptr;
  int failure_ = 0;
};

/// What a window shows when `record` is given up for `cause` (UTF-8):
/// "Stopped writing the transcript 'log': No space left on device."
std::string givenUpNotice(std::string_view record, int cause);

}  // namespace solvance
