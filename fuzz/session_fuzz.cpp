// Any bytes, split into lines, as the keyboard script of a whole session, run
// three times: on the in-memory window, wrapped in a decorator that checks the
// window's invariants after every operation; on the plain-stream window,
// whose transcript must keep the stream rules; and with --json, where every
// output line must be one well-formed JSON object and every line read must
// stand in one of them. All must end with status 0. The same lines, up to
// six, are also given as the values of a one-shot call: accepted or refused,
// never a crash, and JSON when accepted. And once more as the program runs
// it, with an output that fails after a number of bytes the input picks
// (standard output, with or without --json, or a transcript file beside it;
// a full disk or a reader gone): what was written before the failure begins
// the full output, and the status and the message say what happened.

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogue/session.h"
#include "app/program.h"
#include "app/stream/json_lines_window.h"
#include "app/stream/one_shot.h"
#include "app/stream/quiet_stream_window.h"
#include "app/stream/stream_window.h"
#include "app/window/stream_buffers.h"
#include "app/window/text_grid.h"
#include "app/window/windows1252.h"
#include "app/window_factory.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/json_check.h"
#include "tests/support/failing_output.h"
#include "tests/support/stream_rules.h"

namespace solvance::fuzz {
namespace {

// A pass writes a few dozen times between two reads; far more than that
// without a read means a loop that nothing typed can end.
constexpr int operationsWithoutReadLimit = 1000;

// Reading all 4000 cells after every line would cost more than the session;
// every 16th line and the end of the session are checked instead.
constexpr std::size_t linesBetweenCellChecks = 16;

// Forwards every operation to a TextGrid and checks, after each one, that the
// position lies inside the current region and the region inside the grid.
class CheckedWindow final : public TextWindow {
 public:
  explicit CheckedWindow(std::vector<std::string> script) : grid_(std::move(script)) {}

  void configure(const WindowSettings& settings) override {
    grid_.configure(settings);
    checkAfterOperation();
  }
  void clearScreen() override {
    grid_.clearScreen();
    checkAfterOperation();
  }
  void setTextRegion(TextRegion region) override {
    grid_.setTextRegion(region);
    checkAfterOperation();
  }
  void setTextPosition(TextPosition position) override {
    grid_.setTextPosition(position);
    checkAfterOperation();
  }
  TextPosition getTextPosition() const override { return grid_.getTextPosition(); }
  void writeText(std::string_view text) override {
    grid_.writeText(text);
    checkAfterOperation();
  }
  void writeLine(std::string_view text) override {
    grid_.writeLine(text);
    checkAfterOperation();
  }
  std::string readLine() override {
    operationsWithoutRead_ = 0;
    if (grid_.linesLeft() == 0) {
      checkCells();  // the session ends in the read below
    }
    std::string line = grid_.readLine();
    for (const char c : line) {
      typed_.set(static_cast<unsigned char>(c));
    }
    checkAfterOperation();
    if (++linesRead_ % linesBetweenCellChecks == 0) {
      checkCells();
    }
    return line;
  }
  [[noreturn]] void endProgram() override {
    checkCells();
    grid_.endProgram();
  }

  void checkCells() const {
    for (int row = 1; row <= TextGrid::rowCount; ++row) {
      const std::string_view cells = grid_.row(row);
      check(cells.size() == TextGrid::columnCount, "every row has 80 cells");
      for (const char cell : cells) {
        // The program's own texts are printable; a control cell can only
        // have been typed, and is then shown as '?'.
        check(!isControlCell(cell) || typed_.test(static_cast<unsigned char>(cell)),
              "a control cell on the grid was typed");
      }
    }
  }

 private:
  void checkAfterOperation() {
    check(++operationsWithoutRead_ <= operationsWithoutReadLimit, "every pass reads");
    const TextRegion region = grid_.region();
    check(1 <= region.top && region.top <= region.bottom && region.bottom <= TextGrid::rowCount,
          "the region's rows lie inside the grid");
    check(1 <= region.left && region.left <= region.right && region.right <= TextGrid::columnCount,
          "the region's columns lie inside the grid");
    const TextPosition cursor = grid_.cursor();
    check(region.top <= cursor.row && cursor.row <= region.bottom,
          "the row lies inside the region");
    check(region.left <= cursor.column && cursor.column <= region.right,
          "the column lies inside the region");
    const TextPosition position = grid_.getTextPosition();
    check(position.row == cursor.row - region.top + 1 &&
              position.column == cursor.column - region.left + 1,
          "the position is relative to the region");
  }

  TextGrid grid_;
  int operationsWithoutRead_ = 0;
  std::size_t linesRead_ = 0;
  std::bitset<256> typed_;
};

std::vector<std::string> splitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    lines.emplace_back(bytes.substr(0, end));
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  }
  return lines;
}

// How many lines a session reads of `bytes`: up to and including the first
// that begins with X, which ends it, or all of them.
std::size_t linesRead(const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].empty() && (lines[i].front() == 'X' || lines[i].front() == 'x')) {
      return i + 1;
    }
  }
  return lines.size();
}

// Each line one JSON object; returns how many typed lines they hold. A key
// "prompt" goes with every line typed, and cannot stand inside a string,
// where every quote is escaped.
std::size_t checkJsonLines(std::string_view json) {
  std::size_t prompts = 0;
  while (!json.empty()) {
    const std::size_t end = json.find('\n');
    check(end != std::string_view::npos, "every JSON line ends with a line end");
    const std::string_view line = json.substr(0, end);
    check(line.starts_with('{') && JsonReader(line).wellFormed(), "each line is a JSON object");
    for (std::size_t at = line.find("\"prompt\":"); at != std::string_view::npos;
         at = line.find("\"prompt\":", at + 1)) {
      ++prompts;
    }
    json.remove_prefix(end + 1);
  }
  return prompts;
}

// The JSON Lines of the session, checked.
std::string checkJsonSession(std::string_view bytes, const std::vector<std::string>& lines) {
  std::istringstream in{std::string(bytes)};
  std::ostringstream out;
  {
    JsonLinesWindow window(std::make_unique<QuietStreamWindow>(in), out);
    check(runSession(window) == 0, "the JSON session ends with status 0");
  }
  check(checkJsonLines(out.str()) == linesRead(lines), "every line read stands in the JSON");
  return out.str();
}

// The session as the program runs it, one of its outputs failing after the
// number of bytes `seed` picks: standard output in stream mode, with or
// without --json, or a transcript file beside it.
void checkFailingOutput(std::string_view bytes, const std::string& transcript,
                        const std::string& json, std::size_t seed) {
  enum Failing { transcriptOnOutput, jsonOnOutput, transcriptFile };
  const auto failing = static_cast<Failing>(seed % 3);
  const std::string& full = failing == jsonOnOutput ? json : transcript;
  const std::size_t room = (seed / 3) % (full.size() + 1);
  const int cause = (seed / 7) % 2 == 0 ? ENOSPC : EPIPE;
  FailingOutput standardOutput(failing == transcriptFile ? full.size() : room, cause);
  FailingOutput file(room, cause);
  std::istringstream in{std::string(bytes)};
  std::ostream out(&standardOutput);
  std::ostream fileOut(&file);
  WindowRequest request;
  request.json = failing == jsonOnOutput;
  if (failing == transcriptFile) {
    request.transcript = &fileOut;
    request.transcriptPath = "log";
  }
  std::ostringstream err;
  const int status =
      runRecordedSession([&] { return makeWindow(in, out, request); }, "solvance", err);
  const FailingOutput& failed = failing == transcriptFile ? file : standardOutput;
  check(full.starts_with(failed.taken()), "what was written before the failure begins the output");
  if (room == full.size()) {
    check(failed.taken() == full, "an output with room for everything gets everything");
    check(status == 0 && err.str().empty(), "a session whose outputs hold ends with status 0");
    return;
  }
  check(failed.taken().size() == room, "everything before the failure was written");
  if (failing == transcriptFile) {
    check(standardOutput.taken() == full, "standard output gets all that the transcript lost");
    check(status == 1 && err.str().starts_with("solvance: cannot write the transcript 'log': "),
          "a transcript given up ends the session with status 1 and says so");
  } else if (cause == EPIPE) {
    check(status == 141 && err.str().empty(), "a reader gone ends a filter quietly");
  } else {
    check(status == 1 && err.str().starts_with("solvance: cannot write the ") &&
              err.str().ends_with(": No space left on device; the session ends\n"),
          "output that cannot be written ends the session with status 1 and says so");
  }
}

void checkOneShot(const std::vector<std::string>& lines) {
  std::vector<std::string> arguments(
      lines.begin(),
      lines.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(lines.size(), 6)));
  GivenValues values;
  if (!readGivenValues(arguments, values).empty()) {
    return;
  }
  const OneShotResult plain = solveOnce(values);
  const OneShotResult json = solveOnce(values, {.json = true});
  check(plain.status == json.status, "plain and JSON one-shot calls end alike");
  check(plain.status >= 0 && plain.status <= 2, "a one-shot status is 0, 1 or 2");
  check(plain.error.empty() == (plain.status != 2), "status 2 comes with an error");
  if (json.status != 2) {
    check(checkJsonLines(json.output) > 0, "a one-shot pass is one JSON object with its lines");
  }
}

}  // namespace
}  // namespace solvance::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace solvance;
  using namespace solvance::fuzz;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  CheckedWindow window(splitLines(bytes));
  check(runSession(window) == 0, "the in-memory session ends with status 0");

  std::istringstream in{std::string(bytes)};
  std::ostringstream out;
  int status = -1;
  {
    StreamWindow stream(in, out);
    status = runSession(stream);
  }
  check(status == 0, "the stream session ends with status 0");
  if (const std::string broken = streamRuleBroken(out.str()); !broken.empty()) {
    fail(("the transcript keeps the stream rules: " + broken).c_str());
  }
  const std::vector<std::string> lines = splitLines(bytes);
  const std::string json = checkJsonSession(bytes, lines);
  checkOneShot(lines);
  checkFailingOutput(bytes, out.str(), json, std::hash<std::string_view>{}(bytes));
  return 0;
}
