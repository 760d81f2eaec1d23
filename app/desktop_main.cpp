// solvance-window: the same program in the desktop window, which only this
// program links.

#include "app/desktop/desktop_backend.h"
#include "app/program.h"

int main(int argc, char** argv) {
  solvance::FrontEnds frontEnds;
  frontEnds.desktop = solvance::openDesktopWindow;
  return solvance::runProgram(solvance::Program::desktopWindow, argc, argv, frontEnds);
}
