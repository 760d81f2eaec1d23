#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/window/transcript_text.h"
#include "app/window/window_wrapper.h"

namespace solvance {

/// A window that keeps a record of the session beside another: every
/// operation goes to the inner window, which the user sees, and to the
/// TranscriptText that the stream window writes too, so that the record is
/// byte for byte the transcript stream mode writes for the same typed lines.
/// The lines come from the inner window's readLine. The record goes to its
/// output in blocks while lines wait in the input, and whole up to the prompt
/// before the inner window waits for the person. An output that may fail
/// beside a session that goes on is a GuardedOutput.
class TranscriptWindow final : public WindowWrapper {
 public:
  /// Keeps the record of `inner` on `output`, which must outlive the window.
  TranscriptWindow(std::unique_ptr<TextWindow> inner, TranscriptOutput& output);

  void configure(const WindowSettings& settings) override;
  void clearScreen() override;
  void setTextRegion(TextRegion region) override;
  void setTextPosition(TextPosition position) override;
  void writeText(std::string_view text) override;
  void writeLine(std::string_view text) override;
  /// The inner window's line, taken into the record. When the inner window's
  /// input ends (ProgramEnd with status 0), the record ends as a stream's
  /// does at the end of its input.
  std::string readLine() override;
  /// Ends the record, then the program through the inner window.
  [[noreturn]] void endProgram() override;

 private:
  TranscriptText transcript_;
};

}  // namespace solvance
