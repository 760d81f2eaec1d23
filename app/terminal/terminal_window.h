#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/window/text_window.h"

namespace solvance {

/// The text window on a real terminal, drawn with ncursesw.
///
/// It applies every operation to its own in-memory TextGrid, the one truth of
/// what the window shows, and repaints what changed just before it waits for a
/// key. The grid stands in the terminal's top-left corner in the configured
/// colours; a terminal too short for it shows the rows around the cursor, one
/// too narrow a notice until it is widened. While a line is typed: line
/// editing, Up and Down for earlier lines, F1 for the About box, F2 for the
/// status line. The caption becomes the terminal's title.
///
/// Every way out restores the terminal as it was found: the destructor does so
/// after endProgram, the end of input (Ctrl-D on an empty line, status 0) and
/// SIGINT, SIGTERM or SIGHUP or a hung-up terminal (ProgramEnd with 128 plus the
/// signal number); a crash signal writes a precomputed restoring string first.
class TerminalWindow final : public TextWindow {
 public:
  /// Takes over the terminal on standard input and output. Returns nullptr,
  /// having shown nothing, when the terminal cannot be driven: an unknown or
  /// missing TERM, or a terminal without cursor addressing.
  static std::unique_ptr<TerminalWindow> open();

  /// Gives the terminal back: modes, title, screen and signal handlers.
  ~TerminalWindow() override;

  TerminalWindow(const TerminalWindow&) = delete;
  TerminalWindow& operator=(const TerminalWindow&) = delete;

  void configure(const WindowSettings& settings) override;
  void clearScreen() override;
  void setTextRegion(TextRegion region) override;
  void setTextPosition(TextPosition position) override;
  TextPosition getTextPosition() const override;
  void writeText(std::string_view text) override;
  void writeLine(std::string_view text) override;
  std::string readLine() override;
  [[noreturn]] void endProgram() override;

 private:
  struct State;
  explicit TerminalWindow(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
};

}  // namespace solvance
