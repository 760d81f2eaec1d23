#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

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

  StreamWindow(std::istream& in, std::ostream& out, InputEcho echo = InputEcho::byWindow);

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
  /// line and ends that line. Ends the program with status 0 when the input
  /// is exhausted before a line.
  std::string readLine() override;
  [[noreturn]] void endProgram() override;

 private:
  std::istream& in_;
  InputEcho echo_;
  StreamOutput output_;  ///< before text_, which writes on it until its end
  TranscriptText text_;
  std::string rawLine_;  ///< reused for every line read, so reading allocates nothing per line
};

}  // namespace solvance
