#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "app/window/text_grid.h"
#include "app/window/text_window.h"

namespace solvance {

/// Where a transcript's text goes, in the pieces it is ready in.
class TranscriptOutput {
 public:
  virtual ~TranscriptOutput() = default;
  /// Takes `text` (UTF-8); `flush` when someone may be waiting to read it (a
  /// prompt). A write that fails throws std::system_error.
  virtual void write(std::string_view text, bool flush) = 0;
};

/// A transcript written on a stream, which must outlive it; a failed write
/// throws std::system_error "cannot write the transcript".
class StreamOutput final : public TranscriptOutput {
 public:
  explicit StreamOutput(std::ostream& out) : out_(out) {}
  void write(std::string_view text, bool flush) override;

 private:
  std::ostream& out_;
};

/// A transcript kept in memory, for a window that saves it on request.
class TextOutput final : public TranscriptOutput {
 public:
  void write(std::string_view text, bool /*flush*/) override { text_.append(text); }
  /// Everything written so far.
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

/// The transcript of a text window: the UTF-8 lines of what was written, one
/// output line per line end, each without trailing blanks, and the lines read
/// echoed behind their prompts. Positions, regions and clearing write
/// nothing; they only end the current output line when it shows something.
/// An inner TextGrid keeps every position exactly as the in-memory window
/// would. The stream window writes it, and so does a record kept beside
/// another window.
class TranscriptText {
 public:
  /// Who shows the lines read. A terminal without cursor addressing (TERM
  /// dumb or unknown) echoes what is typed itself, as it is typed, so there
  /// the transcript must neither echo the line again nor hold back the blank
  /// after a prompt, which the user types behind.
  enum class InputEcho { byWindow, byTerminal };

  /// Writes on `output`, which must outlive it.
  explicit TranscriptText(TranscriptOutput& output, InputEcho echo = InputEcho::byWindow);
  /// Writes out whatever is still held.
  ~TranscriptText();
  TranscriptText(const TranscriptText&) = delete;
  TranscriptText& operator=(const TranscriptText&) = delete;

  /// The window operations, as a TextWindow has them.
  void configure(const WindowSettings& settings);
  void clearScreen();
  void setTextRegion(TextRegion region);
  void setTextPosition(TextPosition position);
  TextPosition getTextPosition() const;
  void writeText(std::string_view text);
  void writeLine(std::string_view text);

  /// Shows `cells`, a line read, behind its prompt (unless the terminal has)
  /// and ends the line.
  void echoLine(std::string_view cells);
  /// echoLine, then everything up to the line goes to the output.
  void takeLine(std::string_view cells);
  /// Everything but the current line's trailing blanks, which only a later
  /// non-blank may show, goes to the output: a line is about to be read.
  void flushBeforeRead();
  /// Ends a current line that shows anything and writes everything out.
  void finish();

 private:
  void appendCells(std::string_view cells);
  /// The end of the current line without its trailing blanks, in pending_.
  std::size_t visibleEnd() const;
  void endLine();
  /// Ends the current output line if it shows anything, or else drops it.
  void breakLine();

  TranscriptOutput& output_;
  InputEcho echo_;
  TextGrid grid_;
  /// Output not yet written: whole lines, then the part of the current line
  /// that has not been written yet.
  std::string pending_;
  /// Where the current line's unwritten part begins in pending_.
  std::size_t lineStart_ = 0;
  /// Part of the current line, not only blanks, has already been written.
  bool lineShown_ = false;
};

}  // namespace solvance
