#include "app/stream/one_shot.h"

#include <cctype>
#include <optional>
#include <sstream>
#include <string_view>

#include "app/core/step_texts.h"
#include "app/dialogue/session.h"
#include "app/dialogue/value_entry.h"
#include "app/stream/json_lines_window.h"
#include "app/stream/stream_window.h"
#include "app/window/pass_record.h"
#include "app/window/program_end.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

constexpr std::array<std::string_view, 6> elementNames = {"AB", "AC", "BC", "ACB", "ABC", "BAC"};

std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return result;
}

// Feeds the dialogue the one-shot lines, one per prompt, and shows the
// transcript from the moment the outcome is put on the screen (its first
// clearing) until the dialogue says the pass has ended. The transcript's
// lines are thus exactly the stream window's for that pass.
class OneShotWindow final : public TextWindow {
 public:
  OneShotWindow(const OneShotValues& values, StreamWindow* shown)
      : values_(values), shown_(shown) {}

  void configure(const WindowSettings& settings) override {
    if (shown_ != nullptr) {
      shown_->configure(settings);
    }
  }
  void clearScreen() override {
    showing_ = showing_ || !passEnded_;
    forward([](TextWindow& w) { w.clearScreen(); });
  }
  void setTextRegion(TextRegion region) override {
    forward([region](TextWindow& w) { w.setTextRegion(region); });
  }
  void setTextPosition(TextPosition position) override {
    forward([position](TextWindow& w) { w.setTextPosition(position); });
  }
  TextPosition getTextPosition() const override { return {1, 1}; }
  void writeText(std::string_view text) override {
    forward([text](TextWindow& w) { w.writeText(text); });
  }
  void writeLine(std::string_view text) override {
    forward([text](TextWindow& w) { w.writeLine(text); });
  }
  std::string readLine() override {
    if (passEnded_ || read_ == values_.lines.size()) {
      throw ProgramEnd{0};
    }
    return utf8ToCells(values_.lines[read_++]);
  }
  [[noreturn]] void endProgram() override { throw ProgramEnd{0}; }

  void passEnded(const PassRecord& pass) override {
    given_ = pass.given;
    end(pass.triangles.empty() ? 1 : 0);
  }

  std::size_t linesRead() const { return read_; }
  /// The values the pass was given, once it has ended.
  const ElementValues& given() const { return given_; }
  int status() const { return status_; }

 private:
  template <typename Operation>
  void forward(const Operation& operation) {
    if (showing_ && shown_ != nullptr) {
      operation(*shown_);
    }
  }
  void end(int status) {
    passEnded_ = true;
    showing_ = false;
    status_ = status;
  }

  const OneShotValues& values_;
  StreamWindow* shown_;
  std::size_t read_ = 0;
  bool showing_ = false;
  bool passEnded_ = false;
  int status_ = 1;
  ElementValues given_{};
};

}  // namespace

std::string readOneShotValues(const std::vector<std::string>& arguments, OneShotValues& values) {
  values = {};
  std::array<bool, 6> seen{};
  for (const std::string& argument : arguments) {
    const std::size_t equals = argument.find('=');
    const std::string name = upper(std::string_view(argument).substr(0, equals));
    std::size_t index = 0;
    while (index < elementNames.size() && elementNames[index] != name) {
      ++index;
    }
    if (equals == std::string::npos || index == elementNames.size()) {
      return "unknown element in '" + argument + "': the elements are AB, AC, BC, ACB, ABC and BAC";
    }
    if (seen[index]) {
      return "'" + argument + "' gives " + name + " a second time";
    }
    seen[index] = true;
    const std::string line = argument.substr(equals + 1);
    const bool endsProgram = !line.empty() && (line.front() == 'X' || line.front() == 'x');
    if (endsProgram || !decodeEntryLine(utf8ToCells(line))) {
      return "'" + argument + "' is no value: write feet,inches or degrees,minutes, such as 12,6";
    }
    values.lines[index] = line;
    values.arguments[index] = argument;
  }
  return "";
}

OneShotResult solveOnce(const OneShotValues& values, const OneShotForm& form) {
  const bool json = form.json;
  OneShotResult result;
  std::ostringstream out;
  std::istringstream noInput;
  std::optional<StreamWindow> transcript;
  if (!json) {
    transcript.emplace(noInput, out);
  }
  auto fed = std::make_unique<OneShotWindow>(values, transcript ? &*transcript : nullptr);
  const OneShotWindow& window = *fed;
  std::unique_ptr<TextWindow> session = std::move(fed);
  if (json) {
    session =
        std::make_unique<JsonLinesWindow>(std::move(session), out, nullptr, form.inchFraction);
  }
  runSession(*session);
  transcript.reset();  // ends the open area line
  // A value the dialogue never asked for would be silently dropped.
  for (std::size_t i = window.linesRead(); i < values.lines.size(); ++i) {
    if (!values.lines[i].empty()) {
      result.status = 2;
      result.error = "'" + values.arguments[i] +
                     "' is not needed: the dialogue stops asking once three values are known";
      return result;
    }
  }
  result.status = window.status();
  const ElementValues given = window.given();
  session.reset();  // writes out what the JSON Lines still hold; `window` goes with it
  if (form.steps && !json) {
    // The JSON Lines hold the steps already.
    out << '\n';
    for (const std::string& line : workingLines(solutionSteps(given))) {
      out << cellsToUtf8(line) << '\n';
    }
  }
  result.output = out.str();
  return result;
}

}  // namespace solvance
