// Apart from the terminal window: term.h defines a macro for every capability
// name (lines, columns, ...), which must not reach ordinary code.

#include "app/terminal/terminal_description.h"

#include <curses.h>
#include <term.h>

namespace solvance {

bool terminalDescriptionFound(int terminal) {
  int error = 0;
  if (setupterm(nullptr, terminal, &error) != OK) {
    return false;
  }
  del_curterm(cur_term);
  return true;
}

}  // namespace solvance
