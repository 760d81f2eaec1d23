#pragma once

#include "app/dialogue/solution_observer.h"
#include "app/window/text_window.h"

namespace solvance {

/// Runs the dialogue on `window` until the program ends and returns the exit
/// status it ended with. `drawing`, when given, hears which solved triangles
/// the window shows (see SolutionObserver).
int runSession(TextWindow& window, SolutionObserver* drawing = nullptr);

}  // namespace solvance
