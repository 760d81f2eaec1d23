#pragma once

#include <functional>
#include <ostream>
#include <string_view>

#include "app/command_line.h"
#include "app/window_factory.h"

namespace solvance {

/// Runs `program` as its main would: reads the command line `argv` (`argc`
/// strings, the program's name first), answers --help and --version, or runs
/// the dialogue in the window the factory chooses among `frontEnds` and the
/// ones every program has. Returns the exit status; writes its messages to
/// standard error.
int runProgram(Program program, int argc, char** argv, const FrontEnds& frontEnds = {});

/// Runs the dialogue in the window `open` gives (the factory's, with its
/// records) to its end, and returns the exit status: the session's, 1 when
/// it ended for want of its output, its input or memory, or when a record
/// beside it was given up, or 128 plus SIGPIPE's number when standard output's
/// reader has gone. Once the window has gone, every failure is named once on
/// `err`, after `name` (the program's).
int runRecordedSession(const std::function<ProgramWindow()>& open, std::string_view name,
                       std::ostream& err);

}  // namespace solvance
