#pragma once
// The table of scenario steps: each step's name, its parameters and what it does. The runner
// (ScenarioRunner.h) checks every line of a file against this table before it runs any, so a
// misspelt step or a word that is not a number is reported before the game starts.
//
// The engine's own steps are in builtins(); game layers add theirs (for example `expect-toast`)
// to the table the app passes to the runner:
//
//   steps.add({.name = "expect-toast", .params = {{"TEXT"}},
//              .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
//                if (toastShown(line.arg(0))) return StepResult::pass();
//                return StepResult::expected("toast \"" + line.arg(0) + "\"", "none");
//              }});
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/harness/ScenarioParser.h"
#include "engine/harness/ScenarioProperties.h"

namespace qv {

class GameObject;
class Harness;
class ScenarioSteps;

// What a step reports. A failure's message reads "expected ..., found ..." for expectations, or
// says what went wrong ("no object at \"Panel/Play\""); the runner prefixes "FILE:LINE: ".
struct StepResult {
  bool ok = true;
  std::string message;

  static StepResult pass() { return {}; }
  static StepResult fail(std::string message) { return {false, std::move(message)}; }
  static StepResult expected(const std::string& what, const std::string& found) {
    return fail("expected " + what + ", found " + found);
  }
};

// What a running step sees: the harness and where it stands in the file.
struct ScenarioContext {
  Harness& harness;
  const ScenarioSteps& steps;
  std::string file;  // as given to the runner
  int line = 0;
  // The object at `path` (active or not); on failure `result` says "no object at ...".
  GameObject* object(const std::string& path, StepResult& result, bool includeInactive = true) const;
};

enum class ArgKind {
  Text,    // anything
  Int,     // a whole number, for example 3
  Number,  // a decimal number, for example 0.5 or -2
  Switch,  // on | off
};

struct StepParam {
  std::string name{};           // shown in usage lines: "PATH", "SECONDS"
  ArgKind kind = ArgKind::Text;
  bool optional = false;        // optional parameters come last
};

using StepFn = std::function<StepResult(ScenarioContext&, const ScenarioLine&)>;

struct StepDef {
  std::string name{};               // "tap"
  std::vector<StepParam> params{};
  StepFn run{};
  bool variadic = false;           // the last parameter may repeat
  // Extra check of a line's words before anything runs; returns an error text or "".
  std::function<std::string(const ScenarioLine&, const ScenarioSteps&)> validate{};
};

class ScenarioSteps {
 public:
  // A table holding the engine's own steps and properties.
  static ScenarioSteps builtins();

  // What `expect PATH PROPERTY VALUE` can read.
  ScenarioProperties& properties() { return properties_; }
  const ScenarioProperties& properties() const { return properties_; }

  // Adds a step; a step of the same name is replaced (a game layer may refine an engine step).
  void add(StepDef def);
  const StepDef* find(std::string_view name) const;
  std::vector<std::string> names() const;

  // "" when `line` fits its step; else what is wrong, for example
  // "unknown step \"tapp\"" or "tap needs 1 argument (tap PATH), got 0".
  std::string check(const ScenarioLine& line) const;
  // "expect PATH PROPERTY VALUE [TOLERANCE]".
  static std::string usage(const StepDef& def);

 private:
  std::vector<StepDef> steps_;
  ScenarioProperties properties_;
};

// Whole-word number parsing shared by steps: false unless all of `text` is the number.
bool parseScenarioInt(std::string_view text, long long& out);
bool parseScenarioNumber(std::string_view text, double& out);

}  // namespace qv
