#include "report/report_triangle.h"

namespace solvance {

// Placeholder until the real report lands: the same seven writes (six ended
// lines and the area text), so the solver's tests can see where a report goes.
void reportTriangle(const SolverState& /*state*/, TextWindow& window) {
  window.writeLine("report line 1");
  window.writeLine("report line 2");
  window.writeLine("report line 3");
  window.writeLine("report line 4");
  window.writeLine("report line 5");
  window.writeLine("report line 6");
  window.writeText("area");
}

}  // namespace solvance
