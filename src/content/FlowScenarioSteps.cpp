#include "content/FlowScenarioSteps.h"

#include <string>

#include "engine/device/RemoteSettings.h"
#include "engine/harness/ScenarioSteps.h"
#include "sdk/playreview/ReviewManager.h"

namespace qv {

void addFlowScenarioSteps(ScenarioSteps& steps) {
  StepDef remote;
  remote.name = "set-remote-setting";
  remote.params = {{"KEY"}, {"VALUE", ArgKind::Switch}};
  remote.run = [](ScenarioContext&, const ScenarioLine& line) {
    RemoteSettings::setOverride(line.arg(0), line.arg(1) == "on");
    return StepResult::pass();
  };
  steps.add(std::move(remote));

  StepDef review;
  review.name = "expect-review-prompts";
  review.params = {{"N", ArgKind::Int}};
  review.run = [](ScenarioContext&, const ScenarioLine& line) {
    const int shown = playreview::ReviewManager::promptCount();
    if (std::to_string(shown) == line.arg(0)) return StepResult::pass();
    return StepResult::expected(line.arg(0) + " review prompts", std::to_string(shown));
  };
  steps.add(std::move(review));
}

}  // namespace qv
