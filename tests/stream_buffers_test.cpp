/*
 * Tests line reading over a scripted input and block writing over an output that fills up. The
 * input arrives in pieces, so a test can tell what is already in from what would need a wait, and
 * a piece can stand for a failed read or for memory running out. The output counts its writes and
 * keeps the bytes it took, which shows when the buffer passes them on and what is left after a
 * failure.
 */
#include "app/window/stream_buffers.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <istream>
#include <new>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scripted_input.h"

namespace solvance {
namespace {

TEST(LineReader, KnowsALineWaitingOnlyWhenItsLineEndIsAlreadyIn) {
  ScriptedInput buffer({{"3\n4"}, {"\n5\n"}});
  std::istream in(&buffer);
  LineReader lines(in);
  EXPECT_FALSE(lines.lineWaiting()) << "nothing read yet";
  std::string line;
  ASSERT_TRUE(lines.read(line));
  EXPECT_EQ(line, "3");
  EXPECT_FALSE(lines.lineWaiting()) << "\"4\" is in, but not its line end";
  ASSERT_TRUE(lines.read(line));
  EXPECT_EQ(line, "4");
  EXPECT_TRUE(lines.lineWaiting());
  // The second piece completes "4" and brings "5" whole; two waits for two pieces show that asking
  // lineWaiting() does not read.
  EXPECT_EQ(buffer.waits, 2);
  // A string's stream never waits: whatever it holds is in.
  std::istringstream text("3");
  EXPECT_TRUE(LineReader(text).lineWaiting());
}

TEST(LineReader, DropsTheLineEndAndTakesALastLineWithoutOne) {
  ScriptedInput buffer({{"3\r\n4\n\r\n5"}});
  std::istream in(&buffer);
  LineReader reader(in);
  std::vector<std::string> lines;
  for (std::string line; reader.read(line);) {
    lines.push_back(line);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"3", "4", "", "5"}));
}

// Neither a read that fails nor memory that runs out may pass for the end of
// the input, which ends a session with status 0.
TEST(LineReader, ThrowsAFailureOfTheInputRatherThanEndingIt) {
  {
    ScriptedInput buffer({{"3\n"}, {"", EIO}});
    std::istream in(&buffer);
    LineReader lines(in);
    std::string line;
    ASSERT_TRUE(lines.read(line));
    try {
      lines.read(line);
      FAIL() << "a failed read passed for the end of the input";
    } catch (const InputFailure& failure) {
      EXPECT_EQ(failure.code().value(), EIO);
    }
  }
  {
    // With no line end among the 100 characters, the read has to ask for more and meets the
    // failure. By default std::getline turns such an exception into badbit, which is easily taken
    // for the end of the input.
    ScriptedInput buffer({{std::string(100, '7')}, {"", 0, true}});
    std::istream in(&buffer);
    LineReader lines(in);
    std::string line;
    EXPECT_THROW(lines.read(line), std::bad_alloc);
  }
}

// An output that takes `room` bytes in all and then fails with ENOSPC.
class FillingOutput final : public OutputBuffer {
 public:
  explicit FillingOutput(std::size_t room) : room_(room) {}
  std::string taken;
  int writes = 0;

 protected:
  int writeAll(const char* bytes, std::size_t size) override {
    ++writes;
    // `taken` grows by at most this much, so the subtraction cannot wrap below zero.
    const std::size_t room = room_ - taken.size();
    taken.append(bytes, std::min(size, room));
    return size <= room ? 0 : ENOSPC;
  }

 private:
  std::size_t room_;
};

TEST(OutputBuffer, WritesInBlocksAndKeepsWhyTheFirstFailedWriteFailed) {
  FillingOutput buffer(100000);
  std::ostream out(&buffer);
  for (int i = 0; i < 1000; ++i) {
    out << "a line of the transcript\n";
  }
  EXPECT_EQ(buffer.writes, 1) << "25 000 bytes in one 16 KiB block and the start of the next";
  out.flush();
  EXPECT_EQ(buffer.taken.size(), 25000U);
  EXPECT_TRUE(out);
  EXPECT_EQ(writeFailureCause(out, EIO), EIO) << "nothing failed";
  // 75 000 bytes of room are left, so this write fails part of the way.
  out << std::string(100000, 'x') << std::flush;
  EXPECT_FALSE(out);
  EXPECT_EQ(buffer.failure(), ENOSPC);
  EXPECT_EQ(writeFailureCause(out, EIO), ENOSPC);
  EXPECT_EQ(buffer.taken.size(), 100000U) << "what fitted was written";
  std::ostringstream other;
  EXPECT_EQ(writeFailureCause(other, EBADF), EBADF) << "a stream of another kind";
}

}  // namespace
}  // namespace solvance
