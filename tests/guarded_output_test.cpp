#include "app/window/guarded_output.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/window/stream_buffers.h"
#include "app/window/text_grid.h"
#include "app/window/window_wrapper.h"

namespace solvance {
namespace {

// An output that takes `room` bytes and then fails as `cause` says.
class FailingOutput final : public OutputBuffer {
 public:
  FailingOutput(std::size_t room, int cause) : room_(room), cause_(cause) {}
  const std::string& taken() const { return taken_; }

 protected:
  int writeAll(const char* bytes, std::size_t size) override {
    const std::size_t taken = std::min(size, room_ - taken_.size());
    taken_.append(bytes, taken);
    return taken == size ? 0 : cause_;
  }

 private:
  std::size_t room_;
  int cause_;
  std::string taken_;
};

// A window that keeps what it is told.
class ListeningWindow final : public WindowWrapper {
 public:
  ListeningWindow() : WindowWrapper(std::make_unique<TextGrid>()) {}
  void notify(std::string_view notice) override { notices.emplace_back(notice); }
  std::vector<std::string> notices;
};

TEST(GuardedOutput, GivesTheRecordUpAtTheFirstFailureTellsTheWindowOnceAndWritesNothingMore) {
  FailingOutput buffer(10, EPIPE);
  std::ostream out(&buffer);
  GuardedOutput record(out, "the transcript to standard output");
  ListeningWindow window;
  record.tellTo(&window);
  record.write("12345", true);
  EXPECT_EQ(record.failure(), 0);
  EXPECT_TRUE(window.notices.empty());
  record.write("67890abc", true);
  record.write("def", true);
  EXPECT_EQ(record.failure(), EPIPE);
  EXPECT_EQ(buffer.taken(), "1234567890") << "what came before the failure stays";
  EXPECT_EQ(window.notices, std::vector<std::string>{
                                "Stopped writing the transcript to standard output: Broken pipe."});
  EXPECT_EQ(record.failureMessage(),
            "cannot write the transcript to standard output: Broken pipe; nothing more was "
            "written there, and the session went on");
}

TEST(GuardedOutput, TellsNoWindowOnceToldToStop) {
  FailingOutput buffer(0, ENOSPC);
  std::ostream out(&buffer);
  GuardedOutput record(out, "the transcript 'log'");
  ListeningWindow window;
  record.tellTo(&window);
  record.tellTo(nullptr);
  record.write("x", true);
  EXPECT_EQ(record.failure(), ENOSPC);
  EXPECT_TRUE(window.notices.empty());
}

}  // namespace
}  // namespace solvance
