/*
 * Forwards the window operations to TranscriptText, which decides when output is written; only
 * readLine does more, turning a raw input line into cells that are both echoed and returned.
 * Exhausted input and endProgram finish the transcript, then throw ProgramEnd.
 */
#include "app/stream/stream_window.h"

#include "app/window/program_end.h"
#include "app/window/windows1252.h"

namespace solvance {

StreamWindow::StreamWindow(std::istream& in, std::ostream& out, InputEcho echo)
    : in_(in), echo_(echo), output_(out), text_(output_, echo) {}

void StreamWindow::configure(const WindowSettings& settings) { text_.configure(settings); }

void StreamWindow::clearScreen() { text_.clearScreen(); }

void StreamWindow::setTextRegion(TextRegion region) { text_.setTextRegion(region); }

void StreamWindow::setTextPosition(TextPosition position) { text_.setTextPosition(position); }

TextPosition StreamWindow::getTextPosition() const { return text_.getTextPosition(); }

void StreamWindow::writeText(std::string_view text) { text_.writeText(text); }

void StreamWindow::writeLine(std::string_view text) { text_.writeLine(text); }

std::string StreamWindow::readLine() {
  // Input already buffered cannot block: the prompt can wait for a full block.
  if (echo_ == InputEcho::byTerminal || in_.rdbuf()->in_avail() <= 0) {
    text_.flushBeforeRead();
  }
  // getline fails only when it extracts nothing, so a last line without a line end is still
  // returned and the next call ends the program.
  if (!std::getline(in_, rawLine_)) {
    text_.finish();
    throw ProgramEnd{0};
  }
  if (!rawLine_.empty() && rawLine_.back() == '\r') {
    rawLine_.pop_back();
  }
  std::string cells = utf8ToCells(rawLine_);
  text_.echoLine(cells);
  return cells;
}

void StreamWindow::endProgram() {
  // Finishing before the throw lets a failed write surface; the transcript's destructor would
  // swallow it.
  text_.finish();
  throw ProgramEnd{0};
}

}  // namespace solvance
