#include "app/program.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/dialogue/session.h"
#include "app/one_shot_program.h"
#include "app/standard_streams.h"
#include "app/window/message_text.h"
#include "app/window/stream_buffers.h"

namespace solvance {
namespace {

// 128 plus SIGPIPE's number: the status of a filter whose reader has seen
// enough (cat, grep, seq in `... | head`), for a session whose standard
// output nobody reads any more. The shell says nothing of it.
constexpr int readerGoneStatus = 128 + 13;

// Writes --help's or --version's `text` on `out`; 1 and a message when that fails.
int printText(std::string_view text, std::string_view what, std::ostream& out,
              const std::string& name) {
  out << text << std::flush;
  if (out) {
    return 0;
  }
  std::cerr << name << ": cannot write " << what
            << " to standard output: " << reasonText(writeFailureCause(out, EIO)) << '\n';
  return 1;
}

// The dialogue in the window the factory chooses, with the records asked
// for; every failure named once on standard error, after the window has gone.
int runDialogueProgram(Program program, const CommandLineRequest& request,
                       const FrontEnds& frontEnds, std::ostream& out) {
  const std::string name(programName(program));
  // Refused before anything is opened for writing, the window included.
  if (program == Program::terminal) {
    if (const std::string problem = standardInputProblem(); !problem.empty()) {
      std::cerr << name << ": " << problem << "; the session does not start\n";
      return usageErrorStatus;
    }
  }
  TranscriptFile transcript;
  if (request.transcriptPath) {
    transcript = openTranscriptFile(*request.transcriptPath);
    if (!transcript.problem.empty()) {
      std::cerr << name << ": " << transcript.problem << "; the session does not start\n";
      return usageErrorStatus;
    }
  }
  std::ostream transcriptOut(transcript.buffer.get());
  const BrokenPipesAsFailures brokenPipes;
  const std::unique_ptr<InputBuffer> input = openStandardInput();
  std::istream in(input.get());

  WindowRequest wanted;
  wanted.program = program;
  if (request.transcriptPath) {
    wanted.transcript = &transcriptOut;
    wanted.transcriptPath = *request.transcriptPath;
  }
  wanted.streams = inspectStandardStreams();
  wanted.term = std::getenv("TERM");
  wanted.frontEnds = frontEnds;
  wanted.json = request.json;
  wanted.inchFraction = request.inchFraction;

  return runRecordedSession([&] { return makeWindow(in, out, wanted); }, name, std::cerr);
}

}  // namespace

int runRecordedSession(const std::function<ProgramWindow()>& open, std::string_view name,
                       std::ostream& err) {
  std::optional<ProgramWindow> opened;
  int status = 1;
  std::string ended;         // why the session ended before its time, if it did
  bool outOfMemory = false;  // kept apart: saying so must not need memory first
  try {
    opened.emplace(open());
    status = runSession(*opened->window);
  } catch (const OutputFailure& failure) {
    // Only what stream mode writes on standard output goes unguarded: the
    // session cannot go on without it. A reader that has seen enough ends it
    // without a word, as it ends any filter.
    if (failure.code() == std::errc::broken_pipe) {
      status = readerGoneStatus;
    } else {
      ended = "cannot write " + failure.record() + ": " + reasonText(failure.code().value()) +
              "; the session ends";
    }
  } catch (const InputFailure& failure) {
    ended =
        "cannot read standard input: " + reasonText(failure.code().value()) + "; the session ends";
  } catch (const std::bad_alloc&) {
    outOfMemory = true;
  } catch (const std::exception& error) {
    ended = error.what();
  }
  // The window goes first: it writes out its records and gives the terminal
  // back, showing the last result there, and every message lands after it.
  if (opened) {
    opened->closeWindow();
  }
  if (outOfMemory) {
    ended = "out of memory; the session ends";
  }
  if (!ended.empty()) {
    err << name << ": " << ended << '\n';
  }
  bool recordGivenUp = false;
  if (opened) {
    for (const std::unique_ptr<GuardedOutput>& record : opened->records) {
      if (record->failure() != 0) {
        err << name << ": " << record->failureMessage() << '\n';
        recordGivenUp = true;
      }
    }
  }
  if (recordGivenUp && (status == 0 || status == readerGoneStatus)) {
    status = 1;
  }
  return status;
}

int runProgram(Program program, int argc, char** argv, const FrontEnds& frontEnds) {
  using Action = CommandLineRequest::Action;
  const CommandLineRequest request =
      readCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc), program);
  const std::string name(programName(program));
  const std::unique_ptr<OutputBuffer> output = openStandardOutput();
  std::ostream out(output.get());
  switch (request.action) {
    case Action::showHelp: return printText(usageText(program), "the help", out, name);
    case Action::showVersion: return printText(versionText(), "the version", out, name);
    case Action::refuse: std::cerr << request.error; return usageErrorStatus;
    case Action::solveOnce: return printOneShot(request, out, std::cerr);
    case Action::runDialogue: break;
  }
  return runDialogueProgram(program, request, frontEnds, out);
}

}  // namespace solvance
