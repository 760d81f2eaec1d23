#pragma once

#include <istream>
#include <string>
#include <string_view>

#include "app/window/stream_buffers.h"
#include "app/window/text_window.h"

namespace solvance {

/// The stream window without a transcript, for a session whose record is
/// written another way (JSON Lines): reads lines from `in` exactly as
/// StreamWindow does, as UTF-8 with LF or CR LF, and shows nothing, so the
/// cost of keeping a screen nobody sees is never paid. `in` must outlive it.
class QuietStreamWindow final : public TextWindow {
 public:
  explicit QuietStreamWindow(std::istream& in) : lines_(in) {}

  void configure(const WindowSettings&) override {}
  void clearScreen() override {}
  void setTextRegion(TextRegion) override {}
  void setTextPosition(TextPosition) override {}
  /// Always row 1, column 1: nothing is placed anywhere.
  TextPosition getTextPosition() const override { return {1, 1}; }
  void writeText(std::string_view) override {}
  void writeLine(std::string_view) override {}
  /// The next line as cells; ends the program with status 0 at the end of
  /// input; a failure of the input is thrown (see LineReader).
  std::string readLine() override;
  [[noreturn]] void endProgram() override;
  /// A whole line is already in the input.
  bool lineWaiting() const override { return lines_.lineWaiting(); }

 private:
  LineReader lines_;
  std::string rawLine_;  ///< reused for every line read
};

}  // namespace solvance
