// The runner the tests of the built program and the end-to-end harness rely
// on, with a shell standing in for the program: what those tests could not
// tell apart from a runner that ignored it.

#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>

namespace solvance {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

ProgramLaunch shell(std::string script) { return {.arguments = {"sh", "-c", std::move(script)}}; }

TEST(RunProgram, GivesTheProgramItsEnvironmentAndKeepsItsStreamsApart) {
  ::setenv("SOLVANCE_RUNNER_GONE", "still here", 1);
  ProgramLaunch launch =
      shell(R"(printf '%s|%s|%s' "${SOLVANCE_RUNNER_SET-unset}" "${SOLVANCE_RUNNER_GONE-unset}" )"
            R"("$PATH"; printf 'complaint' >&2; exit 3)");
  launch.environment = {{"SOLVANCE_RUNNER_SET", "set"}, {"SOLVANCE_RUNNER_GONE", std::nullopt}};
  const ProgramRun run = runProgram(launch);
  ::unsetenv("SOLVANCE_RUNNER_GONE");
  EXPECT_EQ(run.output, "set|unset|" + std::string(std::getenv("PATH")));
  EXPECT_EQ(run.errors, "complaint");
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_EQ(run.signal, std::nullopt);
}

TEST(RunProgram, TellsASignalFromAnExitAndKillsAtTheDeadline) {
  const ProgramRun signalled = runProgram(shell("kill -TERM $$"));
  EXPECT_EQ(signalled.exitStatus, std::nullopt);
  EXPECT_EQ(signalled.signal, SIGTERM);
  EXPECT_FALSE(signalled.killedAtDeadline);

  ProgramLaunch endless = shell("echo started; exec sleep 30");
  endless.deadline = 300ms;
  const Clock::time_point start = Clock::now();
  const ProgramRun killed = runProgram(endless);
  EXPECT_LT(Clock::now() - start, 10s);
  EXPECT_TRUE(killed.killedAtDeadline);
  EXPECT_EQ(killed.signal, SIGKILL);
  EXPECT_EQ(killed.output, "started\n");
}

// A piece awaiting output is not sent before it: the shell finds no input
// while it waits, before it writes what the piece awaits. A pause holds the
// piece back for as long.
TEST(RunProgram, SendsEachPieceOnlyWhenItIsDue) {
  ProgramLaunch launch =
      shell("if timeout 0.3 head -c 1 > /dev/null; then echo early; else echo ready; fi; exec cat");
  launch.input = {{"x\n", "ready\n"}, {"y\n", "", 300ms}};
  launch.deadline = 10s;
  const Clock::time_point start = Clock::now();
  const ProgramRun run = runProgram(launch);
  EXPECT_GE(Clock::now() - start, 600ms);
  EXPECT_EQ(run.output, "ready\nx\ny\n");
  EXPECT_EQ(run.exitStatus, 0);
}

// The end is the program's end, not the pipe's: a process it leaves behind
// (as the first tmux command leaves its server) may hold the pipe for longer.
TEST(RunProgram, EndsWhenTheProgramEndsThoughItsOutputIsStillHeld) {
  const Clock::time_point start = Clock::now();
  const ProgramRun run = runProgram(shell("echo started; sleep 3 & exit 0"));
  EXPECT_LT(Clock::now() - start, 2s);
  EXPECT_EQ(run.output, "started\n");
  EXPECT_EQ(run.exitStatus, 0);
}

}  // namespace
}  // namespace solvance
