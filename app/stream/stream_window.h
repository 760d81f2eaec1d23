#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "app/window/stream_buffers.h"
#include "app/window/text_window.h"
#include "app/window/transcript_text.h"

namespace solvance {

/// The text window on plain streams, for pipes and files: lines are read from
/// `in` as UTF-8, and `out` receives a UTF-8 transcript of what was written,
/// one output line per line end, each without trailing blanks. Positions,
/// regions and clearing change no output; they only end the current output
/// line when it shows something. An inner TextGrid keeps every position
/// exactly as the in-memory window would. Both streams must outlive the window.
class StreamWindow final : public TextWindow {
 public:
  /// Who shows the lines read (see TranscriptText).
  using InputEcho = TranscriptText::InputEcho;

  /// Reads `in` and writes the transcript on `out`; when given `copy`, a record
  /// kept beside that holds the same transcript (echoed by the window), each
  /// piece goes there first.
  StreamWindow(std::istream& in, std::ostream& out, InputEcho echo = InputEcho::byWindow,
               TranscriptOutput* copy = nullptr);

  /// Writes nothing.
  void configure(const WindowSettings& settings) override;
  void clearScreen() override;
  void setTextRegion(TextRegion region) override;
  void setTextPosition(TextPosition position) override;
  TextPosition getTextPosition() const override;
  /// Appends to the current output line.
  void writeText(std::string_view text) override;
  /// Appends to the current output line and ends it.
  void writeLine(std::string_view text) override;
  /// Reads one line (LF, or CR LF, removed), echoes it onto the current output
  /// line and ends that line. Before it waits for input, everything up to the
  /// prompt is written out. Ends the program with status 0 when the input is
  /// exhausted before a line; a failure of the input is thrown (see
  /// LineReader).
  std::string readLine() override;
  [[noreturn]] void endProgram() override;
  /// A whole line is already in the input.
  bool lineWaiting() const override { return lines_.lineWaiting(); }

 private:
  /// The transcript's output, and its copy when there is one.
  class CopiedOutput final : public TranscriptOutput {
   public:
    CopiedOutput(std::ostream& out, TranscriptOutput* copy) : out_(out), copy_(copy) {}
    void write(std::string_view text, bool flush) override;

   private:
    StreamOutput out_;
    TranscriptOutput* copy_;
  };

  LineReader lines_;
  InputEcho echo_;
  CopiedOutput output_;  ///< before text_, which writes on it until its end
  TranscriptText text_;
  std::string rawLine_;  ///< reused for every line read, so reading allocates nothing per line
};

}  // namespace solvance
