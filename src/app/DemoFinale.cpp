#include "app/DemoFinale.h"

#include "app/AppLogTag.h"
#include "content/GameScenes.h"
#include "engine/core/Log.h"
#include "engine/harness/Harness.h"
#include "engine/harness/ScenarioRunner.h"
#include "sdk/adsim/FullScreenAdScreen.h"

namespace qv::app {

std::string_view DemoFinale::script() {
  return R"(# The Indian princess's free round: her description closes itself, the item grids drop in.
load-scene "Indian Princess"
wait-until MainGrid active 5
wait 1.7
tap DressGrid/Item2
tap NecklaceTab
tap NecklaceGrid/Item5
tap EarringsTab
tap EarringsGrid/Item2
tap CrownTab
tap CrownGrid/Item2
# Hair and lips on the make-up panel, then back to the dress panel for the background.
tap MakeUpPanelBtn/Switch
tap HairGrid/Item5
tap LipsTab
tap LipsGrid/Item3
tap DressUpPanelBtn/Switch
wait 0.6
tap BackgroundTab
tap BackgroundGrid/Item3
# OK zooms out to the finished look; its buttons rise into place.
tap OkBtn
wait 2.4
expect-active SemiFinalGrid
expect-no-ad
)";
}

bool DemoFinale::play(Harness& harness) {
  if (!harness.running()) {
    Log::warning(LogTag::Demo, "no finished look: the game has quit");
    return false;
  }
  if (sdk::FullScreenAdScreen::close()) harness.stepFrames(2);
  ScenarioSteps steps = ScenarioSteps::builtins();
  registerGameScenarioSteps(steps);
  ScenarioRunner runner(harness, std::move(steps));
  const ScenarioOutcome outcome = runner.runText(script(), "demo finale");
  if (outcome.exitCode != 0) {
    Log::warning(LogTag::Demo, "no finished look: " + outcome.message);
    return false;
  }
  Log::info(LogTag::Demo, "ended on the Indian princess's finished look");
  return true;
}

}  // namespace qv::app
