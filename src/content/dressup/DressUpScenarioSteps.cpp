/*
 * Adds four steps to the scenario runner, each a StepDef with its name, its parameters and a run
 * function; three also carry a validate function that returns an error text, or an empty string
 * when the arguments are good. The clock step replaces the local time source, the file steps look
 * under the persistent data folder, and the last switches an object on or off.
 */
#include "content/dressup/DressUpScenarioSteps.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/harness/ScenarioSteps.h"
#include "game/studio/GeneralScript.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

// "YYYY-MM-DD" and "HH:MM:SS" to a local moment; false when either does not read as one.
bool readMoment(const std::string& date, const std::string& time, std::tm& out) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  char tail = 0;
  // The extra %c catches trailing text: "2026-01-02x" converts four fields, not three, and is
  // refused.
  if (std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &y, &mo, &d, &tail) != 3) return false;
  if (std::sscanf(time.c_str(), "%2d:%2d:%2d%c", &h, &mi, &s, &tail) != 3) return false;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || y < 1900 || h < 0 || mi < 0 || s < 0) {
    return false;
  }
  out = {};
  // std::tm counts years from 1900 and months from 0, so 2026-01 is stored as 126 and 0.
  out.tm_year = y - 1900;
  out.tm_mon = mo - 1;
  out.tm_mday = d;
  out.tm_hour = h;
  out.tm_min = mi;
  out.tm_sec = s;
  return true;
}

bool climbsOut(const std::string& path) {
  const fs::path p(path);
  // Joining an absolute path to the data folder with / would drop the folder, so it is refused
  // here.
  if (p.is_absolute()) return true;
  for (const auto& part : p) {
    // Compares whole components: "a..b" passes, while "x/../y" is refused although it stays
    // inside.
    if (part == "..") return true;
  }
  return false;
}

}  // namespace

void addDressUpScenarioSteps(ScenarioSteps& steps) {
  StepDef clock;
  clock.name = "set-local-time";
  clock.params = {{"DATE"}, {"TIME"}};
  clock.validate = [](const ScenarioLine& line, const ScenarioSteps&) -> std::string {
    std::tm t{};
    return readMoment(line.arg(0), line.arg(1), t) ? "" : "set-local-time needs YYYY-MM-DD HH:MM:SS";
  };
  clock.run = [](ScenarioContext&, const ScenarioLine& line) {
    std::tm t{};
    readMoment(line.arg(0), line.arg(1), t);
    // Captures t by value because the function outlives this step; the clock then stands still at
    // that moment.
    GeneralScript::setLocalTime([t] { return t; });
    return StepResult::pass();
  };
  steps.add(std::move(clock));

  StepDef file;
  file.name = "expect-file";
  file.params = {{"PATH"}};
  file.validate = [](const ScenarioLine& line, const ScenarioSteps&) -> std::string {
    return climbsOut(line.arg(0)) ? "expect-file takes a path inside the data folder" : "";
  };
  // Copied before file is moved into steps, so both steps share the parameter and the path check.
  StepDef noFile = file;
  file.run = [](ScenarioContext&, const ScenarioLine& line) {
    std::error_code ec;
    const fs::path p = fs::path(Application::persistentDataPath()) / line.arg(0);
    if (fs::is_regular_file(p, ec)) return StepResult::pass();
    return StepResult::expected("a file " + line.arg(0) + " in the data folder", "none");
  };
  steps.add(std::move(file));
  noFile.name = "expect-no-file";
  noFile.run = [](ScenarioContext&, const ScenarioLine& line) {
    std::error_code ec;
    const fs::path p = fs::path(Application::persistentDataPath()) / line.arg(0);
    if (!fs::exists(p, ec)) return StepResult::pass();
    return StepResult::expected("no file " + line.arg(0) + " in the data folder", "one");
  };
  steps.add(std::move(noFile));

  StepDef active;
  active.name = "set-active";
  active.params = {{"PATH"}, {"on|off", ArgKind::Switch}};
  active.run = [](ScenarioContext& ctx, const ScenarioLine& line) {
    StepResult result;
    GameObject* o = ctx.object(line.arg(0), result);
    if (!o) return result;
    o->setActive(line.arg(1) == "on");
    return StepResult::pass();
  };
  steps.add(std::move(active));
}

}  // namespace qv
