#include "app/window/window_wrapper.h"

#include "app/window/program_end.h"

namespace solvance {

void WindowWrapper::endProgram() {
  inner_->endProgram();
  throw ProgramEnd{0};  // not reached: the inner window has ended the program
}

}  // namespace solvance
