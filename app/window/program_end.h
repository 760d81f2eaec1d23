#pragma once

namespace solvance {

/// Thrown by TextWindow::endProgram to unwind the whole dialogue to its
/// caller, carrying the exit status. It deliberately does not derive from
/// std::exception, so no broad `catch (const std::exception&)` can swallow the
/// end of the program. Only `main` and the session runner catch it.
struct ProgramEnd {
  int status = 0;
};

}  // namespace solvance
