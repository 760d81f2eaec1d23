#include "app/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace solvance {
namespace {

// Holds every standard descriptor that is closed on /dev/null while it
// lives, so that a file opened meanwhile cannot take the number of, say,
// standard output, and receive what is written there.
class ClosedStandardDescriptorsHeld {
 public:
  ClosedStandardDescriptorsHeld() {
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
      if (fcntl(descriptor, F_GETFD) == -1) {
        const int held = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (held >= 0) {
          held_.push_back(held);
        }
      }
    }
  }
  ~ClosedStandardDescriptorsHeld() {
    for (const int descriptor : held_) {
      close(descriptor);
    }
  }
  ClosedStandardDescriptorsHeld(const ClosedStandardDescriptorsHeld&) = delete;
  ClosedStandardDescriptorsHeld& operator=(const ClosedStandardDescriptorsHeld&) = delete;

 private:
  std::vector<int> held_;
};

}  // namespace

StandardStreams inspectStandardStreams() {
  return {isatty(STDIN_FILENO) == 1, isatty(STDOUT_FILENO) == 1};
}

std::string openTranscriptFile(std::ofstream& file, const std::string& path) {
  int cause = 0;
  {
    const ClosedStandardDescriptorsHeld held;
    errno = 0;
    file.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    cause = errno;
  }
  if (file.is_open()) {
    return "";
  }
  return "cannot open the transcript '" + path +
         "': " + (cause != 0 ? std::strerror(cause) : "cannot be opened");
}

}  // namespace solvance
