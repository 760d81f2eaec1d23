/*
 * Solves the request's values once, then writes either the error or the output and passes on the
 * solver's status.
 */
#include "app/one_shot_program.h"

#include <string>

#include "app/stream/one_shot.h"

namespace solvance {

int printOneShot(const CommandLineRequest& request, std::ostream& out, std::ostream& err) {
  const std::string name(programName(Program::terminal));
  OneShotForm form;
  form.json = request.json;
  form.steps = request.steps;
  form.inchFraction = request.inchFraction;
  const OneShotResult result = solveOnce(request.values, form);
  if (!result.error.empty()) {
    err << name << ": " << result.error << " (see '" << name << " --help')\n";
    return result.status;
  }
  // Without the flush, a write failing late, as on a full disk, could escape the check below.
  out << result.output << std::flush;
  if (!out) {
    err << name << ": cannot write the output\n";
    return 1;
  }
  return result.status;
}

}  // namespace solvance
