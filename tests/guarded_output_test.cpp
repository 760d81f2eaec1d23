/*
 * Checks how a guarded output behaves when its stream fails partway. FailingOutput takes a set
 * number of characters and then fails with a chosen errno, while a listening window collects the
 * notices sent to it. The tests follow the failure from the stream to the stored errno, the
 * message and the window, if one is still attached.
 */
#include "app/window/guarded_output.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/window/text_grid.h"
#include "app/window/window_wrapper.h"
#include "tests/support/failing_output.h"

namespace solvance {
namespace {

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
  // Five characters of room are left after the first write, so 67890 still goes in and abc meets
  // the failure. The write after it must add neither text nor a second notice.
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
  // A null pointer detaches the window. The buffer has no room at all, so the next write fails at
  // once; the errno is still kept, but no notice goes out.
  record.tellTo(nullptr);
  record.write("x", true);
  EXPECT_EQ(record.failure(), ENOSPC);
  EXPECT_TRUE(window.notices.empty());
}

}  // namespace
}  // namespace solvance
