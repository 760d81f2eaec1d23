#include "app/stream/stream_window.h"

#include "app/window/program_end.h"
#include "app/window/windows1252.h"

namespace solvance {

StreamWindow::StreamWindow(std::istream& in, std::ostream& out, InputEcho echo,
                           TranscriptOutput* copy)
    : lines_(in), echo_(echo), output_(out, copy), text_(output_, echo) {}

// The copy first: standard output failing ends the session, and the record
// beside it then holds all that standard output was given.
void StreamWindow::CopiedOutput::write(std::string_view text, bool flush) {
  if (copy_ != nullptr) {
    copy_->write(text, flush);
  }
  out_.write(text, flush);
}

void StreamWindow::configure(const WindowSettings& settings) { text_.configure(settings); }

void StreamWindow::clearScreen() { text_.clearScreen(); }

void StreamWindow::setTextRegion(TextRegion region) { text_.setTextRegion(region); }

void StreamWindow::setTextPosition(TextPosition position) { text_.setTextPosition(position); }

TextPosition StreamWindow::getTextPosition() const { return text_.getTextPosition(); }

void StreamWindow::writeText(std::string_view text) { text_.writeText(text); }

void StreamWindow::writeLine(std::string_view text) { text_.writeLine(text); }

std::string StreamWindow::readLine() {
  // A whole line already in cannot keep the person waiting: the prompt can
  // wait for a full block.
  if (echo_ == InputEcho::byTerminal || !lineWaiting()) {
    text_.flushBeforeRead();
  }
  if (!lines_.read(rawLine_)) {
    text_.finish();
    throw ProgramEnd{0};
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
