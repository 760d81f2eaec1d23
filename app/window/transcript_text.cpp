#include "app/window/transcript_text.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include "app/window/windows1252.h"

namespace solvance {
namespace {

// Whole lines are written in blocks of about this size, so that memory stays
// flat however many lines a session writes.
constexpr std::size_t pendingLimit = 64 * 1024;

}  // namespace

void StreamOutput::write(std::string_view text, bool flush) {
  errno = 0;
  out_.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (flush) {
    out_.flush();
  }
  // A transcript that cannot be written (a full disk, a closed descriptor) is
  // a failure, not a quiet success: the session ends and main says so.
  if (!out_) {
    const int cause = errno != 0 ? errno : EIO;
    throw std::system_error(cause, std::generic_category(), "cannot write the transcript");
  }
}

TranscriptText::TranscriptText(TranscriptOutput& output, InputEcho echo)
    : output_(output), echo_(echo) {
  pending_.reserve(pendingLimit + 1024);
}

TranscriptText::~TranscriptText() {
  try {
    finish();
  } catch (...) {
    // An output that throws on a failed write has nothing left to receive it.
  }
}

void TranscriptText::configure(const WindowSettings& settings) { grid_.configure(settings); }

void TranscriptText::clearScreen() {
  breakLine();
  grid_.clearScreen();
}

void TranscriptText::setTextRegion(TextRegion region) {
  breakLine();
  grid_.setTextRegion(region);
}

void TranscriptText::setTextPosition(TextPosition position) {
  breakLine();
  grid_.setTextPosition(position);
}

TextPosition TranscriptText::getTextPosition() const { return grid_.getTextPosition(); }

void TranscriptText::writeText(std::string_view text) {
  grid_.writeText(text);
  appendCells(text);
}

void TranscriptText::writeLine(std::string_view text) {
  grid_.writeLine(text);
  appendCells(text);
  endLine();
}

void TranscriptText::echoLine(std::string_view cells) {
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

void TranscriptText::takeLine(std::string_view cells) {
  echoLine(cells);
  output_.write(pending_, true);
  pending_.clear();
  lineStart_ = 0;
}

void TranscriptText::appendCells(std::string_view cells) { appendCellsAsUtf8(pending_, cells); }

std::size_t TranscriptText::visibleEnd() const {
  // Scans back over the current line's blanks only: the line end before it
  // is no blank.
  const std::size_t last = pending_.find_last_not_of(' ');
  return last == std::string::npos || last < lineStart_ ? lineStart_ : last + 1;
}

void TranscriptText::endLine() {
  pending_.resize(visibleEnd());
  pending_.push_back('\n');
  lineStart_ = pending_.size();
  lineShown_ = false;
  if (pending_.size() >= pendingLimit) {
    output_.write(pending_, false);
    pending_.clear();
    lineStart_ = 0;
  }
}

void TranscriptText::breakLine() {
  if (lineShown_ || visibleEnd() > lineStart_) {
    endLine();
  } else {
    pending_.resize(lineStart_);
  }
}

void TranscriptText::flushBeforeRead() {
  const std::size_t shown = echo_ == InputEcho::byTerminal ? pending_.size() : visibleEnd();
  lineShown_ = lineShown_ || shown > lineStart_;
  output_.write(std::string_view(pending_).substr(0, shown), true);
  pending_.erase(0, shown);
  lineStart_ = 0;
}

void TranscriptText::finish() {
  breakLine();
  const std::string unwritten = std::exchange(pending_, {});
  lineStart_ = 0;
  output_.write(unwritten, true);
}

}  // namespace solvance
