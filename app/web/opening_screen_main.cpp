// Writes the page's opening screen (see opening_screen.h) into the file named
// by its one argument. The web build runs it under node.

#include <cstdio>
#include <fstream>

#include "app/web/opening_screen.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: opening-screen OUTPUT.json\n", stderr);
    return 2;
  }
  std::ofstream output(argv[1], std::ios::binary);
  output << solvance::openingScreenJson();
  output.close();
  if (!output) {
    std::fprintf(stderr, "opening-screen: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
