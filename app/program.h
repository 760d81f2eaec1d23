#pragma once

#include "app/command_line.h"
#include "app/window_factory.h"

namespace solvance {

/// Runs `program` as its main would: reads the command line `argv` (`argc`
/// strings, the program's name first), answers --help and --version, or runs
/// the dialogue in the window the factory chooses among `frontEnds` and the
/// ones every program has. Returns the exit status; writes its messages to
/// standard error.
int runProgram(Program program, int argc, char** argv, const FrontEnds& frontEnds = {});

}  // namespace solvance
