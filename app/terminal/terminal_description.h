#pragma once

namespace solvance {

/// True when the system has a description of the terminal that TERM names.
/// Asking leaves nothing behind, found or not; a newterm that fails for want
/// of a description keeps a block of the library's memory for good.
bool terminalDescriptionFound();

}  // namespace solvance
