/*
 * Turns the ProgramEnd exception that leaves the dialogue into a plain exit status.
 */
#include "app/dialogue/session.h"

#include "app/dialogue/dialogue.h"
#include "app/window/program_end.h"

namespace solvance {

int runSession(TextWindow& window) {
  try {
    runDialogue(window);
  } catch (const ProgramEnd& end) {
    return end.status;
  }
}

}  // namespace solvance
