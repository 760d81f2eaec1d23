#include "tests/e2e/tmux_session.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "tests/support/program_run.h"

namespace solvance::e2e {
namespace {

using Clock = std::chrono::steady_clock;

std::string withoutTrailingNewline(std::string text) {
  while (!text.empty() && text.back() == '\n') {
    text.pop_back();
  }
  return text;
}

std::string shellQuoted(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) {
    quoted += (c == '\'') ? std::string("'\\''") : std::string(1, c);
  }
  return quoted + "'";
}

}  // namespace

TmuxSession::TmuxSession(std::vector<std::string> argv, Options options)
    : titleBefore_(options.titleBefore) {
  std::string folderTemplate =
      (std::filesystem::temp_directory_path() / "solvance-e2e-XXXXXX").string();
  if (mkdtemp(folderTemplate.data()) == nullptr) {
    throw std::runtime_error("mkdtemp failed");
  }
  folder_ = folderTemplate;
  socket_ = (folder_ / "socket").string();
  {
    std::ofstream config(folder_ / "tmux.conf");
    config << "set -g status off\n"
           << "set -g default-terminal tmux-256color\n";
  }

  // The pane runs a small shell that sets a known title, records the terminal
  // modes before and after the program and the program's exit status, then
  // keeps the pane open while its terminal lasts: tmux can lose the last output
  // of a pane whose process ends at once.
  // - The program runs in the foreground, as a user would start it; the
  //   subshell execs it, so it is the shell's only child.
  // - Ctrl-C and Ctrl-\ reach the shell too, as they reach the program's whole
  //   process group, and a closed terminal hangs the shell up: traps (not
  //   ignored signals, which the program would inherit) keep the shell alive
  //   to record the status, and keep the program's process group from being
  //   orphaned under it.
  // - A program that dies of a crash signal leaves no core file behind, and the
  //   shell's own notice of that death ("Aborted") goes nowhere: the screen
  //   shows only the program. (A redirection on a plain command would still
  //   be in force for the notice, hence the subshell.)
  std::string environment = "env";
  for (const std::string& name : options.unset) {
    environment += " -u " + name;
  }
  if (options.term) {
    environment += " TERM=" + shellQuoted(*options.term);
  } else {
    environment += " -u TERM";
  }
  const bool langUnset =
      std::find(options.unset.begin(), options.unset.end(), "LANG") != options.unset.end();
  if (!options.environment.contains("LANG") && !langUnset) {
    environment += " LANG=C.UTF-8";
  }
  for (const auto& [name, value] : options.environment) {
    environment += " " + name + "=" + shellQuoted(value);
  }
  std::string program;
  for (const std::string& arg : argv) {
    program.append(" ").append(shellQuoted(arg));
  }
  const std::string folder = shellQuoted(folder_.string());
  const std::string script = "trap : INT QUIT HUP; ulimit -c 0; printf '\\033]2;%s\\007' " +
                             shellQuoted(options.titleBefore) + "; stty -g > " + folder +
                             "/stty-before; exec 3>&2 2>/dev/null; (" + environment + program +
                             " 2>&3 3>&-); echo $? > " + folder + "/status.new; stty -g > " +
                             folder + "/stty-after; mv " + folder + "/status.new " + folder +
                             "/status; [ -t 0 ] && exec sleep 600";
  tmux({"-f", (folder_ / "tmux.conf").string(), "new-session", "-d", "-s", "e2e", "-x",
        std::to_string(options.columns), "-y", std::to_string(options.rows), "sh", "-c", script});
}

TmuxSession::~TmuxSession() {
  try {
    if (!hungUp_) {
      tmux({"kill-server"});
    }
  } catch (...) {
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string TmuxSession::tmux(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), {"tmux", "-S", socket_});
  // The first command starts the server and ends; the run ends with it, not
  // with its output, which the server may hold open.
  const ProgramRun run =
      runProgram({.arguments = std::move(arguments), .deadline = std::chrono::seconds(10)});
  if (run.killedAtDeadline) {
    throw std::runtime_error("tmux did not answer within 10 s");
  }
  std::cerr << run.errors;  // tmux's own complaints, for the test's log
  return run.output;
}

std::string TmuxSession::paneFormat(const std::string& format) const {
  return withoutTrailingNewline(tmux({"display-message", "-p", "-t", "e2e", format}));
}

std::string TmuxSession::recorded(const std::string& file) const {
  std::ifstream in(folder_ / file);
  std::string text;
  std::getline(in, text);
  return text;
}

void TmuxSession::pressKeys(const std::vector<std::string>& keys) {
  std::vector<std::string> arguments = {"send-keys", "-t", "e2e"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  tmux(arguments);
}

void TmuxSession::type(std::string_view text) {
  if (!text.empty()) {
    tmux({"send-keys", "-t", "e2e", "-l", std::string(text)});
  }
}

void TmuxSession::sendBytes(std::string_view bytes) {
  std::vector<std::string> arguments = {"send-keys", "-t", "e2e", "-H"};
  for (const char byte : bytes) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(byte));
    arguments.emplace_back(hex);
  }
  tmux(arguments);
}

void TmuxSession::typeLine(std::string_view text) {
  type(text);
  pressKeys({"Enter"});
}

void TmuxSession::paste(const std::string& text) {
  tmux({"set-buffer", "-b", "e2e", "--", text});
  tmux({"paste-buffer", "-p", "-d", "-b", "e2e", "-t", "e2e"});
}

std::string TmuxSession::screen() const { return tmux({"capture-pane", "-p", "-t", "e2e"}); }

std::string TmuxSession::row(int row) const {
  const std::string text = screen();
  std::size_t start = 0;
  for (int r = 1; r < row; ++r) {
    start = text.find('\n', start);
    if (start == std::string::npos) {
      return {};
    }
    ++start;
  }
  return text.substr(start, text.find('\n', start) - start);
}

std::string TmuxSession::screenWithAttributes() const {
  return tmux({"capture-pane", "-p", "-e", "-t", "e2e"});
}

std::string TmuxSession::title() const { return paneFormat("#{pane_title}"); }

std::pair<int, int> TmuxSession::cursor() const {
  // One query for both, so that the two always come from the same moment.
  const std::string both = paneFormat("#{cursor_y} #{cursor_x}");
  const std::size_t blank = both.find(' ');
  return {std::stoi(both.substr(0, blank)) + 1, std::stoi(both.substr(blank + 1)) + 1};
}

bool TmuxSession::waitUntil(const std::function<bool()>& condition,
                            std::chrono::milliseconds deadline) const {
  const auto end = Clock::now() + deadline;
  for (;;) {
    if (condition()) {
      return true;
    }
    if (Clock::now() >= end) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

bool TmuxSession::waitForText(std::string_view text, std::chrono::milliseconds deadline) const {
  return waitUntil([&] { return screen().find(text) != std::string::npos; }, deadline);
}

void TmuxSession::waitUntilQuiet(std::chrono::milliseconds quiet) const {
  std::string last = screenWithAttributes() + paneFormat("#{cursor_x},#{cursor_y}");
  auto stableSince = Clock::now();
  const auto end = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() - stableSince < quiet && Clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    std::string now = screenWithAttributes() + paneFormat("#{cursor_x},#{cursor_y}");
    if (now != last) {
      last = std::move(now);
      stableSince = Clock::now();
    }
  }
}

std::optional<int> TmuxSession::waitForExit(std::chrono::milliseconds deadline) const {
  const auto end = Clock::now() + deadline;
  while (Clock::now() < end) {
    const std::string status = recorded("status");
    if (!status.empty()) {
      return std::stoi(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return std::nullopt;
}

void TmuxSession::resize(int columns, int rows) {
  tmux({"resize-window", "-t", "e2e", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

pid_t TmuxSession::programId() const {
  // The pane's process is the recording shell; the program is its only child.
  const std::string shell = paneFormat("#{pane_pid}");
  std::ifstream children("/proc/" + shell + "/task/" + shell + "/children");
  pid_t child = 0;
  return children >> child ? child : 0;
}

void TmuxSession::signalProgram(int signal) const {
  if (const pid_t program = programId(); program > 0) {
    kill(program, signal);
  }
}

void TmuxSession::hangUp() {
  tmux({"kill-server"});
  hungUp_ = true;
}

bool processEnded(pid_t process) {
  std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) {
    return true;
  }
  // "pid (name) state ...": a zombie has ended, only nobody has reaped it yet.
  const std::size_t close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() || line[close + 2] == 'Z' ||
         line[close + 2] == 'X';
}

std::string describeProcess(pid_t process) {
  const std::string folder = "/proc/" + std::to_string(process);
  std::string description;
  for (const char* file : {"stat", "wchan", "stack"}) {
    std::ifstream in(folder + "/" + file);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    description += std::string(file) + ": " + text + "\n";
  }
  return description;
}

}  // namespace solvance::e2e
