#include <iostream>

#include "app/session.h"
#include "app/stream_window.h"

int main() {
  std::ios::sync_with_stdio(false);
  solvance::StreamWindow window(std::cin, std::cout);
  return solvance::runSession(window);
}
