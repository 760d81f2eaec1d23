/*
 * Feeds the session its input lines as cells and ends it by exception.
 */
#include "app/stream/quiet_stream_window.h"

#include "app/window/program_end.h"
#include "app/window/windows1252.h"

namespace solvance {

std::string QuietStreamWindow::readLine() {
  if (!lines_.read(rawLine_)) {
    throw ProgramEnd{0};
  }
  return utf8ToCells(rawLine_);
}

// No transcript is held, so nothing needs finishing before the throw.
void QuietStreamWindow::endProgram() { throw ProgramEnd{0}; }

}  // namespace solvance
