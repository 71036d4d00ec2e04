#include "content/AdScenarioSteps.h"

#include "engine/core/GameObject.h"
#include "engine/harness/ScenarioSteps.h"
#include "engine/ui/OpBinding.h"
#include "sdk/adsim/AdProfile.h"
#include "sdk/adsim/AdViews.h"
#include "sdk/adsim/FullScreenAdScreen.h"

namespace qv {
namespace {

using sdk::AdKind;
using sdk::AdOutcome;
using sdk::FullScreenAdScreen;

// Supplies the "found" half of the failure messages of expect-ad and expect-no-ad.
std::string onScreen() {
  const auto view = FullScreenAdScreen::view();
  return view ? "a " + std::string(sdk::adKindName(view->kind)) + " ad" : "no full-screen ad";
}

// The parsed kind, outcome and code are thrown away here; setAds parses them again when the step
// runs.
std::string checkAds(const ScenarioLine& line, const ScenarioSteps&) {
  AdKind kind;
  AdOutcome outcome;
  long long code = 0;
  if (!sdk::AdProfiles::knownNetwork(line.arg(0))) return "unknown ad network \"" + line.arg(0) + "\" (max, admob)";
  if (!sdk::parseAdKind(line.arg(1), kind)) {
    return "unknown ad format \"" + line.arg(1) + "\" (Interstitial, Rewarded, AppOpen, Banner, MRec)";
  }
  if (!sdk::parseAdOutcome(line.arg(2), outcome)) return "unknown outcome \"" + line.arg(2) + "\" (fill, nofill, fail)";
  // CODE is optional, so it is checked only when a fourth word is present.
  if (line.args.size() > 3 && !parseScenarioInt(line.arg(3), code)) return "CODE must be a whole number, got " + line.arg(3);
  return "";
}

// kind and outcome start uninitialised and get their values only from a successful parse, which
// checkAds has already established for these words. For "ads max Rewarded fail -1009" the call
// receives "max", Rewarded, fail and -1009; without CODE it receives 0.
StepResult setAds(ScenarioContext&, const ScenarioLine& line) {
  AdKind kind;
  AdOutcome outcome;
  long long code = 0;
  sdk::parseAdKind(line.arg(1), kind);
  sdk::parseAdOutcome(line.arg(2), outcome);
  if (line.args.size() > 3) parseScenarioInt(line.arg(3), code);
  sdk::AdProfiles::setOutcome(line.arg(0), kind, outcome, static_cast<int>(code));
  return StepResult::pass();
}

std::string checkRewardOrder(const ScenarioLine& line, const ScenarioSteps&) {
  sdk::RewardOrder order;
  if (line.arg(0) != "max") return "only max takes a reward order, got \"" + line.arg(0) + "\" (AdMob pays before it dismisses)";
  if (!sdk::parseRewardOrder(line.arg(1), order)) {
    return "unknown reward order \"" + line.arg(1) + "\" (reward-first, hidden-first, no-reward)";
  }
  return "";
}

std::string checkFormat(const ScenarioLine& line, const ScenarioSteps&) {
  AdKind kind;
  // Banner and MRec are valid formats but never fill the screen, so they are refused here and have
  // expect-banner and expect-mrec instead.
  if (!sdk::parseAdKind(line.arg(0), kind) || kind == AdKind::Banner || kind == AdKind::MRec) {
    return "unknown full-screen ad format \"" + line.arg(0) + "\" (Interstitial, Rewarded, AppOpen)";
  }
  return "";
}

std::string checkShown(const ScenarioLine& line, const ScenarioSteps&) {
  return line.arg(0) == "shown" || line.arg(0) == "hidden" ? "" : "expected shown or hidden, got " + line.arg(0);
}

StepDef viewStep(const char* name, bool mrec) {
  StepDef def;
  def.name = name;
  def.params = {{"shown|hidden"}};
  def.validate = checkShown;
  // mrec and the label are captured by value because the function outlives this call.
  def.run = [mrec, what = std::string(mrec ? "an MRec" : "a banner")](ScenarioContext&, const ScenarioLine& line) {
    const bool want = line.arg(0) == "shown";
    const bool on = sdk::AdViews::anyOnScreen(mrec);
    if (on == want) return StepResult::pass();
    // Cutting the label after its first space drops the article: "a banner" gives "no banner on
    // screen" and "an MRec" gives "no MRec on screen".
    return StepResult::expected(want ? what + " on screen" : "no " + what.substr(what.find(' ') + 1) + " on screen",
                                on ? what + " on screen" : "none");
  };
  return def;
}

StepResult callOperation(ScenarioContext& ctx, const ScenarioLine& line) {
  StepResult result;
  // When no object is found, the lookup's own result is returned as the step's result.
  GameObject* target = ctx.object(line.arg(0), result);
  if (!target) return result;
  OpArg argument;
  if (line.args.size() > 2) {
    long long whole;
    double number;
    // The narrowest reading wins: "5" is passed as an int, "2.5" as a float and other words as
    // text. With no ARG the argument stays default-constructed.
    if (parseScenarioInt(line.arg(2), whole)) argument = static_cast<int>(whole);
    else if (parseScenarioNumber(line.arg(2), number)) argument = static_cast<float>(number);
    else argument = line.arg(2);
  }
  ui::OpBinding binding{Ref<GameObject>(*target), "", line.arg(1), argument, target->name()};
  if (binding.invoke("call", {})) return StepResult::pass();
  return StepResult::fail("operation \"" + line.arg(1) + "\" on \"" + line.arg(0) + "\" did not run (see the log)");
}

}  // namespace

void addAdScenarioSteps(ScenarioSteps& steps) {
  StepDef ads;
  ads.name = "ads";
  ads.params = {{"NETWORK"}, {"FORMAT"}, {"fill|nofill|fail"}, {"CODE", ArgKind::Int, true}};
  ads.validate = checkAds;
  ads.run = setAds;
  steps.add(std::move(ads));

  StepDef rewardOrder;
  rewardOrder.name = "ads-reward";
  rewardOrder.params = {{"NETWORK"}, {"reward-first|hidden-first|no-reward"}};
  rewardOrder.validate = checkRewardOrder;
  rewardOrder.run = [](ScenarioContext&, const ScenarioLine& line) {
    sdk::RewardOrder order;
    sdk::parseRewardOrder(line.arg(1), order);
    sdk::AdProfiles::setRewardOrder(line.arg(0), order);
    return StepResult::pass();
  };
  steps.add(std::move(rewardOrder));

  StepDef close;
  close.name = "ad-close";
  close.run = [](ScenarioContext&, const ScenarioLine&) {
    return FullScreenAdScreen::close() ? StepResult::pass() : StepResult::expected("a full-screen ad to close", "none");
  };
  steps.add(std::move(close));

  StepDef complete;
  complete.name = "ad-complete";
  complete.run = [](ScenarioContext&, const ScenarioLine&) {
    return FullScreenAdScreen::complete() ? StepResult::pass() : StepResult::expected("a full-screen ad to watch", "none");
  };
  steps.add(std::move(complete));

  StepDef expectAd;
  expectAd.name = "expect-ad";
  expectAd.params = {{"FORMAT"}};
  expectAd.validate = checkFormat;
  expectAd.run = [](ScenarioContext&, const ScenarioLine& line) {
    AdKind kind;
    sdk::parseAdKind(line.arg(0), kind);
    const auto view = FullScreenAdScreen::view();
    if (view && view->kind == kind) return StepResult::pass();
    return StepResult::expected("a " + std::string(sdk::adKindName(kind)) + " ad on screen", onScreen());
  };
  steps.add(std::move(expectAd));

  StepDef expectNoAd;
  expectNoAd.name = "expect-no-ad";
  expectNoAd.run = [](ScenarioContext&, const ScenarioLine&) {
    return FullScreenAdScreen::showing() ? StepResult::expected("no full-screen ad", onScreen()) : StepResult::pass();
  };
  steps.add(std::move(expectNoAd));

  steps.add(viewStep("expect-banner", false));
  steps.add(viewStep("expect-mrec", true));

  StepDef call;
  call.name = "call";
  call.params = {{"PATH"}, {"OPERATION"}, {"ARG", ArgKind::Text, true}};
  call.run = callOperation;
  steps.add(std::move(call));
}

}  // namespace qv
