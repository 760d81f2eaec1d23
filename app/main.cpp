#include <iostream>
#include <memory>
#include <stdexcept>

#include "app/session.h"
#include "app/window_factory.h"

int main() {
  std::ios::sync_with_stdio(false);
  try {
    const std::unique_ptr<solvance::TextWindow> window = solvance::makeWindow(std::cin, std::cout);
    return solvance::runSession(*window);
  } catch (const std::exception& error) {
    // The window is gone by now, so the message lands on a restored terminal.
    std::cerr << "solvance: " << error.what() << '\n';
    return 1;
  }
}
