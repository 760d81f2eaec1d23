#include "tests/support/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace solvance {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

[[noreturn]] void failWith(const std::string& what, int error) {
  throw std::runtime_error(what + ": " + std::strerror(error));
}

/// A file descriptor, closed once, at the latest when this goes.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int get() const { return fd_; }
  bool isOpen() const { return fd_ >= 0; }
  void reset(int fd) {
    close();
    fd_ = fd;
  }
  void close() {
    if (fd_ >= 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }

 private:
  int fd_ = -1;
};

/// A pipe whose ends are closed on exec, so that only the descriptors the
/// program is given reach it.
struct Pipe {
  Descriptor readEnd;
  Descriptor writeEnd;

  Pipe() {
    std::array<int, 2> ends{-1, -1};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
      failWith("pipe2", errno);
    }
    readEnd.reset(ends[0]);
    writeEnd.reset(ends[1]);
  }
};

/// This process's environment with `changes` made.
std::vector<std::string> changedEnvironment(const EnvironmentChanges& changes) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view variable = *entry;
    if (!changes.contains(std::string(variable.substr(0, variable.find('='))))) {
      variables.emplace_back(variable);
    }
  }
  for (const auto& [name, value] : changes) {
    if (value) {
      variables.push_back(name + "=" + *value);
    }
  }
  return variables;
}

/// The null-terminated array of C strings that exec wants, pointing into `words`.
std::vector<char*> pointersInto(std::vector<std::string>& words) {
  std::vector<char*> pointers;
  for (std::string& word : words) {
    pointers.push_back(word.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

/// Starts the program with its standard streams on the pipes given.
pid_t spawn(const ProgramLaunch& launch, const Pipe& input, const Pipe& output,
            const Pipe& errors) {
  if (launch.arguments.empty()) {
    throw std::invalid_argument("no program to run");
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input.readEnd.get(), STDIN_FILENO);
  if (launch.outputFile) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, launch.outputFile->c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
  } else {
    posix_spawn_file_actions_adddup2(&actions, output.writeEnd.get(), STDOUT_FILENO);
  }
  posix_spawn_file_actions_adddup2(&actions, errors.writeEnd.get(), STDERR_FILENO);
  // This process ignores SIGPIPE for its own writes; the program gets the default.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  std::vector<std::string> arguments = launch.arguments;
  std::vector<std::string> variables = changedEnvironment(launch.environment);
  pid_t pid = -1;
  const int failed = ::posix_spawnp(&pid, arguments[0].c_str(), &actions, &attributes,
                                    pointersInto(arguments).data(), pointersInto(variables).data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (failed != 0) {
    failWith("cannot start " + arguments[0], failed);
  }
  return pid;
}

/// A descriptor of the process `pid` that polls readable once it has ended,
/// or -1 with errno set. Made by the system call itself: the <sys/pidfd.h> of
/// Debian 12's C library before 2.36-9+deb12u15 declares pidfd_open without C
/// linkage, so a C++ call to it finds no definition when linked.
int openProcessDescriptor(pid_t pid) {
  return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0U));
}

/// The started program. Unless it has been reaped, it is killed and reaped
/// when this goes, so that no test leaves a process behind, whatever fails.
class Child {
 public:
  explicit Child(pid_t pid) : pid_(pid), ended_(openProcessDescriptor(pid)) {
    if (!ended_.isOpen()) {
      failWith("pidfd_open", errno);
    }
  }
  ~Child() {
    if (!reaped_) {
      kill();
      reap();
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t id() const { return pid_; }
  /// A descriptor that polls readable once the program has ended.
  int endedDescriptor() const { return ended_.get(); }
  void kill() const { ::kill(pid_, SIGKILL); }
  /// Waits for the program to end; its wait status.
  int reap() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
    return status;
  }

 private:
  pid_t pid_;
  Descriptor ended_;
  bool reaped_ = false;
};

/// Sends the pieces of the input in turn, each once it is due.
class InputFeeder {
 public:
  explicit InputFeeder(const std::vector<InputChunk>& chunks) : chunks_(chunks) {}

  bool done() const { return next_ == chunks_.size(); }
  const InputChunk& current() const { return chunks_[next_]; }
  /// Whether nothing of the current piece has been sent yet.
  bool atPieceStart() const { return sent_ == 0; }
  /// Whether the current piece may be written, given the output so far; a
  /// piece begun goes on at once.
  bool due(std::string_view output, Clock::time_point now) const {
    return sent_ > 0 || (output.ends_with(current().awaitedEnding) && now >= dueByTime());
  }
  /// When the current piece's pause is over.
  Clock::time_point dueByTime() const { return lastSent_ + current().pause; }

  /// Writes as much of the current piece as the pipe takes; false once the
  /// program has stopped reading, after which nothing more is sent.
  bool write(int fd) {
    const std::string& bytes = current().bytes;
    const ssize_t put = ::write(fd, bytes.data() + sent_, bytes.size() - sent_);
    if (put < 0) {
      if (errno == EPIPE) {
        next_ = chunks_.size();
        return false;
      }
      return true;  // EAGAIN or EINTR: again when the pipe has room
    }
    sent_ += static_cast<std::size_t>(put);
    if (sent_ == bytes.size()) {
      ++next_;
      sent_ = 0;
      lastSent_ = Clock::now();
    }
    return true;
  }

 private:
  const std::vector<InputChunk>& chunks_;
  std::size_t next_ = 0;
  std::size_t sent_ = 0;
  Clock::time_point lastSent_ = Clock::now();
};

/// The peak resident memory of the running process `pid`, in KiB, or -1.
/// Read from its own memory map's high-water mark, which, unlike the rusage
/// of a spawned child, does not start from the spawning test's own size.
long peakResidentKilobytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmHWM:")) {
      return std::stol(line.substr(6));
    }
  }
  return -1;
}

/// Drops the front of `text` once it holds twice `kept` bytes, so that it
/// keeps at least the last `kept`.
void keepLast(std::string& text, std::size_t kept) {
  if (kept != std::string::npos && text.size() > 2 * kept) {
    text.erase(0, text.size() - kept);
  }
}

/// Appends what `pipe` holds to `text` after `poll` said it is ready;
/// closes the pipe at its end.
void readReady(const pollfd& polled, Descriptor& pipe, std::string& text) {
  if (!pipe.isOpen() || (polled.revents & (POLLIN | POLLHUP | POLLERR)) == 0) {
    return;
  }
  std::array<char, 65536> buffer;
  const ssize_t got = ::read(pipe.get(), buffer.data(), buffer.size());
  if (got > 0) {
    text.append(buffer.data(), static_cast<std::size_t>(got));
  } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
    pipe.close();
  }
}

/// Appends all that `pipe` holds now to `text`, without waiting for more: a
/// process the program started may still hold the pipe's other end.
void drain(Descriptor& pipe, std::string& text) {
  if (!pipe.isOpen()) {
    return;
  }
  ::fcntl(pipe.get(), F_SETFL, O_NONBLOCK);
  std::array<char, 65536> buffer;
  for (;;) {
    const ssize_t got = ::read(pipe.get(), buffer.data(), buffer.size());
    if (got > 0) {
      text.append(buffer.data(), static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      break;
    }
  }
  pipe.close();
}

}  // namespace

ProgramRun runProgram(const ProgramLaunch& launch) {
  std::signal(SIGPIPE, SIG_IGN);
  Pipe input;
  Pipe output;
  Pipe errors;
  Child child(spawn(launch, input, output, errors));
  input.readEnd.close();
  output.writeEnd.close();
  errors.writeEnd.close();
  ::fcntl(input.writeEnd.get(), F_SETFL, O_NONBLOCK);

  ProgramRun run;
  InputFeeder feeder(launch.input);
  const Clock::time_point deadline = Clock::now() + launch.deadline;
  bool ended = false;
  while (!ended) {
    const Clock::time_point now = Clock::now();
    if (now >= deadline) {
      child.kill();
      run.killedAtDeadline = true;
      break;
    }
    if (feeder.done()) {
      input.writeEnd.close();  // the end of the input
    }
    bool mayWrite = false;
    Clock::time_point wakeUp = deadline;
    if (!feeder.done()) {
      if (feeder.due(run.output, now)) {
        mayWrite = true;
        if (feeder.atPieceStart() && feeder.current().measureMemoryFirst) {
          run.peakResidentKilobytes = peakResidentKilobytes(child.id());
        }
      } else if (now < feeder.dueByTime()) {
        wakeUp = std::min(wakeUp, feeder.dueByTime());
      }
    }
    // poll passes over the entries whose descriptor is negative.
    std::array<pollfd, 4> polled{{
        {child.endedDescriptor(), POLLIN, 0},
        {output.readEnd.get(), POLLIN, 0},
        {errors.readEnd.get(), POLLIN, 0},
        {mayWrite ? input.writeEnd.get() : -1, POLLOUT, 0},
    }};
    const auto timeout = std::chrono::ceil<milliseconds>(wakeUp - now);
    if (::poll(polled.data(), polled.size(), static_cast<int>(timeout.count())) < 0) {
      if (errno == EINTR) {
        continue;
      }
      failWith("poll", errno);
    }
    readReady(polled[1], output.readEnd, run.output);
    keepLast(run.output, launch.outputKept);
    readReady(polled[2], errors.readEnd, run.errors);
    if ((polled[3].revents & (POLLOUT | POLLERR)) != 0 && !feeder.write(input.writeEnd.get())) {
      input.writeEnd.close();  // the program has stopped reading
    }
    ended = (polled[0].revents & POLLIN) != 0;
  }
  input.writeEnd.close();
  const int status = child.reap();
  // All the program wrote is in the pipes now.
  drain(output.readEnd, run.output);
  keepLast(run.output, launch.outputKept);
  drain(errors.readEnd, run.errors);
  if (WIFEXITED(status)) {
    run.exitStatus = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    run.signal = WTERMSIG(status);
  }
  return run;
}

}  // namespace solvance
