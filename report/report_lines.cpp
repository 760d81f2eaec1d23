#include "report/report_lines.h"

#include <cstddef>
#include <string_view>

#include "app/window/program_end.h"
#include "app/window/text_window.h"
#include "report/report_triangle.h"

namespace solvance {
namespace {

// Takes what reportTriangle writes, one text per line; the report sets up no
// screen and reads no input, so nothing else is ever called.
class LineCatcher final : public TextWindow {
 public:
  explicit LineCatcher(std::array<std::string, 7>& lines) : lines_(lines) {}

  void configure(const WindowSettings&) override {}
  void clearScreen() override {}
  void setTextRegion(TextRegion) override {}
  void setTextPosition(TextPosition) override {}
  TextPosition getTextPosition() const override { return {1, 1}; }
  void writeText(std::string_view text) override { take(text); }
  void writeLine(std::string_view text) override { take(text); }
  std::string readLine() override { return {}; }
  [[noreturn]] void endProgram() override { throw ProgramEnd{0}; }

 private:
  void take(std::string_view text) {
    if (next_ < lines_.size()) {
      std::string& line = lines_[next_++];
      line.assign(text.substr(0, text.find_last_not_of(' ') + 1));  // npos + 1 is 0
    }
  }

  std::array<std::string, 7>& lines_;
  std::size_t next_ = 0;
};

}  // namespace

void reportLines(const SolverState& state, std::array<std::string, 7>& lines) {
  LineCatcher catcher(lines);
  reportTriangle(state, catcher);
}

}  // namespace solvance
