#include "app/stream/stream_window.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include "app/window/program_end.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

// Whole lines are handed to the stream in blocks of about this size, so that
// memory stays flat however many lines a session writes.
constexpr std::size_t pendingLimit = 64 * 1024;

}  // namespace

void StreamWindow::hand(std::string_view text) {
  errno = 0;
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  throwIfUnwritten();
}

void StreamWindow::handAndFlush(std::string_view text) {
  errno = 0;
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  out_.flush();
  throwIfUnwritten();
}

void StreamWindow::throwIfUnwritten() const {
  // A transcript that cannot be written (a full disk, a closed descriptor) is
  // a failure, not a quiet success: the session ends and main says so.
  if (!out_) {
    const int cause = errno != 0 ? errno : EIO;
    throw std::system_error(cause, std::generic_category(), "cannot write the transcript");
  }
}

StreamWindow::StreamWindow(std::istream& in, std::ostream& out, InputEcho echo)
    : in_(in), out_(out), echo_(echo) {
  pending_.reserve(pendingLimit + 1024);
}

StreamWindow::~StreamWindow() {
  try {
    finish();
  } catch (...) {
    // A stream that throws on a failed write has nothing left to receive it.
  }
}

void StreamWindow::configure(const WindowSettings& settings) { grid_.configure(settings); }

void StreamWindow::clearScreen() {
  breakLine();
  grid_.clearScreen();
}

void StreamWindow::setTextRegion(TextRegion region) {
  breakLine();
  grid_.setTextRegion(region);
}

void StreamWindow::setTextPosition(TextPosition position) {
  breakLine();
  grid_.setTextPosition(position);
}

TextPosition StreamWindow::getTextPosition() const { return grid_.getTextPosition(); }

void StreamWindow::writeText(std::string_view text) {
  grid_.writeText(text);
  appendCells(text);
}

void StreamWindow::writeLine(std::string_view text) {
  grid_.writeLine(text);
  appendCells(text);
  endLine();
}

std::string StreamWindow::readLine() {
  // Input already buffered cannot block: the prompt can wait for a full block.
  if (echo_ == InputEcho::byTerminal || in_.rdbuf()->in_avail() <= 0) {
    flushBeforeRead();
  }
  if (!std::getline(in_, rawLine_)) {
    finish();
    throw ProgramEnd{0};
  }
  if (!rawLine_.empty() && rawLine_.back() == '\r') {
    rawLine_.pop_back();
  }
  std::string cells = utf8ToCells(rawLine_);
  echoLine(cells);
  return cells;
}

void StreamWindow::echoLine(std::string_view cells) {
  grid_.writeLine(cells);
  if (echo_ == InputEcho::byTerminal) {
    // The terminal has shown the line and its Enter already.
    pending_.resize(lineStart_);
    lineShown_ = false;
  } else {
    appendCells(cells);
    endLine();
  }
}

void StreamWindow::takeLine(std::string_view cells) {
  echoLine(cells);
  handAndFlush(pending_);
  pending_.clear();
  lineStart_ = 0;
}

void StreamWindow::endProgram() {
  finish();
  throw ProgramEnd{0};
}

void StreamWindow::appendCells(std::string_view cells) { appendCellsAsUtf8(pending_, cells); }

std::size_t StreamWindow::visibleEnd() const {
  // Scans back over the current line's blanks only: the line end before it
  // is no blank.
  const std::size_t last = pending_.find_last_not_of(' ');
  return last == std::string::npos || last < lineStart_ ? lineStart_ : last + 1;
}

void StreamWindow::endLine() {
  pending_.resize(visibleEnd());
  pending_.push_back('\n');
  lineStart_ = pending_.size();
  lineShown_ = false;
  if (pending_.size() >= pendingLimit) {
    hand(pending_);
    pending_.clear();
    lineStart_ = 0;
  }
}

void StreamWindow::breakLine() {
  if (lineShown_ || visibleEnd() > lineStart_) {
    endLine();
  } else {
    pending_.resize(lineStart_);
  }
}

void StreamWindow::flushBeforeRead() {
  const std::size_t shown = echo_ == InputEcho::byTerminal ? pending_.size() : visibleEnd();
  lineShown_ = lineShown_ || shown > lineStart_;
  handAndFlush(std::string_view(pending_).substr(0, shown));
  pending_.erase(0, shown);
  lineStart_ = 0;
}

void StreamWindow::finish() {
  breakLine();
  const std::string unwritten = std::exchange(pending_, {});
  lineStart_ = 0;
  handAndFlush(unwritten);
}

}  // namespace solvance
