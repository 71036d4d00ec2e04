/*
 * Checks a scenario and then executes it against a Harness. runFile loads the whole file and
 * passes it to runText, which parses it, checks all lines against steps_, and only then calls the
 * step functions in order with one shared ScenarioContext. The first problem ends the run and is
 * returned as a ScenarioOutcome.
 */
#include "engine/harness/ScenarioRunner.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>

#include "engine/harness/Harness.h"
#include "engine/core/Log.h"

namespace qv {

ScenarioRunner::ScenarioRunner(Harness& harness, ScenarioSteps steps)
    : harness_(harness), steps_(std::move(steps)) {}

ScenarioOutcome ScenarioRunner::runFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {2, path + ": cannot read the scenario file", 0, 0};
  std::ostringstream text;
  text << in.rdbuf();
  return runText(text.str(), path);
}

ScenarioOutcome ScenarioRunner::runText(std::string_view text, const std::string& fileName) {
  const auto where = [&](int line) { return fileName + ":" + std::to_string(line) + ": "; };
  if (text.find('\0') != std::string_view::npos) return {2, fileName + ": not a text file (NUL byte)", 0, 0};
  const auto lines = ScenarioParser::parse(text);
  for (const auto& line : lines) {
    // check also runs the step's own validate, so run functions may rely on the number and kind of
    // their words.
    const std::string problem = steps_.check(line);
    if (!problem.empty()) return {2, where(line.number) + problem, line.number, 0};
  }
  ScenarioOutcome out;
  ScenarioContext ctx{harness_, steps_, fileName, 0};
  for (const auto& line : lines) {
    ctx.line = line.number;
    // The echo goes to the console only, so that no expect-log can match its own step line.
    if (trace_) {
      const std::string echo = where(line.number) + ScenarioParser::format(line);
      std::fprintf(stderr, "I [%.*s] %s\n", int(LogTag::Scenario.size()), LogTag::Scenario.data(), echo.c_str());
    }
    StepResult result;
    // Tested before every step, because an earlier one may have ended the game.
    if (!harness_.running()) {
      result = StepResult::fail("the game is not running");
    } else {
      try {
        // find cannot return null here: check has accepted this name, and steps see the table only
        // as const.
        result = steps_.find(line.step)->run(ctx, line);
      } catch (const std::exception& e) {
        result = StepResult::fail(line.step + " stopped with an exception: " + e.what());
      } catch (...) {
        result = StepResult::fail(line.step + " stopped with an unknown exception");
      }
    }
    if (!result.ok) {
      out.exitCode = 1;
      out.line = line.number;
      out.message = where(line.number) + result.message;
      return out;
    }
    // Counts only steps that passed; a failing one returns before this.
    ++out.stepsRun;
  }
  return out;
}

}  // namespace qv
