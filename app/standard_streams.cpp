#include "app/standard_streams.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <vector>

#include "app/window/message_text.h"
#include "app/window/program_end.h"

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

// The end signal that came, which its handler only records; it calls
// nothing that is not async-signal-safe.
volatile std::sig_atomic_t pendingEndSignal = 0;

// Ends the program of `signalNumber` as it would have ended without a handler.
void endNowOf(int signalNumber) {
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
}

#if !defined(__EMSCRIPTEN__)
constexpr std::array endSignals = {SIGINT, SIGTERM, SIGHUP};
constexpr int signalStatusBase = 128;

// Recorded, the signal ends the session at the program's next wait for input
// (a block of lines later at most), with everything finished written out; it
// cuts that wait short, and a write blocked on a reader that takes nothing
// (see DescriptorOutput).
extern "C" void recordStreamEndSignal(int signalNumber) { pendingEndSignal = signalNumber; }

// The end signals' handlers while stream mode reads standard input, with the
// ones found put back at the end. A signal ignored from the start (nohup)
// stays ignored.
class EndSignalHandlers {
 public:
  EndSignalHandlers() = default;
  ~EndSignalHandlers() {
    if (installed_) {
      for (std::size_t i = 0; i < endSignals.size(); ++i) {
        sigaction(endSignals[i], &before_[i], nullptr);
      }
    }
  }
  EndSignalHandlers(const EndSignalHandlers&) = delete;
  EndSignalHandlers& operator=(const EndSignalHandlers&) = delete;

  void install() {
    if (installed_) {
      return;
    }
    installed_ = true;
    for (std::size_t i = 0; i < endSignals.size(); ++i) {
      sigaction(endSignals[i], nullptr, &before_[i]);
      if (before_[i].sa_handler != SIG_IGN) {
        struct sigaction action {};
        action.sa_handler = recordStreamEndSignal;
        sigemptyset(&action.sa_mask);
        // No SA_RESTART: a signal cuts a blocked write short.
        action.sa_flags = 0;
        sigaction(endSignals[i], &action, nullptr);
      }
    }
  }

 private:
  bool installed_ = false;
  std::array<struct sigaction, endSignals.size()> before_{};
};

// Ends the session when an end signal came since the last look.
void endIfSignalled() {
  if (const int signalNumber = pendingEndSignal; signalNumber != 0) {
    pendingEndSignal = 0;
    throw ProgramEnd{signalStatusBase + signalNumber};
  }
}

// Waits until `descriptor` has input, or ends the session with ProgramEnd
// when an end signal came meanwhile or comes during the wait. The signals are
// blocked but inside ppoll, so that none can slip in between the look at the
// flag and the wait; one that came as the input did is taken once they are
// unblocked again.
void waitForInputOn(int descriptor) {
  sigset_t ends;
  sigset_t before;
  sigemptyset(&ends);
  for (const int signalNumber : endSignals) {
    sigaddset(&ends, signalNumber);
  }
  sigprocmask(SIG_BLOCK, &ends, &before);
  pollfd ready{descriptor, POLLIN, 0};
  while (pendingEndSignal == 0 && ppoll(&ready, 1, nullptr, &before) < 0 && errno == EINTR) {
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  endIfSignalled();
}
#endif

class DescriptorInput final : public InputBuffer {
 public:
  explicit DescriptorInput(int descriptor) : descriptor_(descriptor) {}

 protected:
  std::size_t readSome(char* bytes, std::size_t size) override {
#if !defined(__EMSCRIPTEN__)
    handlers_.install();
#endif
    for (;;) {
#if !defined(__EMSCRIPTEN__)
      waitForInputOn(descriptor_);
#endif
      const ssize_t got = ::read(descriptor_, bytes, size);
      const int cause = errno;
#if !defined(__EMSCRIPTEN__)
      // One that came while the program worked, or during the read: even the
      // end of the input does not end the session as if none had.
      endIfSignalled();
#endif
      if (got >= 0) {
        return static_cast<std::size_t>(got);
      }
      // EAGAIN: a descriptor left non-blocking by whoever started the program.
      if (cause != EINTR && cause != EAGAIN) {
        throw InputFailure(cause);
      }
    }
  }

 private:
  int descriptor_;
#if !defined(__EMSCRIPTEN__)
  EndSignalHandlers handlers_;
#endif
};

class DescriptorOutput final : public OutputBuffer {
 public:
  explicit DescriptorOutput(int descriptor, bool owned = false)
      : descriptor_(descriptor), owned_(owned) {}
  ~DescriptorOutput() override {
    pubsync();
    if (owned_) {
      close(descriptor_);
    }
  }
  DescriptorOutput(const DescriptorOutput&) = delete;
  DescriptorOutput& operator=(const DescriptorOutput&) = delete;

 protected:
  int writeAll(const char* bytes, std::size_t size) override {
    while (size > 0) {
      std::size_t piece = size;
      if (pendingEndSignal != 0) {
        // An end signal came: what the reader takes now is written, a piece
        // that cannot block at a time, before the session ends at its next
        // wait; a reader that takes nothing would keep it from ever ending,
        // so then it ends at once.
        pollfd room{descriptor_, POLLOUT, 0};
        if (poll(&room, 1, 0) != 1) {
          endNowOf(pendingEndSignal);
        }
        piece = std::min<std::size_t>(size, PIPE_BUF);
      }
      const ssize_t put = ::write(descriptor_, bytes, piece);
      if (put < 0) {
        if (errno == EAGAIN) {
          // A descriptor left non-blocking by whoever started the program.
          pollfd room{descriptor_, POLLOUT, 0};
          poll(&room, 1, -1);
        } else if (errno != EINTR) {
          return errno;
        }
        continue;
      }
      bytes += put;
      size -= static_cast<std::size_t>(put);
    }
    return 0;
  }

 private:
  int descriptor_;
  bool owned_;
};

bool sameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether writing the file `file` would change what descriptor `standard`
// reads or writes: the same file, unless a terminal or another character
// device, whose reading and writing go separate ways (and /dev/null).
bool writingChanges(const struct stat& file, int standard) {
  struct stat opened {};
  return fstat(standard, &opened) == 0 && sameFile(file, opened) && !S_ISCHR(file.st_mode) &&
         !S_ISSOCK(file.st_mode);
}

}  // namespace

StandardStreams inspectStandardStreams() {
  return {isatty(STDIN_FILENO) == 1, isatty(STDOUT_FILENO) == 1};
}

std::string standardInputProblem() {
#if defined(__EMSCRIPTEN__)
  // Under node the standard streams are emulated devices that fstat knows
  // nothing of; node itself refuses a directory or a closed stream.
  return "";
#else
  struct stat input {};
  if (fstat(STDIN_FILENO, &input) != 0) {
    return errno == EBADF ? "standard input is closed"
                          : "cannot read standard input: " + reasonText(errno);
  }
  if (S_ISDIR(input.st_mode)) {
    return "standard input is a directory";
  }
  struct stat output {};
  if (fstat(STDOUT_FILENO, &output) == 0 && sameFile(input, output) &&
      (S_ISREG(input.st_mode) || S_ISFIFO(input.st_mode))) {
    // The program would read its own transcript back, for ever.
    return "standard input and standard output are the same file";
  }
  return "";
#endif
}

std::unique_ptr<InputBuffer> openStandardInput() {
  return std::make_unique<DescriptorInput>(STDIN_FILENO);
}

std::unique_ptr<OutputBuffer> openStandardOutput() {
  return std::make_unique<DescriptorOutput>(STDOUT_FILENO);
}

TranscriptFile openTranscriptFile(const std::string& path) {
  const std::string named = "the transcript " + quotedForMessage(path);
  TranscriptFile opened;
  struct stat file {};
  if (stat(path.c_str(), &file) == 0) {
    if (writingChanges(file, STDIN_FILENO)) {
      opened.problem =
          named + " is the file standard input reads, and writing it would destroy that input";
      return opened;
    }
    if (writingChanges(file, STDOUT_FILENO)) {
      opened.problem =
          named + " is the file standard output writes, and the two would overwrite each other";
      return opened;
    }
  }
  int descriptor = -1;
  int cause = 0;
  {
    const ClosedStandardDescriptorsHeld held;
    // Without waiting: a FIFO that no process reads fails at once (ENXIO)
    // instead of blocking the program before anything shows.
    descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    cause = errno;
  }
  if (descriptor < 0) {
    opened.problem = cause == ENXIO && stat(path.c_str(), &file) == 0 && S_ISFIFO(file.st_mode)
                         ? "cannot open " + named + ": no process reads the FIFO"
                         : "cannot open " + named + ": " + reasonText(cause);
    return opened;
  }
  // Written as any file is from here on: a full pipe makes the program wait.
  fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
  opened.buffer = std::make_unique<DescriptorOutput>(descriptor, true);
  return opened;
}

BrokenPipesAsFailures::BrokenPipesAsFailures() : before_(std::signal(SIGPIPE, SIG_IGN)) {}

BrokenPipesAsFailures::~BrokenPipesAsFailures() { std::signal(SIGPIPE, before_); }

}  // namespace solvance
