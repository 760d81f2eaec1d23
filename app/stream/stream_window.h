#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "app/window/text_grid.h"
#include "app/window/text_window.h"

namespace solvance {

/// The text window on plain streams, for pipes and files: lines are read from
/// `in` as UTF-8, and `out` receives a UTF-8 transcript of what was written,
/// one output line per line end, each without trailing blanks. Positions,
/// regions and clearing change no output; they only end the current output
/// line when it shows something. An inner TextGrid keeps every position
/// exactly as the in-memory window would. Both streams must outlive the window.
class StreamWindow final : public TextWindow {
 public:
  /// Who shows the lines read. A terminal without cursor addressing (TERM
  /// dumb or unknown) echoes what is typed itself, as it is typed, so there
  /// the window must neither echo the line again nor hold back the blank
  /// after a prompt, which the user types behind.
  enum class InputEcho { byWindow, byTerminal };

  StreamWindow(std::istream& in, std::ostream& out, InputEcho echo = InputEcho::byWindow);
  /// Writes out whatever the transcript still holds.
  ~StreamWindow() override;
  StreamWindow(const StreamWindow&) = delete;
  StreamWindow& operator=(const StreamWindow&) = delete;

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

  /// Takes `cells`, a line read elsewhere (typed into another window), as if
  /// readLine had read it from `in`: echoes it onto the current output line,
  /// ends that line, and gives `out` everything up to it. A transcript kept
  /// beside another window is thus byte for byte the one a pipe would get.
  void takeLine(std::string_view cells);

 private:
  void appendCells(std::string_view cells);
  /// Shows a line read (unless the terminal has) and ends it.
  void echoLine(std::string_view cells);
  /// The end of the current line without its trailing blanks, in pending_.
  std::size_t visibleEnd() const;
  void endLine();
  /// Ends the current output line if it shows anything, or else drops it.
  void breakLine();
  /// Gives `out` everything but the current line's trailing blanks, which
  /// only a later non-blank may show, and flushes it.
  void flushBeforeRead();
  /// Ends a current line that shows anything and writes everything out.
  void finish();
  /// Give `text` to out_ (and flush it); a failed write throws std::system_error.
  void hand(std::string_view text);
  void handAndFlush(std::string_view text);
  void throwIfUnwritten() const;

  std::istream& in_;
  std::ostream& out_;
  InputEcho echo_;
  TextGrid grid_;
  /// Output not yet given to out_: whole lines, then the part of the current
  /// line that has not been written yet.
  std::string pending_;
  /// Where the current line's unwritten part begins in pending_.
  std::size_t lineStart_ = 0;
  /// Part of the current line, not only blanks, has already gone to out_.
  bool lineShown_ = false;
  std::string rawLine_;  ///< reused for every line read, so reading allocates nothing per line
};

}  // namespace solvance
