/*
 * Holds the step table and the strict number parsing that its checks and the steps share. check
 * takes a parsed line through four gates in order: parse error, known name, number of words, kind
 * of each word. Only a line that passes them all reaches the step's own validate.
 * ScenarioContext::object serves running steps by finding an object or explaining why there is
 * none.
 */
#include "engine/harness/ScenarioSteps.h"

#include <charconv>
#include <cmath>

#include "engine/harness/Harness.h"

namespace qv {

namespace {

// A leading '+' is allowed, but only one sign: "+-5" is not a number.
bool dropPlus(std::string_view& text) {
  // std::from_chars accepts a leading '-' but no '+', so the plus is removed here. A lone "+"
  // leaves nothing and is refused.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) return false;
  }
  return !text.empty();
}

}  // namespace

bool parseScenarioInt(std::string_view text, long long& out) {
  if (!dropPlus(text)) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The conversion must reach the end of the text: "12ab" converts 12 and still returns false, so
  // out means nothing after a false result.
  return ec == std::errc() && end == text.data() + text.size();
}

bool parseScenarioNumber(std::string_view text, double& out) {
  if (!dropPlus(text)) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  // from_chars also reads "inf" and "nan", which isfinite turns away.
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

GameObject* ScenarioContext::object(const std::string& path, StepResult& result, bool includeInactive) const {
  GameObject* o = harness.find(path, includeInactive);
  if (!o) {
    // A second search that includes inactive objects tells an inactive object from a missing one.
    if (!includeInactive && harness.find(path, true)) {
      result = StepResult::fail("the object at \"" + path + "\" is inactive");
    } else {
      result = StepResult::fail("no object at \"" + path + "\"");
    }
  }
  return o;
}

void ScenarioSteps::add(StepDef def) {
  for (auto& s : steps_) {
    if (s.name == def.name) {
      s = std::move(def);
      return;
    }
  }
  steps_.push_back(std::move(def));
}

const StepDef* ScenarioSteps::find(std::string_view name) const {
  for (const auto& s : steps_) if (s.name == name) return &s;
  return nullptr;
}

std::vector<std::string> ScenarioSteps::names() const {
  std::vector<std::string> out;
  for (const auto& s : steps_) out.push_back(s.name);
  return out;
}

std::string ScenarioSteps::usage(const StepDef& def) {
  std::string out = def.name;
  for (const auto& p : def.params) out += p.optional ? " [" + p.name + "]" : " " + p.name;
  if (def.variadic) out += "...";
  return out;
}

std::string ScenarioSteps::check(const ScenarioLine& line) const {
  if (!line.error.empty()) return line.error;
  const StepDef* def = find(line.step);
  if (!def) return "unknown step \"" + line.step + "\"";
  size_t required = 0;
  for (const auto& p : def->params) if (!p.optional) ++required;
  const size_t given = line.args.size();
  // For expect, with three required and four declared parameters, two words give: expect takes 3
  // to 4 arguments (expect PATH PROPERTY VALUE [TOLERANCE]), got 2.
  if (given < required || (!def->variadic && given > def->params.size())) {
    std::string want = std::to_string(required);
    if (def->variadic) want = "at least " + want;
    else if (def->params.size() != required) want += " to " + std::to_string(def->params.size());
    return def->name + " takes " + want + (def->params.size() == 1 && !def->variadic ? " argument" : " arguments") +
           " (" + usage(*def) + "), got " + std::to_string(given);
  }
  for (size_t i = 0; i < given; ++i) {
    // Words beyond the declared parameters occur only in a variadic step and are checked as the
    // last parameter.
    const StepParam& p = def->params[std::min(i, def->params.size() - 1)];
    const std::string& word = line.args[i].text;
    long long n;
    double d;
    switch (p.kind) {
      case ArgKind::Text: break;
      case ArgKind::Int:
        if (!parseScenarioInt(word, n)) return p.name + " must be a whole number, got \"" + word + "\"";
        break;
      case ArgKind::Number:
        if (!parseScenarioNumber(word, d)) return p.name + " must be a number, got \"" + word + "\"";
        break;
      case ArgKind::Switch:
        if (word != "on" && word != "off") return p.name + " must be on or off, got \"" + word + "\"";
        break;
    }
  }
  // Runs last, so a validate may read the required words and parse numbers without testing them
  // again.
  if (def->validate) return def->validate(line, *this);
  return "";
}

}  // namespace qv
