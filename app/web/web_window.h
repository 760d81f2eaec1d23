#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "app/web/web_page.h"
#include "app/window/keys.h"
#include "app/window/text_grid.h"
#include "app/window/text_window.h"

namespace solvance {

class LineEditor;

/// The text window on a web page.
///
/// It applies every operation to its own in-memory TextGrid and shows the page
/// a frame each time it waits for the person: the grid's first 26 rows (the
/// rows a dialogue pass uses; a cursor lower down takes the view with it, as on
/// a short terminal) with the line being typed drawn over its row and a block
/// cursor in it. While a line is typed: line editing, Up and Down for earlier
/// lines, F1 for the About box, F2 for the status line. Text from the page is
/// typed as if by the keyboard, each line break ending a line; what follows
/// it is kept for the next lines read. Events already waiting are taken
/// without showing a frame in between, so a long paste costs one frame.
class WebWindow final : public TextWindow {
 public:
  /// How many grid rows the page shows.
  static constexpr int shownRowCount = 26;

  /// A window on `page`, which must outlive it.
  explicit WebWindow(WebPage& page);

  void configure(const WindowSettings& settings) override;
  void clearScreen() override;
  void setTextRegion(TextRegion region) override;
  void setTextPosition(TextPosition position) override;
  TextPosition getTextPosition() const override;
  void writeText(std::string_view text) override;
  void writeLine(std::string_view text) override;
  /// Takes keys until Enter and echoes the line as the in-memory window
  /// does. Ctrl-D on an empty line ends the program with status 0.
  std::string readLine() override;
  [[noreturn]] void endProgram() override;

  /// What the page is shown next.
  PageFrame frame() const;

 private:
  /// The line being typed, drawn over its row of the grid.
  struct Field {
    TextPosition at;  ///< in grid rows and columns
    const LineEditor* editor;
  };

  KeyPress nextKey();
  /// The next event, showing the page a frame first when none is waiting.
  PageEvent nextEvent();
  /// Shows the About box until the next event, which does nothing else.
  void showAbout();

  WebPage& page_;
  TextGrid grid_;
  WindowSettings settings_;
  std::vector<std::string> history_;
  std::deque<KeyPress>
      pendingKeys_;               ///< keys of an event not yet used, such as the rest of a paste
  const Field* field_ = nullptr;  ///< while a line is read
  bool statusLineShown_ = false;
  bool aboutShown_ = false;
};

}  // namespace solvance
