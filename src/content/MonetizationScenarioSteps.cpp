#include "content/MonetizationScenarioSteps.h"

#include <cmath>
#include <filesystem>

#include "engine/core/Time.h"
#include "engine/harness/Harness.h"
#include "engine/harness/ScenarioSteps.h"
#include "engine/resource/Resources.h"
#include "game/ads/AdPlacements.h"
#include "monetization/analytics/AnalyticsManager.h"
#include "monetization/configurations/AdUnitIdInfo.h"
#include "monetization/remote/RemoteConfigManager.h"
#include "monetization/services/MonetizationServices.h"
#include "sdk/Outbox.h"
#include "sdk/firebase/FirebaseRemoteConfig.h"
#include "sdk/ump/ConsentInformation.h"

namespace qv {
namespace {

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

// Resolves a path against the scenario file's folder, not the working directory: "../data/a.json"
// in "tests/flow/x.txt" becomes "tests/data/a.json". The normalising is purely textual, so callers
// test for existence themselves. An absolute path replaces the folder.
std::string besideScenario(const ScenarioContext& ctx, const std::string& relative) {
  return (std::filesystem::path(ctx.file).parent_path() / relative).lexically_normal().string();
}

StepResult consent(ScenarioContext&, const ScenarioLine& line) {
  std::string purposes = line.arg(0);
  if (purposes == "accept") purposes = ump::ConsentInformation::kAcceptAll;
  if (purposes == "reject") purposes = ump::ConsentInformation::kRejectAll;
  if (purposes == "manage") purposes = ump::ConsentInformation::kManaged;
  if (!ump::ConsentInformation::FormShowing()) return StepResult::expected("the consent form on screen", "none");
  if (!ump::ConsentInformation::Answer(purposes)) {
    return StepResult::fail("consent takes accept, reject, manage or a text of 0 and 1, not " + inQuotes(line.arg(0)));
  }
  return StepResult::pass();
}

StepResult expectRecord(ScenarioContext&, const ScenarioLine& line) {
  std::string found;
  for (const auto& record : sdk::Outbox::records(line.arg(0))) {
    const std::string type = record.value("type", "");
    if (type == line.arg(1)) return StepResult::pass();
    if (!found.empty()) found += ", ";
    found += inQuotes(type);
  }
  return StepResult::expected("a " + inQuotes(line.arg(1)) + " report in the " + line.arg(0) + " outbox",
                              found.empty() ? "no reports" : "reports " + found);
}

StepResult expectRemote(ScenarioContext&, const ScenarioLine& line) {
  const auto record = RemoteConfigManager::Configuration().ToJson();
  if (!record.contains(line.arg(0))) return StepResult::fail("the remote record has no field " + inQuotes(line.arg(0)));
  const std::string value = record[line.arg(0)].dump();
  if (value == line.arg(1)) return StepResult::pass();
  return StepResult::expected(line.arg(0) + " " + line.arg(1), value);
}

StepResult reportAdRevenue(ScenarioContext&, const ScenarioLine& line) {
  AdRevenueInfo info;
  const auto& names = AdFormatNames();
  size_t format = 0;
  while (format < names.size() && names[format] != line.arg(1)) ++format;
  if (format == names.size()) return StepResult::fail("no ad format " + inQuotes(line.arg(1)));
  double revenue = 0;
  if (!parseScenarioNumber(line.arg(2), revenue)) return StepResult::fail("not a number: " + inQuotes(line.arg(2)));
  info.AdFormat = static_cast<AdFormat>(format);
  info.Platform = line.arg(0);
  info.AdSource = "ScenarioNetwork";
  info.AdUnitName = "scenario-unit";
  info.Revenue = revenue;
  info.Currency = "USD";
  info.AdPlacement = placements::SecInGameAd;
  AnalyticsManager::ReportAdRevenue(info);
  return StepResult::pass();
}

}  // namespace

void addMonetizationScenarioSteps(ScenarioSteps& steps) {
  steps.add({.name = "consent", .params = {{"ANSWER"}}, .run = consent});

  steps.add({.name = "set-consent-region",
             .params = {{"REGION"}},
             .run = [](ScenarioContext&, const ScenarioLine& line) {
               if (line.arg(0) != "regulated" && line.arg(0) != "other") {
                 return StepResult::fail("set-consent-region takes regulated or other");
               }
               ump::ConsentInformation::SetDeviceRegion(line.arg(0) == "regulated" ? ump::DeviceRegion::Regulated
                                                                                   : ump::DeviceRegion::Other);
               return StepResult::pass();
             }});

  steps.add({.name = "remote-server",
             .params = {{"FILE"}},
             .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
               const std::string file = besideScenario(ctx, line.arg(0));
               if (!std::filesystem::is_regular_file(file)) return StepResult::fail("no file " + inQuotes(file));
               firebase::FirebaseRemoteConfig::SetServerFile(file);
               return StepResult::pass();
             }});

  steps.add({.name = "remote-server-down",
             .params = {{"on|off", ArgKind::Switch}},
             .run = [](ScenarioContext&, const ScenarioLine& line) {
               firebase::FirebaseRemoteConfig::SetServerDown(line.arg(0) == "on");
               return StepResult::pass();
             }});

  steps.add({.name = "expect-remote", .params = {{"FIELD"}, {"VALUE"}}, .run = expectRemote});
  steps.add({.name = "expect-record", .params = {{"SERVICE"}, {"TYPE"}}, .run = expectRecord});

  steps.add({.name = "expect-no-report",
             .params = {{"SERVICE"}, {"EVENT"}},
             .run = [](ScenarioContext&, const ScenarioLine& line) {
               if (!sdk::Outbox::hasEvent(line.arg(0), line.arg(1))) return StepResult::pass();
               return StepResult::expected("no event " + inQuotes(line.arg(1)) + " in the " + line.arg(0) + " outbox",
                                           "one");
             }});

  steps.add({.name = "send-event",
             .params = {{"NAME"}, {"KEY", ArgKind::Text, true}, {"VALUE", ArgKind::Text, true}},
             .run = [](ScenarioContext&, const ScenarioLine& line) {
               if (line.args.size() == 2) return StepResult::fail("send-event needs a VALUE after its KEY");
               if (line.args.size() < 2) {
                 MonetizationServices::Analytics::SendEvent(line.arg(0));
               } else {
                 MonetizationServices::Analytics::SendEvent(line.arg(0), {{line.arg(1), line.arg(2)}});
               }
               return StepResult::pass();
             }});

  steps.add({.name = "report-ad-revenue",
             .params = {{"PLATFORM"}, {"FORMAT"}, {"REVENUE", ArgKind::Number}},
             .run = reportAdRevenue});

  steps.add({.name = "expect-time-scale",
             .params = {{"SCALE", ArgKind::Number}},
             .run = [](ScenarioContext&, const ScenarioLine& line) {
               double expected = 0;
               parseScenarioNumber(line.arg(0), expected);
               if (std::abs(Time::timeScale() - expected) < 1e-6) return StepResult::pass();
               return StepResult::expected("time scale " + line.arg(0), std::to_string(Time::timeScale()));
             }});

  steps.add({.name = "expect-no-object",
             .params = {{"PATH"}},
             .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
               if (!ctx.harness.find(line.arg(0), true)) return StepResult::pass();
               return StepResult::expected("no object at " + inQuotes(line.arg(0)), "one");
             }});

  steps.add({.name = "show-internet-panel-if-required",
             .run = [](ScenarioContext&, const ScenarioLine&) {
               MonetizationServices::Internet::ShowPanelIfRequired();
               return StepResult::pass();
             }});

  steps.add({.name = "add-data-root",
             .params = {{"DIR"}},
             .run = [](ScenarioContext& ctx, const ScenarioLine& line) {
               const std::string dir = besideScenario(ctx, line.arg(0));
               if (!std::filesystem::is_directory(dir)) return StepResult::fail("no folder " + inQuotes(dir));
               std::vector<std::string> roots = Resources::dataRoots();
               roots.insert(roots.begin(), dir);
               Resources::setDataRoots(std::move(roots));
               return StepResult::pass();
             }});
}

}  // namespace qv
