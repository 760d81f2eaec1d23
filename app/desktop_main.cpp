// solvance-window: the same program in the desktop window, which only this
// program links.

#include <memory>

#include "app/desktop/desktop_window.h"
#include "app/program.h"

int main(int argc, char** argv) {
  solvance::FrontEnds frontEnds;
  frontEnds.desktop = [] {
    std::unique_ptr<solvance::DesktopWindow> window = solvance::DesktopWindow::open();
    solvance::SolutionObserver* observer = window.get();
    // File > Save Session saves the session's transcript.
    return solvance::OpenedWindow{solvance::DesktopWindow::keepingRecord(std::move(window)),
                                  observer};
  };
  return solvance::runProgram(solvance::Program::desktopWindow, argc, argv, frontEnds);
}
