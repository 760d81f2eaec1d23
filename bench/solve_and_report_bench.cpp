// Solving and reporting one triangle on the in-memory window, as a pass of
// the dialogue does after the last value has been typed.

#include <benchmark/benchmark.h>

#include "app/window/text_grid.h"
#include "report/report_triangle.h"
#include "solver/case_selection.h"
#include "solver/solver_state.h"
#include "solver/three_sides.h"

namespace solvance {
namespace {

SolverState freshState() {
  SolverState state;
  state.pi = systemPi;
  state.degreesPerRadian = systemDegreesPerRadian;
  return state;
}

void SolveFromSidesAndReport(benchmark::State& loop) {
  SolverState state = freshState();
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
    grid.setTextRegion({4, 1, 20, 80});
    reportTriangle(state, grid);
    benchmark::DoNotOptimize(grid.row(4).data());
  }
}
BENCHMARK(SolveFromSidesAndReport);

// AB 5, AC 8, ACB 30 degrees: two triangles, the first printed by the solver.
void AmbiguousTwoTrianglePass(benchmark::State& loop) {
  SolverState state = freshState();
  TextGrid grid;
  for (auto _ : loop) {
    state.elements = {};
    state.status = {};
    state.elements[sideAB] = 5.0;
    state.elements[sideAC] = 8.0;
    state.elements[angleACB] = (30.0 * 60.0 + 0.0) / 3437.746770784943;
    solveByCase(state, grid);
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
