#pragma once

#include <ostream>

#include "app/command_line.h"

namespace solvance {

/// Carries out a one-shot call (request.action is solveOnce): prints what the
/// dialogue shows for the values on `out`, or the one-line error on `err`.
/// Returns the exit status: 0 for a triangle, 1 for a message or output that
/// cannot be written, 2 for a value the dialogue would never ask for.
int printOneShot(const CommandLineRequest& request, std::ostream& out, std::ostream& err);

}  // namespace solvance
