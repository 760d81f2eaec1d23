// Times another program from the outside, for scripts/bench-stream.
//
//   process_timer run INPUT OUTPUT COMMAND [ARGUMENT...]
//     Runs COMMAND with standard input from the file INPUT and standard output
//     to the file OUTPUT (which may be /dev/null) and prints
//     "<wall seconds> <peak resident KiB> <CPU seconds, user and system>" on
//     one line.
//
//   process_timer first-output TEXT COMMAND [ARGUMENT...]
//     Runs COMMAND with both standard streams on pipes, and prints the wall
//     seconds from starting it until TEXT has arrived on its standard output,
//     or until that output ends when TEXT is empty. Its input is then closed,
//     so a program waiting at a prompt reads the end of input and exits.
//     A program that stays silent for ten seconds is killed and fails the run.
//
// Both start the clock before fork and measure the whole process: loading,
// start-up and, for run, exit. The peak resident size comes from wait4, as
// time(1) reports it. The exit status is 0 when the program exited with 0.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

double secondsOf(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

double secondsNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "process_timer: %s: %s\n", what, std::strerror(errno));
  std::exit(2);
}

// Only async-signal-safe calls between fork and exec.
[[noreturn]] void execInChild(int input, int output, char** command) {
  if (dup2(input, STDIN_FILENO) < 0 || dup2(output, STDOUT_FILENO) < 0) {
    _exit(126);
  }
  execvp(command[0], command);
  _exit(127);
}

/// Waits for `child`; true when it exited with status 0.
bool exitedCleanly(pid_t child, rusage* usage) {
  int status = 0;
  while (wait4(child, &status, 0, usage) < 0) {
    if (errno != EINTR) {
      fail("wait4");
    }
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int run(const char* inputPath, const char* outputPath, char** command) {
  const int input = open(inputPath, O_RDONLY | O_CLOEXEC);
  if (input < 0) {
    fail(inputPath);
  }
  const int output = open(outputPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (output < 0) {
    fail(outputPath);
  }

  const double start = secondsNow();
  const pid_t child = fork();
  if (child < 0) {
    fail("fork");
  }
  if (child == 0) {
    execInChild(input, output, command);
  }
  rusage usage{};
  const bool clean = exitedCleanly(child, &usage);
  const double seconds = secondsNow() - start;

  const double cpuSeconds = secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime);
  std::printf("%.6f %ld %.6f\n", seconds, usage.ru_maxrss, cpuSeconds);
  return clean ? 0 : 1;
}

/// Longest wait for the next piece of output before giving up.
constexpr int silenceLimitMilliseconds = 10'000;

int firstOutput(std::string_view awaited, char** command) {
  int toChild[2];
  int fromChild[2];
  if (pipe2(toChild, O_CLOEXEC) < 0 || pipe2(fromChild, O_CLOEXEC) < 0) {
    fail("pipe");
  }

  const double start = secondsNow();
  const pid_t child = fork();
  if (child < 0) {
    fail("fork");
  }
  if (child == 0) {
    execInChild(toChild[0], fromChild[1], command);
  }
  close(toChild[0]);
  close(fromChild[1]);

  // The awaited text may arrive in pieces; keep everything read so far.
  std::string received;
  double seconds = -1.0;
  char block[4096];
  for (;;) {
    pollfd output{fromChild[0], POLLIN, 0};
    const int ready = poll(&output, 1, silenceLimitMilliseconds);
    if (ready < 0 && errno == EINTR) {
      continue;
    }
    if (ready <= 0) {
      kill(child, SIGKILL);
      break;
    }
    const ssize_t count = read(fromChild[0], block, sizeof block);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count <= 0) {
      if (awaited.empty()) {
        seconds = secondsNow() - start;
      }
      break;
    }
    received.append(block, static_cast<std::size_t>(count));
    if (!awaited.empty() && received.find(awaited) != std::string::npos) {
      seconds = secondsNow() - start;
      break;
    }
  }

  close(toChild[1]);  // the end of input ends the dialogue
  while (read(fromChild[0], block, sizeof block) > 0) {
  }
  close(fromChild[0]);
  rusage usage{};
  const bool clean = exitedCleanly(child, &usage);
  if (seconds < 0) {
    std::fprintf(stderr, "process_timer: the awaited output never came\n");
    return 1;
  }
  std::printf("%.6f\n", seconds);
  return clean ? 0 : 1;
}

void usage() {
  std::fprintf(stderr,
               "usage: process_timer run INPUT OUTPUT COMMAND [ARGUMENT...]\n"
               "       process_timer first-output TEXT COMMAND [ARGUMENT...]\n");
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "run" && argc > 4) {
    return run(argv[2], argv[3], argv + 4);
  }
  if (mode == "first-output" && argc > 3) {
    return firstOutput(argv[2], argv + 3);
  }
  usage();
  return 2;
}
