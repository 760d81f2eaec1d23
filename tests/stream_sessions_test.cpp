// Golden sessions: each folder under tests/sessions holds the `input` typed
// into Solvance on a plain stream and the `expected` transcript, byte for byte.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/dialogue/session.h"
#include "app/stream/stream_window.h"
#include "tests/support/golden_files.h"

namespace solvance {
namespace {

TEST(StreamSessions, TranscriptsMatchTheGoldenFiles) {
  const std::vector<std::filesystem::path> sessions = goldenSessionFolders();
  ASSERT_FALSE(sessions.empty()) << "no sessions under " << goldenSessions();

  for (const std::filesystem::path& session : sessions) {
    SCOPED_TRACE(session.filename().string());
    std::istringstream in(readFile(session / "input"));
    std::ostringstream out;
    int status = -1;
    {
      StreamWindow window(in, out);
      status = runSession(window);
    }
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out.str(), readFile(session / "expected"));
  }
}

}  // namespace
}  // namespace solvance
