#include "app/stream/transcript_window.h"

#include <system_error>
#include <utility>

#include "app/window/program_end.h"

namespace solvance {

TranscriptWindow::TranscriptWindow(std::unique_ptr<TextWindow> inner, std::ostream& out,
                                   std::string name)
    : inner_(std::move(inner)),
      streamOutput_(std::make_unique<StreamOutput>(out)),
      transcript_(*streamOutput_),
      name_(std::move(name)) {}

TranscriptWindow::TranscriptWindow(std::unique_ptr<TextWindow> inner, TranscriptOutput& output,
                                   std::string name)
    : inner_(std::move(inner)), transcript_(output), name_(std::move(name)) {}

// Applies `operation` to the record while it can still be written; the first
// failure to write gives it up for good.
template <typename Operation>
void TranscriptWindow::record(const Operation& operation) {
  if (!failure_.empty()) {
    return;
  }
  try {
    operation();
  } catch (const std::system_error& error) {
    failure_ = name_.empty() ? error.what() : name_ + ": " + error.what();
  }
}

// The record ends as a stream window's transcript does at the end of its
// input; the program's end is the inner window's to make.
void TranscriptWindow::finishRecord() {
  record([this] { transcript_.finish(); });
}

void TranscriptWindow::configure(const WindowSettings& settings) {
  inner_->configure(settings);
  record([&] { transcript_.configure(settings); });
}

void TranscriptWindow::clearScreen() {
  inner_->clearScreen();
  record([&] { transcript_.clearScreen(); });
}

void TranscriptWindow::setTextRegion(TextRegion region) {
  inner_->setTextRegion(region);
  record([&] { transcript_.setTextRegion(region); });
}

void TranscriptWindow::setTextPosition(TextPosition position) {
  inner_->setTextPosition(position);
  record([&] { transcript_.setTextPosition(position); });
}

TextPosition TranscriptWindow::getTextPosition() const { return inner_->getTextPosition(); }

void TranscriptWindow::writeText(std::string_view text) {
  inner_->writeText(text);
  record([&] { transcript_.writeText(text); });
}

void TranscriptWindow::writeLine(std::string_view text) {
  inner_->writeLine(text);
  record([&] { transcript_.writeLine(text); });
}

std::string TranscriptWindow::readLine() {
  // As the stream window does before it reads: the record holds everything
  // shown so far while the person types, so that it can be saved meanwhile.
  record([this] { transcript_.flushBeforeRead(); });
  std::string line;
  try {
    line = inner_->readLine();
  } catch (const ProgramEnd& end) {
    if (end.status == 0) {
      finishRecord();
    }
    throw;
  }
  record([&] { transcript_.takeLine(line); });
  return line;
}

void TranscriptWindow::endProgram() {
  finishRecord();
  inner_->endProgram();
  throw ProgramEnd{0};  // not reached: the inner window has ended the program
}

}  // namespace solvance
