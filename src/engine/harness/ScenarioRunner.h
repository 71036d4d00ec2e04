#pragma once
// Runs a scenario file against a harness, line by line, on the stepped clock.
//
//   Harness harness({.dataDir = dir, .onLaunch = launchGame});
//   ScenarioRunner runner(harness, steps);
//   ScenarioOutcome out = runner.runFile("tests/scenarios/launch.scn");
//   if (out.exitCode != 0) std::fprintf(stderr, "%s\n", out.message.c_str());
//
// Every line is checked against the step table before the first one runs: a line that does not
// parse, an unknown step, a wrong number of words or a word of the wrong kind stops the run with
// exit code 2 and nothing runs. Then the steps run in order; the first one that fails stops the run
// with exit code 1. Messages read "FILE:LINE: what", for example
//   "menu.scn:12: expected \"Title\" text \"Play\", found \"Pause\"".
// A step that throws fails like any other (its message names the exception); nothing escapes.
#include <string>
#include <string_view>

#include "engine/harness/ScenarioSteps.h"

namespace qv {

class Harness;

struct ScenarioOutcome {
  int exitCode = 0;     // 0 passed, 1 a step failed, 2 the file is unreadable or malformed
  std::string message;  // "FILE:LINE: ..." when exitCode != 0
  int line = 0;         // the line that failed, 0 when none or the file is unreadable
  int stepsRun = 0;     // steps that completed
};

class ScenarioRunner {
 public:
  explicit ScenarioRunner(Harness& harness, ScenarioSteps steps = ScenarioSteps::builtins());

  ScenarioSteps& steps() { return steps_; }

  ScenarioOutcome runFile(const std::string& path);
  // `fileName` is only used in messages.
  ScenarioOutcome runText(std::string_view text, const std::string& fileName);
  // Each step is echoed to standard error as "I [Scenario] FILE:LINE: step ..." when on (not into
  // the log, which expect-log reads). Default: off.
  void setTrace(bool on) { trace_ = on; }

 private:
  Harness& harness_;
  ScenarioSteps steps_;
  bool trace_ = false;
};

}  // namespace qv
