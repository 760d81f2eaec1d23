#pragma once

#include <memory>
#include <string>

#include "app/window/stream_buffers.h"

namespace solvance {

// What the program learns of, and does with, its standard descriptors and its
// transcript file before a window is chosen: the factory itself only chooses.

/// Whether standard input and output are terminals.
struct StandardStreams {
  bool inputIsTerminal = false;
  bool outputIsTerminal = false;
};

/// The standard streams of this process as they are now.
StandardStreams inspectStandardStreams();

/// Why a session cannot read standard input ("standard input is a
/// directory", "standard input is closed"), or "" when it can.
std::string standardInputProblem();

/// Standard input as the dialogue reads it. In stream mode a signal that
/// ends the program (SIGINT, SIGTERM, SIGHUP) while it waits for input ends
/// the session there (ProgramEnd with 128 plus the signal's number), so that
/// everything finished is written out; one that comes while the program is
/// blocked writing ends it at once, as it would without the program's help.
std::unique_ptr<InputBuffer> openStandardInput();

/// Standard output, written in blocks, keeping why a write failed.
std::unique_ptr<OutputBuffer> openStandardOutput();

/// A transcript file opened, or why it could not be.
struct TranscriptFile {
  std::unique_ptr<OutputBuffer> buffer;
  /// "cannot open the transcript 'x': No such file or directory", or "".
  std::string problem;
};

/// Opens the transcript at `path` as a shell's ">" would (created with mode
/// 0666 less the umask, or emptied; no folder is made), but refuses, before
/// anything is opened for writing, the file standard input reads or standard
/// output writes (a terminal or another device excepted), and a FIFO that no
/// process reads, without waiting for one.
TranscriptFile openTranscriptFile(const std::string& path);

/// While it lives, a write to a pipe whose reader has gone fails (EPIPE)
/// rather than ending the program with SIGPIPE, so that the window and every
/// record are closed as the failure rules say. One at a time.
class BrokenPipesAsFailures {
 public:
  BrokenPipesAsFailures();
  ~BrokenPipesAsFailures();
  BrokenPipesAsFailures(const BrokenPipesAsFailures&) = delete;
  BrokenPipesAsFailures& operator=(const BrokenPipesAsFailures&) = delete;

 private:
  void (*before_)(int) = nullptr;
};

}  // namespace solvance
