#pragma once

// Golden files in the source tree: each folder under tests/sessions/ holds
// the `input` of a session on a plain stream and its `expected` transcript.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace solvance {

/// The folder of the golden sessions, tests/sessions/ in the source tree.
std::filesystem::path goldenSessions();

/// Every golden session's folder, in name order.
std::vector<std::filesystem::path> goldenSessionFolders();

/// The expected transcript of the golden session `name`.
std::string goldenTranscript(std::string_view name);

/// A file's bytes; throws std::runtime_error when it cannot be read.
std::string readFile(const std::filesystem::path& path);

}  // namespace solvance
