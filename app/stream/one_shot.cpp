#include "app/stream/one_shot.h"

#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/core/step_texts.h"
#include "app/dialogue/session.h"
#include "app/stream/json_lines_window.h"
#include "app/stream/stream_window.h"
#include "app/window/pass_record.h"
#include "app/window/program_end.h"
#include "app/window/windows1252.h"

namespace solvance {
namespace {

// Feeds the dialogue the one-shot lines, one per prompt, and shows the
// transcript from the moment the outcome is put on the screen (its first
// clearing) until the dialogue says the pass has ended. The transcript's
// lines are thus exactly the stream window's for that pass.
class OneShotWindow final : public TextWindow {
 public:
  OneShotWindow(const GivenValues& values, StreamWindow* shown) : values_(values), shown_(shown) {}

  void configure(const WindowSettings& settings) override {
    // Not sent through forward(), which would drop settings made before the first clearing.
    if (shown_ != nullptr) {
      shown_->configure(settings);
    }
  }
  void clearScreen() override {
    // Once the pass has ended, a further clearing cannot start the showing again.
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
    // Elements not given are read as empty lines, so read_ counts prompts answered, not values
    // given.
    if (passEnded_ || read_ == values_.lines.size()) {
      throw ProgramEnd{0};
    }
    return utf8ToCells(values_.lines[read_++]);
  }
  [[noreturn]] void endProgram() override { throw ProgramEnd{0}; }

  void passEnded(const PassRecord& pass) override {
    outcome_ = pass.outcome;
    given_ = pass.given;
    end(pass.triangles.empty() ? 1 : 0);
  }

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

  const GivenValues& values_;
  StreamWindow* shown_;
  std::size_t read_ = 0;
  bool showing_ = false;
  bool passEnded_ = false;
  int status_ = 1;
  PassOutcome outcome_ = PassOutcome::noSide;
  ElementValues given_{};
};

}  // namespace

OneShotResult solveOnce(const GivenValues& values, const OneShotForm& form) {
  const bool json = form.json;
  OneShotResult result;
  // A value the dialogue never asked for, because three were known before it,
  // would be silently dropped. Without a side the dialogue asks for no angle
  // and says so, as it does here.
  if (std::string problem = givesASide(values) ? unaskedValueProblem(values) : "";
      !problem.empty()) {
    result.status = 2;
    result.error = std::move(problem);
    return result;
  }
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
    session = std::make_unique<JsonLinesWindow>(std::move(session), out, form.inchFraction);
  }
  runSession(*session);
  transcript.reset();  // ends the open area line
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
