/*
 * Runs a program with its three standard streams on pipes and gathers what it writes until both
 * outputs close or the deadline passes. runOnPipes starts it, closes its own copies of the child's
 * ends, writes the whole input and then polls both outputs together, so that a child filling one
 * pipe is not stuck while the other is read. The Pipe objects own the descriptors and close what
 * is still open on the way out, exceptions included.
 */
#include "tests/e2e/piped_run.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace solvance::e2e {
namespace {

using Clock = std::chrono::steady_clock;

struct Pipe {
  std::array<int, 2> ends{-1, -1};
  Pipe() {
    // Close-on-exec keeps the child from inheriting the pipes beyond the copies dup2 makes, which
    // lack the flag; a child holding the write end of its own input would never see it end.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
      throw std::runtime_error("pipe failed");
    }
  }
  ~Pipe() {
    closeEnd(0);
    closeEnd(1);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  void closeEnd(int end) {
    if (ends[end] >= 0) {
      close(ends[end]);
      ends[end] = -1;
    }
  }
};

std::vector<std::string> changedEnvironment(
    const std::map<std::string, std::optional<std::string>>& changes) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable = *entry;
    // Changed names are left out here and added below if they have a value, so none of them
    // appears twice.
    if (!changes.contains(variable.substr(0, variable.find('=')))) {
      result.push_back(variable);
    }
  }
  for (const auto& [name, value] : changes) {
    if (value) {
      result.push_back(name + "=" + *value);
    }
  }
  return result;
}

std::vector<char*> pointers(std::vector<std::string>& words) {
  std::vector<char*> result;
  for (std::string& word : words) {
    result.push_back(word.data());
  }
  result.push_back(nullptr);
  return result;
}

}  // namespace

PipedRun runOnPipes(const std::vector<std::string>& argv, const std::string& input,
                    const std::map<std::string, std::optional<std::string>>& environment,
                    std::chrono::milliseconds deadline) {
  Pipe in;
  Pipe out;
  Pipe err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.ends[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.ends[1], STDERR_FILENO);
  std::vector<std::string> arguments = argv;
  std::vector<std::string> variables = changedEnvironment(environment);
  pid_t pid = 0;
  // The pointer arrays are temporaries that live until the call is over; the strings they point
  // into are held by `arguments` and `variables`.
  const int failed = posix_spawn(&pid, arguments[0].c_str(), &actions, nullptr,
                                 pointers(arguments).data(), pointers(variables).data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(failed));
  }
  in.closeEnd(0);
  // While a write end stayed open here, the outputs would never come to an end, and the loop would
  // run to the deadline.
  out.closeEnd(1);
  err.closeEnd(1);

  // The input is small enough for the pipe's buffer: written whole, then
  // ended. A program that ends without reading it must not take this one along.
  std::signal(SIGPIPE, SIG_IGN);
  const ssize_t written = write(in.ends[1], input.data(), input.size());
  if (written != static_cast<ssize_t>(input.size())) {
    throw std::runtime_error("cannot write the input");
  }
  in.closeEnd(1);

  PipedRun run;
  const auto end = Clock::now() + deadline;
  bool killed = false;
  std::array<pollfd, 2> readers{pollfd{out.ends[0], POLLIN, 0}, pollfd{err.ends[0], POLLIN, 0}};
  std::array<std::string*, 2> targets{&run.output, &run.errors};
  while (readers[0].fd >= 0 || readers[1].fd >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      killed = true;
      break;
    }
    if (poll(readers.data(), readers.size(), static_cast<int>(left.count())) < 0) {
      continue;
    }
    for (std::size_t i = 0; i < readers.size(); ++i) {
      if (readers[i].fd < 0 || readers[i].revents == 0) {
        continue;
      }
      std::array<char, 4096> buffer{};
      const ssize_t n = read(readers[i].fd, buffer.data(), buffer.size());
      if (n > 0) {
        targets[i]->append(buffer.data(), static_cast<std::size_t>(n));
      } else {
        // poll skips negative descriptors, and the loop ends once both are -1.
        readers[i].fd = -1;  // the descriptor itself is closed with its pipe
      }
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  if (!killed) {
    // A program ended by signal 6 gives 128 + 6 = 134.
    run.status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  }
  return run;
}

}  // namespace solvance::e2e
