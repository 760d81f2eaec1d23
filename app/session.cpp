/*
 * Runs the dialogue and turns a ProgramEnd thrown from it into the exit status.
 */
#include "app/session.h"

#include "app/dialogue.h"
#include "app/program_end.h"

namespace solvance {

int runSession(TextWindow& window) {
  try {
    runDialogue(window);
  } catch (const ProgramEnd& end) {
    return end.status;
  }
}

}  // namespace solvance
