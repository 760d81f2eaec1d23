#include "app/window/transcript_window.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/dialogue/session.h"
#include "app/stream/stream_window.h"
#include "app/window/text_grid.h"
#include "app/window/windows1252.h"
#include "tests/support/golden_files.h"

namespace solvance {
namespace {

// The lines of a stream session's input, as another window would hand them
// over once typed: without their line ends, as cells.
std::vector<std::string> typedLines(const std::string& input) {
  std::vector<std::string> lines;
  std::istringstream in(input);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    lines.push_back(utf8ToCells(line));
  }
  return lines;
}

// What stream mode writes for `input`.
std::string streamTranscript(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  {
    StreamWindow window(in, out);
    runSession(window);
  }
  return out.str();
}

struct RecordedRun {
  int status = -1;
  std::string record;
  std::string failure;
  std::string innerScreen;
  std::size_t linesLeft = 0;
};

// Runs a session typed as `lines` into an in-memory window that keeps a
// record on `out`.
RecordedRun recordedRun(const std::vector<std::string>& lines, std::ostream& out) {
  auto inner = std::make_unique<TextGrid>(lines);
  const TextGrid& grid = *inner;
  RecordedRun run;
  {
    TranscriptWindow window(std::move(inner), out, "log");
    run.status = runSession(window);
    run.failure = window.failure();
    run.innerScreen = grid.screen(1, TextGrid::rowCount);
    run.linesLeft = grid.linesLeft();
  }
  return run;
}

std::string screenOfPlainGrid(const std::vector<std::string>& lines) {
  TextGrid grid(lines);
  runSession(grid);
  return grid.screen(1, TextGrid::rowCount);
}

TEST(TranscriptWindow, RecordsWhatStreamModeWritesForTheSameLines) {
  for (const std::filesystem::path& session : goldenSessionFolders()) {
    SCOPED_TRACE(session.filename().string());
    const std::string input = readFile(session / "input");
    const std::vector<std::string> lines = typedLines(input);
    std::ostringstream out;
    const RecordedRun run = recordedRun(lines, out);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.failure, "");
    EXPECT_EQ(out.str(), readFile(session / "expected"));
    EXPECT_EQ(out.str(), streamTranscript(input));
    // The window the user sees is untouched by the record.
    EXPECT_EQ(run.innerScreen, screenOfPlainGrid(lines));
  }
}

TEST(TranscriptWindow, RecordsEveryLineTypedWhateverItHolds) {
  // Lines a pipe cannot carry as they are typed here: controls, the degree
  // mark, a cell outside the code page, trailing blanks, an X after a blank.
  const std::vector<std::string> lines = {"\x1b[2J", "3\xBA", "  ", "?", " x", "3", "4", "5", "X"};
  std::string input;
  for (const std::string& line : lines) {
    input += cellsToUtf8(line) + "\n";
  }
  std::ostringstream out;
  const RecordedRun run = recordedRun(lines, out);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(out.str(), streamTranscript(input));
}

// A stream buffer that takes `room` bytes and then refuses every one.
class FillingBuffer final : public std::streambuf {
 public:
  explicit FillingBuffer(std::size_t room) : room_(room) {}
  const std::string& taken() const { return taken_; }

 protected:
  int_type overflow(int_type byte) override {
    if (traits_type::eq_int_type(byte, traits_type::eof()) || taken_.size() >= room_) {
      return traits_type::eof();
    }
    taken_.push_back(traits_type::to_char_type(byte));
    return byte;
  }

 private:
  std::size_t room_;
  std::string taken_;
};

TEST(TranscriptWindow, GivesUpARecordThatCannotBeWrittenAndGoesOn) {
  const std::vector<std::string> lines = {"3", "4", "5", "5", "8", "", "30", "x"};
  for (const std::size_t room : {std::size_t{0}, std::size_t{100}}) {
    SCOPED_TRACE(room);
    FillingBuffer buffer(room);
    std::ostream out(&buffer);
    const RecordedRun run = recordedRun(lines, out);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.failure.rfind("log: cannot write the transcript: ", 0), 0U) << run.failure;
    // Every line was still typed into the window, which shows it all.
    EXPECT_EQ(run.linesLeft, 0U);
    EXPECT_EQ(run.innerScreen, screenOfPlainGrid(lines));
    // What went out before the failure is the transcript's beginning.
    std::string input;
    for (const std::string& line : lines) {
      input += line + "\n";
    }
    EXPECT_EQ(streamTranscript(input).rfind(buffer.taken(), 0), 0U);
  }
}

}  // namespace
}  // namespace solvance
