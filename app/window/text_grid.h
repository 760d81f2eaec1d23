#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/window/text_window.h"

namespace solvance {

/// The in-memory text window: 80 columns by 50 rows of single-byte
/// Windows-1252 cells, blank at start. It holds every rule of the window
/// (regions, clamping, wrapping, scrolling); the terminal and the stream
/// windows keep one and apply each operation to it.
///
/// Its own readLine takes lines from a script, so a test can run a whole
/// session: each line is echoed at the position and ended; once the script
/// runs out, the program ends with status 0.
class TextGrid final : public TextWindow {
 public:
  static constexpr int columnCount = 80;
  static constexpr int rowCount = 50;

  explicit TextGrid(std::vector<std::string> script = {});

  void configure(const WindowSettings& settings) override;
  void clearScreen() override;
  void setTextRegion(TextRegion region) override;
  void setTextPosition(TextPosition position) override;
  TextPosition getTextPosition() const override;
  void writeText(std::string_view text) override;
  void writeLine(std::string_view text) override;
  std::string readLine() override;
  [[noreturn]] void endProgram() override;

  /// Grid row `row` (1 to 50, counted on the whole grid), all 80 cells.
  std::string_view row(int row) const;
  /// Grid rows `first` to `last`, each with its trailing blanks removed, each
  /// followed by a line end: the form in which tests compare whole screens.
  std::string screen(int first, int last) const;
  /// The current region, in grid rows and columns.
  TextRegion region() const { return region_; }
  /// The position in grid rows and columns (not relative to the region).
  TextPosition cursor() const { return cursor_; }
  /// What configure was given (defaults until it is called).
  const WindowSettings& settings() const { return settings_; }
  /// How many scripted lines have not been read yet.
  std::size_t linesLeft() const { return script_.size() - nextLine_; }

 private:
  void lineEnd();
  void scrollRegionUp();
  char& cell(int row, int column) { return cells_[(row - 1) * columnCount + (column - 1)]; }

  std::array<char, columnCount * rowCount> cells_;
  TextRegion region_{1, 1, rowCount, columnCount};
  TextPosition cursor_{1, 1};
  bool pendingWrap_ = false;  ///< the last column was written; the next character wraps first
  WindowSettings settings_;
  std::vector<std::string> script_;
  std::size_t nextLine_ = 0;
};

}  // namespace solvance
