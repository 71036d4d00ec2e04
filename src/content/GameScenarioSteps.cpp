/*
 * Adds steps that check shown toasts and reported events, and one that moves the clock. The two
 * checks read records kept by PlatformOverlay and Outbox, which resetForLaunch() clears, so they
 * see only what happened since the latest launch.
 */
#include "content/GameScenarioSteps.h"

#include <string>

#include "engine/core/DateTime.h"
#include "engine/harness/ScenarioSteps.h"
#include "sdk/Outbox.h"
#include "sdk/android/PlatformOverlay.h"

namespace qv {
namespace {

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

StepResult expectToast(ScenarioContext&, const ScenarioLine& line) {
  const std::string& text = line.arg(0);
  // Any toast on record counts, not just the newest; only the failure message is limited to the
  // last one.
  if (android::PlatformOverlay::wasShown(text)) return StepResult::pass();
  const auto& shown = android::PlatformOverlay::shown();
  return StepResult::expected("toast " + quoted(text),
                              shown.empty() ? "no toast" : "last toast " + quoted(shown.back().text));
}

StepResult expectReport(ScenarioContext&, const ScenarioLine& line) {
  const std::string& service = line.arg(0);
  const std::string& event = line.arg(1);
  if (sdk::Outbox::hasEvent(service, event)) return StepResult::pass();
  std::string found;
  // On failure, the names of the service's events are gathered for the message, such as events
  // "a", "b". Records of another type, or with none, are passed over.
  for (const auto& record : sdk::Outbox::records(service)) {
    if (record.value("type", "") != "event") continue;
    if (!found.empty()) found += ", ";
    found += quoted(record.value("name", ""));
  }
  return StepResult::expected("event " + quoted(event) + " in the " + service + " outbox",
                              found.empty() ? "no event reports" : "events " + found);
}

}  // namespace

void addGameScenarioSteps(ScenarioSteps& steps) {
  StepDef toast;
  toast.name = "expect-toast";
  toast.params = {{"TEXT"}};
  toast.run = expectToast;
  steps.add(std::move(toast));

  StepDef report;
  report.name = "expect-report";
  report.params = {{"SERVICE"}, {"EVENT"}};
  report.run = expectReport;
  steps.add(std::move(report));

  // The device's wall clock, pinned from here on, moves on by SECONDS (also across a restart).
  StepDef clock;
  clock.name = "advance-clock";
  clock.params = {{"SECONDS", ArgKind::Int}};
  clock.run = [](ScenarioContext&, const ScenarioLine& line) {
    // std::stoll throws on text that is not a number, so this relies on the parameter being
    // declared as Int.
    DateTime::shiftClock(std::stoll(line.arg(0)));
    return StepResult::pass();
  };
  steps.add(std::move(clock));
}

}  // namespace qv
