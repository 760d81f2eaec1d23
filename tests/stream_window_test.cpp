/*
 * Drives a stream-backed text window with short lists of operations, or whole sessions, and checks
 * the transcript written, the lines the reads return and the text position, which is compared with
 * that of an in-memory grid. Input buffers that note the transcript whenever the window asks for
 * more characters show what a reader at the other end of a pipe has seen by then. An exhausted
 * input leaves a read as ProgramEnd, and a failing output leaves it as a system error.
 */
#include "app/stream/stream_window.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/dialogue/session.h"
#include "app/window/program_end.h"
#include "app/window/text_grid.h"
#include "tests/support/printers.h"
#include "tests/support/scripted_input.h"

namespace solvance {
namespace {

// One window operation, written as the tables below read.
struct Op {
  enum class Kind { text, line, read, position, region, clear, configure };
  Kind kind;
  std::string text;
  TextPosition at{};
};
Op text(std::string t) { return {Op::Kind::text, std::move(t)}; }
Op line(std::string t) { return {Op::Kind::line, std::move(t)}; }
Op read() { return {Op::Kind::read, {}}; }
Op at(int row, int column) { return {Op::Kind::position, {}, {row, column}}; }
Op region() { return {Op::Kind::region, {}}; }
Op clear() { return {Op::Kind::clear, {}}; }
Op configure() { return {Op::Kind::configure, {}}; }

// Applies the operations and returns what each read gave; an exhausted input
// ends the run as it ends the program.
std::vector<std::string> runOps(TextWindow& window, const std::vector<Op>& ops) {
  std::vector<std::string> lines;
  // The try stands around the whole loop: once a read meets the end of the input, the operations
  // behind it are skipped and the lines read so far are kept, with "<end>" after them.
  try {
    for (const Op& op : ops) {
      switch (op.kind) {
        case Op::Kind::text: window.writeText(op.text); break;
        case Op::Kind::line: window.writeLine(op.text); break;
        case Op::Kind::read: lines.push_back(window.readLine()); break;
        case Op::Kind::position: window.setTextPosition(op.at); break;
        case Op::Kind::region: window.setTextRegion({4, 1, 20, 80}); break;
        case Op::Kind::clear: window.clearScreen(); break;
        case Op::Kind::configure: window.configure({}); break;
      }
    }
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.status, 0);
    lines.push_back("<end>");
  }
  return lines;
}

struct TranscriptCase {
  const char* name;
  std::string input;
  std::vector<Op> ops;
  std::string transcript;
  std::vector<std::string> lines;  // what the reads returned
};

TEST(StreamWindow, WritesOneTranscriptLinePerLineEnd) {
  // What a read returns and what the transcript shows may differ: "1\r\r\n" loses one CR as part
  // of its line end, is returned as "1\r" and echoed as "1?". Input and transcript are UTF-8,
  // while the window's own strings hold one byte a character, such as \xBA for the degree mark.
  const TranscriptCase cases[] = {
      {"text then line", "", {text("ab"), line("cd")}, "abcd\n", {}},
      {"empty line", "", {line(""), line("")}, "\n\n", {}},
      {"trailing blanks dropped", "", {line("ab   "), line("   ")}, "ab\n\n", {}},
      {"degree mark as UTF-8", "", {line("36\xBA")}, "36\xC2\xBA\n", {}},
      {"position ends a shown line",
       "",
       {text("ab"), at(1, 1), text("cd"), line("")},
       "ab\ncd\n",
       {}},
      {"blank line is dropped", "", {text("   "), at(1, 1), line("x")}, "x\n", {}},
      {"clear and region end a shown line",
       "",
       {text("a"), clear(), text("b"), region(), text("c"), clear()},
       "a\nb\nc\n",
       {}},
      {"configure writes nothing", "", {text("a"), configure(), line("b")}, "ab\n", {}},
      {"unended line shows at the end", "", {text("ab  ")}, "ab\n", {}},
      {"read echoes and ends the line", "12\n", {text("P = "), read()}, "P = 12\n", {"12"}},
      {"echoed trailing blanks dropped", "12   \n", {text("P = "), read()}, "P = 12\n", {"12   "}},
      {"empty answer", "\n", {text("P = "), read()}, "P =\n", {""}},
      {"CR LF", "1\r\n2\r\n", {read(), read()}, "1\n2\n", {"1", "2"}},
      {"only one CR removed", "1\r\r\n", {read()}, "1?\n", {"1\r"}},
      {"last line without line end", "7", {read(), read()}, "7\n", {"7", "<end>"}},
      {"end of input ends a shown line",
       "",
       {text("P = "), read(), line("never")},
       "P =\n",
       {"<end>"}},
      {"end of input drops a blank line", "", {text("   "), read()}, "", {"<end>"}},
      {"UTF-8 read as cells", "30\xC2\xBA\n", {read()}, "30\xC2\xBA\n", {"30\xBA"}},
      {"controls echoed as ?", "a\x1b[2Jb\x07\n", {read()}, "a?[2Jb?\n", {"a\x1b[2Jb\x07"}},
      {"outside the code page",
       "\xE2\x86\x92"
       "5\n",
       {read()},
       "?5\n",
       {"?5"}},
  };
  for (const TranscriptCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.input);
    std::ostringstream out;
    std::vector<std::string> lines;
    {
      // The window has to be gone before the transcript is compared: a line still open, as in
      // "unended line shows at the end", gets its line end when the window is destroyed.
      StreamWindow window(in, out);
      lines = runOps(window, c.ops);
    }
    EXPECT_EQ(out.str(), c.transcript);
    EXPECT_EQ(lines, c.lines);
  }
}

TEST(StreamWindow, PositionsFollowTheGrid) {
  // The list goes for the edges: 85 characters run five past the 80 columns, text from column 70
  // runs over the right edge after a region is set, and (99, 99) and (0, 0) lie outside the
  // window.
  const std::vector<Op> ops = {
      at(19, 1),
      line(""),
      text("  Side AB (feet, inches) = "),
      read(),
      text(std::string(85, '#')),
      line("wraps"),
      region(),
      at(17, 70),
      line("scrolls the region"),
      text("abc"),
      at(99, 99),
      text("edge"),
      clear(),
      text("x"),
      read(),
      at(0, 0),
  };
  std::istringstream in("3\n" + std::string(100, '4') + "\n");
  std::ostringstream out;
  StreamWindow window(in, out);
  TextGrid grid({"3", std::string(100, '4')});
  for (std::size_t i = 0; i < ops.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "operation " << i);
    // One operation at a time, so that the trace names the first step where the two positions
    // part.
    runOps(window, {ops[i]});
    runOps(grid, {ops[i]});
    EXPECT_EQ(window.getTextPosition(), grid.getTextPosition());
  }
}

// An input that records what the transcript held whenever it had to wait
// for more characters, as a program on the other end of a pipe would see it.
class WatchingInput : public std::streambuf {
 public:
  WatchingInput(std::string text, const std::ostringstream& out)
      : text_(std::move(text)), out_(out) {}
  std::vector<std::string> seen;

 protected:
  // Called once the characters handed out are used up. The snapshot is taken before the check for
  // the end, so the wait that finds no more input is recorded as well.
  int_type underflow() override {
    seen.push_back(out_.str());
    if (next_ == text_.size()) {
      return traits_type::eof();
    }
    // One line at a time, so every read waits again.
    const std::size_t end = text_.find('\n', next_) + 1;
    // The text must end with a line end, or the search above finds nothing and `end` wraps to 0.
    // The pointers go into `text_`, which stays unchanged after construction.
    setg(text_.data() + next_, text_.data() + next_, text_.data() + end);
    next_ = end;
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string text_;
  std::size_t next_ = 0;
  const std::ostringstream& out_;
};

TEST(StreamWindow, ShowsThePromptBeforeWaitingForInput) {
  std::ostringstream out;
  WatchingInput input("3\n\n", out);
  std::istream in(&input);
  StreamWindow window(in, out);
  window.writeLine("");
  window.writeText("  Side AB (feet, inches) = ");
  window.readLine();
  window.writeText("  Side AC (feet, inches) = ");
  window.readLine();
  window.writeText("  Side BC (feet, inches) = ");
  EXPECT_THROW(window.readLine(), ProgramEnd);
  // The prompt's trailing blank waits until something follows it.
  EXPECT_EQ(input.seen, (std::vector<std::string>{
                            "\n  Side AB (feet, inches) =",
                            "\n  Side AB (feet, inches) = 3\n  Side AC (feet, inches) =",
                            "\n  Side AB (feet, inches) = 3\n  Side AC (feet, inches) =\n"
                            "  Side BC (feet, inches) =",
                        }));
  // Nothing is typed after the last prompt, yet its line is ended: the end of the input did that,
  // while the window is still alive.
  EXPECT_EQ(
      out.str(),
      "\n  Side AB (feet, inches) = 3\n  Side AC (feet, inches) =\n  Side BC (feet, inches) =\n");
}

// Part of the next line in is no line to read: the report and the next
// prompt are out before the window waits for the rest of it.
TEST(StreamWindow, WritesEverythingUpToThePromptBeforeWaitingForTheRestOfALine) {
  // The waits fall before each piece. By the second one three sides have been read and "6" without
  // its line end is all that is left in, so the report and the next prompt must be out.
  ScriptedInput input({{"3\n4\n5\n6"}, {"\n"}, {"x\n"}});
  std::istream in(&input);
  std::ostringstream out;
  std::vector<std::string> shownAtWaits;
  input.onWait = [&] { shownAtWaits.push_back(out.str()); };
  {
    StreamWindow window(in, out);
    EXPECT_EQ(runSession(window), 0);
  }
  // What stream mode writes for the pass, up to the next prompt, whose
  // trailing blank waits for what follows it.
  std::string firstPass;
  {
    std::istringstream typed("3\n4\n5\n");
    std::ostringstream written;
    StreamWindow window(typed, written);
    runSession(window);
    firstPass = written.str();
  }
  // This session ended at the prompt, which put a line end after it; a window that is still
  // waiting has not written one.
  firstPass.pop_back();
  ASSERT_EQ(shownAtWaits.size(), 3U);
  EXPECT_EQ(shownAtWaits[1], firstPass);
  EXPECT_TRUE(
      shownAtWaits[2].ends_with("  Side AB (feet, inches) = 6\n  Side AC (feet, inches) ="));
}

// On a terminal that cannot be driven (TERM dumb), the terminal echoes what
// is typed: the window shows the prompt with its blank and no second echo.
TEST(StreamWindow, LeavesTheEchoToATerminalThatEchoesItself) {
  std::ostringstream out;
  WatchingInput input("3\nabc\n", out);
  std::istream in(&input);
  StreamWindow window(in, out, StreamWindow::InputEcho::byTerminal);
  window.writeText("  Side AB (feet, inches) = ");
  EXPECT_EQ(window.readLine(), "3");
  EXPECT_EQ(window.getTextPosition(), (TextPosition{2, 1}));
  window.writeText("  Side AC (feet, inches) = ");
  EXPECT_EQ(window.readLine(), "abc");
  // After the read the window stands at the start of an empty line, as the terminal's own echo
  // left it, so moving away writes no line end.
  window.setTextPosition({1, 1});
  window.writeLine(" Format");
  window.writeText(" Re-enter");
  EXPECT_THROW(window.readLine(), ProgramEnd);
  // Nothing here plays the terminal's echo, so the prompts run together on one line.
  EXPECT_EQ(input.seen,
            (std::vector<std::string>{
                "  Side AB (feet, inches) = ",
                "  Side AB (feet, inches) =   Side AC (feet, inches) = ",
                "  Side AB (feet, inches) =   Side AC (feet, inches) =  Format\n Re-enter",
            }));
  EXPECT_EQ(out.str(), input.seen.back() + "\n");
}

// An output that refuses every byte, as a full disk does.
class FullOutput : public std::streambuf {
 protected:
  // With no put area, a character written comes straight here. The buffer has nowhere else to
  // leave the cause, so errno carries it, and eof makes the stream fail.
  int_type overflow(int_type) override {
    errno = ENOSPC;
    return traits_type::eof();
  }
};

TEST(StreamWindow, ReportsATranscriptThatCannotBeWritten) {
  FullOutput full;
  std::ostream out(&full);
  std::istringstream in("");
  StreamWindow window(in, out);
  window.writeText("  Side AB (feet, inches) = ");
  try {
    // The input is empty as well, so this read could end as an ordinary ProgramEnd with status 0;
    // the write failure has to win.
    window.readLine();
    FAIL() << "the end of a lost transcript must not pass for a success";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::no_space_on_device);
    EXPECT_STREQ(error.what(),
                 "cannot write the transcript to standard output: No space left on device");
  }
}

TEST(StreamWindow, ReadsVeryLongLinesWhole) {
  const std::string longLine(100000, '7');
  std::istringstream in(longLine + "\n1\n");
  std::ostringstream out;
  {
    StreamWindow window(in, out);
    window.writeText("P = ");
    EXPECT_EQ(window.readLine(), longLine);
    EXPECT_EQ(window.readLine(), "1");
    // the echo wrapped 1250 rows, scrolling the window to its last row
    EXPECT_EQ(window.getTextPosition(), (TextPosition{50, 1}));
  }
  // Wrapping counts for the position alone: the transcript holds the long line unbroken.
  EXPECT_EQ(out.str(), "P = " + longLine + "\n1\n");
}

}  // namespace
}  // namespace solvance
