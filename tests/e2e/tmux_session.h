#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace solvance::e2e {

/// One program running in a real terminal emulator: a private tmux server
/// with a single pane, driven with key presses and read back as screen text.
/// Every session has its own socket and folder, so sessions never meet.
class TmuxSession {
 public:
  struct Options {
    int columns = 80;
    int rows = 30;
    /// TERM for the program; without a value, the program gets no TERM at all.
    std::optional<std::string> term = "xterm-256color";
    /// Extra environment for the program; LANG is C.UTF-8 unless set here
    /// or named in `unset`.
    std::map<std::string, std::string> environment;
    /// Environment variables the program must not see.
    std::vector<std::string> unset = {"COLORTERM", "NO_COLOR", "LC_ALL", "LC_CTYPE"};
    /// The terminal's title before the program starts, so that a test can
    /// see whether the program gives it back.
    std::string titleBefore = "title before the program";
  };

  /// Starts `argv` in the pane. The pane stays after the program ends, so
  /// its exit status and last screen can still be read.
  TmuxSession(std::vector<std::string> argv, Options options);
  explicit TmuxSession(std::vector<std::string> argv) : TmuxSession(std::move(argv), Options{}) {}
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  /// Named keys as tmux spells them: "Enter", "BSpace", "Up", "F1", "C-c"...
  void pressKeys(const std::vector<std::string>& keys);
  /// Types `text` literally (UTF-8), character by character.
  void type(std::string_view text);
  /// Sends `bytes` to the program as they are, valid UTF-8 or not.
  void sendBytes(std::string_view bytes);
  /// Types `text` and presses Enter.
  void typeLine(std::string_view text);
  /// Pastes `text` as the terminal pastes a selection: bracketed when the
  /// program asked for bracketed paste, line breaks sent as carriage returns.
  void paste(const std::string& text);
  /// Pastes `text` as a terminal that never brackets pastes does.
  void pasteWithoutBrackets(const std::string& text);

  /// The screen as text, one line per row, trailing blanks removed.
  std::string screen() const;
  /// Row `row` (counted from 1) of the screen.
  std::string row(int row) const;
  /// The screen with its colours and attributes as SGR escape sequences.
  std::string screenWithAttributes() const;
  /// The title the program set for its terminal.
  std::string title() const;
  /// Where the terminal's cursor stands, counted from 1.
  std::pair<int, int> cursor() const;
  /// Whether the terminal shows its cursor.
  bool cursorVisible() const { return paneFormat("#{cursor_flag}") == "1"; }
  /// A tmux format expanded for the pane, such as "#{alternate_on}".
  std::string paneFormat(const std::string& format) const;

  /// Waits until `text` shows somewhere on the screen; false at the deadline.
  bool waitForText(std::string_view text,
                   std::chrono::milliseconds deadline = std::chrono::seconds(10)) const;
  /// Waits until `condition` holds; false at the deadline.
  bool waitUntil(const std::function<bool()>& condition,
                 std::chrono::milliseconds deadline = std::chrono::seconds(10)) const;
  /// Waits until the screen has not changed for `quiet`.
  void waitUntilQuiet(std::chrono::milliseconds quiet = std::chrono::milliseconds(150)) const;
  /// Waits for the program to end and returns its exit status.
  std::optional<int> waitForExit(
      std::chrono::milliseconds deadline = std::chrono::seconds(10)) const;

  /// Resizes the terminal; the program gets SIGWINCH.
  void resize(int columns, int rows);
  /// The program's process id, or 0 when it is not running.
  pid_t programId() const;
  /// Sends `signal` to the program itself.
  void signalProgram(int signal) const;
  /// Closes the terminal under the program, as closing its window would: the
  /// tmux server ends, and with it the session; only the exit status can be
  /// read after.
  void hangUp();
  /// The terminal modes (`stty -g`) just before the program started and
  /// just after it ended; empty until then.
  std::string terminalModesBefore() const { return recorded("stty-before"); }
  std::string terminalModesAfter() const { return recorded("stty-after"); }
  /// The title the terminal had before the program started.
  const std::string& titleBefore() const { return titleBefore_; }
  /// A folder of the session's own, removed with it, for files a test has
  /// the program write.
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::string tmux(std::vector<std::string> arguments) const;
  std::string recorded(const std::string& file) const;

  std::filesystem::path folder_;
  std::string socket_;
  std::string titleBefore_;
  bool hungUp_ = false;
};

/// True once `process` has ended (also when nobody has reaped it yet).
bool processEnded(pid_t process);
/// What the system says of `process`, for a failure message: its state and
/// the kernel function it waits in.
std::string describeProcess(pid_t process);

}  // namespace solvance::e2e
