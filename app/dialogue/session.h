#pragma once

#include "app/window/text_window.h"

namespace solvance {

/// Runs the dialogue on `window` until the program ends and returns the exit
/// status it ended with.
int runSession(TextWindow& window);

}  // namespace solvance
