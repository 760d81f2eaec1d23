#include "app/window/transcript_window.h"

#include <utility>

#include "app/window/program_end.h"

namespace solvance {

TranscriptWindow::TranscriptWindow(std::unique_ptr<TextWindow> inner, TranscriptOutput& output)
    : WindowWrapper(std::move(inner)), transcript_(output) {}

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
  // As the stream window does before it reads: before the person is waited
  // for, the record holds everything shown so far, so that a program killed
  // meanwhile, or a window that saves it, loses nothing.
  if (!inner().lineWaiting()) {
    transcript_.flushBeforeRead();
  }
  std::string line;
  try {
    line = inner().readLine();
  } catch (const ProgramEnd& end) {
    // The record ends as a stream window's transcript does at the end of its
    // input; the program's end is the inner window's to make.
    if (end.status == 0) {
      transcript_.finish();
    }
    throw;
  }
  transcript_.echoLine(line);
  return line;
}

void TranscriptWindow::endProgram() {
  transcript_.finish();
  WindowWrapper::endProgram();
}

}  // namespace solvance
