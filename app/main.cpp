// solvance: the terminal's program, on a full-screen window or plain lines.

#include "app/program.h"

int main(int argc, char** argv) {
  return solvance::runProgram(solvance::Program::terminal, argc, argv);
}
