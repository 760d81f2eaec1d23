// Golden sessions: each folder under tests/sessions holds the `input` typed
// into Solvance on a plain stream and the `expected` transcript, byte for byte.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/dialogue/session.h"
#include "app/stream/stream_window.h"
#include "tests/support/golden_files.h"

namespace solvance {
namespace {

TEST(StreamSessions, TranscriptsMatchTheGoldenFiles) {
  const std::filesystem::path root = goldenSessions();
  std::vector<std::filesystem::path> sessions;
  for (const auto& entry : std::filesystem::directory_iterator(root)) {
    if (entry.is_directory()) {
      sessions.push_back(entry.path());
    }
  }
  std::sort(sessions.begin(), sessions.end());
  ASSERT_FALSE(sessions.empty()) << "no sessions under " << root;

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
