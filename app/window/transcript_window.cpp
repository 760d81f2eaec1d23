#include "app/window/transcript_window.h"

#include <system_error>
#include <utility>

#include "app/window/program_end.h"

namespace solvance {

TranscriptWindow::TranscriptWindow(std::unique_ptr<TextWindow> inner, std::ostream& out,
                                   std::string name)
    : WindowWrapper(std::move(inner)),
      streamOutput_(std::make_unique<StreamOutput>(out)),
      guard_(*streamOutput_, std::move(name)),
      transcript_(guard_) {}

TranscriptWindow::TranscriptWindow(std::unique_ptr<TextWindow> inner, TranscriptOutput& output,
                                   std::string name)
    : WindowWrapper(std::move(inner)), guard_(output, std::move(name)), transcript_(guard_) {}

TranscriptWindow::GuardedOutput::GuardedOutput(TranscriptOutput& output, std::string name)
    : output_(output), name_(std::move(name)) {}

// The first failure to write gives the record up for good, while the session
// goes on; one place catches it, for every operation that writes.
void TranscriptWindow::GuardedOutput::write(std::string_view text, bool flush) {
  if (!failure.empty()) {
    return;
  }
  try {
    output_.write(text, flush);
  } catch (const std::system_error& error) {
    failure = name_.empty() ? error.what() : name_ + ": " + error.what();
  }
}

// The record ends as a stream window's transcript does at the end of its
// input; the program's end is the inner window's to make.
void TranscriptWindow::finishRecord() { transcript_.finish(); }

void TranscriptWindow::configure(const WindowSettings& settings) {
  inner().configure(settings);
  transcript_.configure(settings);
}

void TranscriptWindow::clearScreen() {
  inner().clearScreen();
  transcript_.clearScreen();
}

void TranscriptWindow::setTextRegion(TextRegion region) {
  inner().setTextRegion(region);
  transcript_.setTextRegion(region);
}

void TranscriptWindow::setTextPosition(TextPosition position) {
  inner().setTextPosition(position);
  transcript_.setTextPosition(position);
}

void TranscriptWindow::writeText(std::string_view text) {
  inner().writeText(text);
  transcript_.writeText(text);
}

void TranscriptWindow::writeLine(std::string_view text) {
  inner().writeLine(text);
  transcript_.writeLine(text);
}

std::string TranscriptWindow::readLine() {
  // As the stream window does before it reads: the record holds everything
  // shown so far while the person types, so that it can be saved meanwhile.
  transcript_.flushBeforeRead();
  std::string line;
  try {
    line = inner().readLine();
  } catch (const ProgramEnd& end) {
    if (end.status == 0) {
      finishRecord();
    }
    throw;
  }
  transcript_.takeLine(line);
  return line;
}

void TranscriptWindow::endProgram() {
  finishRecord();
  WindowWrapper::endProgram();
}

}  // namespace solvance
