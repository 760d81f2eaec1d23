#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "app/window/transcript_text.h"
#include "app/window/window_wrapper.h"

namespace solvance {

/// A window that keeps a record of the session beside another: every
/// operation goes to the inner window, which the user sees, and to the
/// TranscriptText that the stream window writes too, so that the record is
/// byte for byte the transcript stream mode writes for the same typed lines.
/// The lines come from the inner window's readLine. A record that cannot be
/// written is given up, and failure() says why, while the session goes on in
/// the inner window.
class TranscriptWindow final : public WindowWrapper {
 public:
  /// Keeps the record of `inner` on `out`, which must outlive the window.
  /// `name` names the record in failure(): a file's name, or "" for
  /// standard output.
  TranscriptWindow(std::unique_ptr<TextWindow> inner, std::ostream& out, std::string name);
  /// Keeps the record of `inner` on `output`, which must outlive the window.
  TranscriptWindow(std::unique_ptr<TextWindow> inner, TranscriptOutput& output, std::string name);

  void configure(const WindowSettings& settings) override;
  void clearScreen() override;
  void setTextRegion(TextRegion region) override;
  void setTextPosition(TextPosition position) override;
  void writeText(std::string_view text) override;
  void writeLine(std::string_view text) override;
  /// The inner window's line, taken into the record, which holds everything
  /// written before it while the inner window waits for it. When the inner window's
  /// input ends (ProgramEnd with status 0), the record ends as a stream's
  /// does at the end of its input.
  std::string readLine() override;
  /// Ends the record, then the program through the inner window.
  [[noreturn]] void endProgram() override;

  /// Why the record could not be written ("log: cannot write the transcript:
  /// No space left on device"), or "" while it could.
  const std::string& failure() const { return guard_.failure; }

 private:
  /// Writes on the record's output until a write fails; then keeps why, and
  /// writes nothing more.
  class GuardedOutput final : public TranscriptOutput {
   public:
    GuardedOutput(TranscriptOutput& output, std::string name);
    void write(std::string_view text, bool flush) override;

    std::string failure;

   private:
    TranscriptOutput& output_;
    std::string name_;
  };

  void finishRecord();

  std::unique_ptr<StreamOutput> streamOutput_;  ///< the output on a stream, when given one
  GuardedOutput guard_;
  TranscriptText transcript_;
};

}  // namespace solvance
