#pragma once

namespace solvance {

/// True when the system has a description of the terminal that TERM names,
/// for the terminal on descriptor `terminal`. Asking leaves nothing behind,
/// found or not; a newterm that fails for want of a description keeps a block
/// of the library's memory for good.
bool terminalDescriptionFound(int terminal);

}  // namespace solvance
