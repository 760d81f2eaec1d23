// Solving and reporting one triangle on the in-memory window, as a pass of
// the dialogue does after the last value has been typed.

#include <benchmark/benchmark.h>

#include "app/dialogue/dialogue.h"
#include "app/window/text_grid.h"
#include "report/report_triangle.h"
#include "solver/case_selection.h"
#include "solver/solver_state.h"
#include "solver/three_sides.h"

namespace solvance {
namespace {

void SolveFromSidesAndReport(benchmark::State& loop) {
  SolverState state;
  TextGrid grid;
  for (auto _ : loop) {
    state.elements = {};
    state.status = {};
    state.elements[sideAB] = 3.0;
    state.elements[sideAC] = 4.0;
    state.elements[sideBC] = 5.0;
    solveFromSides(state);
    checkAngles(state);
    grid.clearScreen();
    grid.setTextRegion(reportRegion);
    reportTriangle(state, grid);
    benchmark::DoNotOptimize(grid.row(4).data());
  }
}
BENCHMARK(SolveFromSidesAndReport);

// AB 5, AC 8, ACB 30 degrees: two triangles, the first printed as the solver hands it over.
void AmbiguousTwoTrianglePass(benchmark::State& loop) {
  SolverState state;
  TextGrid grid;
  for (auto _ : loop) {
    state.elements = {};
    state.status = {};
    state.elements[sideAB] = 5.0;
    state.elements[sideAC] = 8.0;
    state.elements[angleACB] = radiansFromDegreesAndMinutes(30.0, 0.0);
    solveByCase(state, [&grid](const SolverState& first) {
      grid.clearScreen();
      grid.setTextRegion(reportRegion);
      reportTriangle(first, grid);
    });
    checkAngles(state);
    grid.writeLine("");
    grid.writeLine("    OR");
    reportTriangle(state, grid);
    benchmark::DoNotOptimize(grid.row(12).data());
  }
}
BENCHMARK(AmbiguousTwoTrianglePass);

}  // namespace
}  // namespace solvance
