#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogue/solution_observer.h"
#include "app/terminal/last_result.h"
#include "app/terminal/terminal_frame.h"
#include "app/terminal/terminal_input.h"
#include "app/terminal/terminal_painter.h"
#include "app/terminal/terminal_session.h"
#include "app/window/line_editor.h"
#include "app/window/text_grid.h"
#include "app/window/text_window.h"

namespace solvance {

/// The text window on a real terminal, drawn with ncursesw.
///
/// It applies every operation to its own in-memory TextGrid, the one truth of
/// what the window shows, and repaints what changed just before it waits for a
/// key. The grid stands in the terminal's top-left corner in the configured
/// colours; a terminal too short for it shows the rows around the cursor, one
/// too narrow a notice until it is widened (or Ctrl-D ends the program). While
/// a line is typed: line editing, Up and Down for earlier lines, F1 for the
/// About box, F2 for the status line, PgUp and PgDn to move the view over a
/// grid taller than the terminal (the next key brings it back), Ctrl-L to draw
/// everything again. Keys typed or pasted after the Enter that ends a line are
/// kept for the next line. A refused line rings the bell. The caption becomes
/// the terminal's title. A terminal at least 100 columns wide draws the solved
/// triangles beside the report.
///
/// Every way out restores the terminal as it was found: the destructor does so
/// after endProgram, the end of input (Ctrl-D on an empty line, status 0) and
/// SIGINT, SIGTERM or SIGHUP or a hung-up terminal (ProgramEnd with 128 plus the
/// signal number); a crash signal writes a precomputed restoring string first.
/// When the user ended the program (X or Ctrl-D), the result of the last
/// finished pass is then printed on the terminal's own screen.
class TerminalWindow final : public TextWindow, public SolutionObserver {
 public:
  /// Takes over the terminal at `place`. Returns nullptr, having shown
  /// nothing, when the terminal cannot be driven: none to open, an unknown or
  /// missing TERM, or a terminal without cursor addressing.
  static std::unique_ptr<TerminalWindow> open(TerminalPlace place);

  /// Gives the terminal back, then prints the last result if the user ended
  /// the program.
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

  /// Hears which solved triangles the grid shows, to draw them beside it.
  void trianglesShown(std::span<const ElementValues> triangles, TextRegion report) override;
  void trianglesCleared() override;
  /// Hears of a refused line: the bell rings as its notice is shown.
  void lineRefused() override;

 private:
  explicit TerminalWindow(std::unique_ptr<TerminalSession> session);

  FrameState frameState() const;
  void present();
  InputEvent nextInput();
  std::optional<KeyPress> nextPress();
  void actOn(WindowKey key);
  void showAbout();
  [[noreturn]] void endByUser();

  // Declared first, so that it gives the terminal back after everything else.
  std::unique_ptr<TerminalSession> session_;
  TerminalPainter painter_;
  TerminalInput input_;
  TextGrid grid_;
  std::vector<std::string> history_;
  bool statusLineShown_ = false;
  bool aboutShown_ = false;
  int viewOffset_ = 0;
  bool bellPending_ = false;
  /// Key presses that arrived after the Enter that ended a line.
  std::deque<KeyPress> typeAhead_;
  LastResult lastResult_;
  bool endedByUser_ = false;
  TerminalPicture picture_;

  // The line being typed, while readLine waits for it.
  struct Field {
    int row;
    int column;
    const LineEditor* editor;
  };
  std::optional<Field> field_;
};

}  // namespace solvance
