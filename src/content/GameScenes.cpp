#include "content/GameScenes.h"

#include "content/AdScenarioSteps.h"
#include "content/FlowScenarioSteps.h"
#include "content/GameScenarioSteps.h"
#include "content/MonetizationScenarioSteps.h"
#include "content/dressup/DressUpScenarioSteps.h"
#include "content/dressup/DressUpScenes.h"
#include "content/scenes/LaunchScenes.h"
#include "content/scenes/LoadingScenes.h"
#include "content/scenes/LuckyWheelScene.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/MainSelectionScene.h"
#include "content/scenes/SelectionScenes.h"
#include "content/scenes/TestAdsScene.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/SceneNames.h"
#include "engine/harness/ScenarioSteps.h"

namespace qv {

const std::vector<GameScene>& gameScenes() {
  static const std::vector<GameScene> table = [] {
    std::vector<GameScene> t = {
        {sceneNames::Launch, buildLaunchScene},        // 0
        {sceneNames::MainMenu, buildMainMenuScene},    // 1
        {sceneNames::LogoIntro, buildLogoIntroScene},  // 2
        {sceneNames::Splash, buildSplashScene},        // 3: the launch scene loads it
        {sceneNames::MainSelectionAB1, buildMainSelectionAB1Scene},
        {sceneNames::MainSelection, buildMainSelectionScene},
        {sceneNames::EventSelectionAB1, buildEventSelectionAB1Scene},
        {sceneNames::EventSelection, buildEventSelectionScene},
        {sceneNames::SelectionFreeMode, buildSelectionFreeModeScene},
        {sceneNames::SelectionMultiEvents, buildSelectionMultiEventsScene},
        {sceneNames::Loading, buildCrossPromotionLoadingScene},
        {sceneNames::Loading2, buildLoading2Scene},
        {sceneNames::LuckyWheel, buildLuckyWheelScene},
        {sceneNames::TestAds, buildTestAdsScene},  // developer scene of the ads test panel
    };
    // The dress-up scenes last, in the order of their theme table.
    for (const dressup::DressUpSceneEntry& e : dressup::dressUpScenes()) {
      t.push_back({std::string(e.name), [&e](World& world) { e.build(world); }});
    }
    return t;
  }();
  return table;
}

void registerGameScenes(SceneManager& scenes) {
  for (const GameScene& s : gameScenes()) scenes.registerScene(s.name, s.build);
}

void registerGameScenarioSteps(ScenarioSteps& steps) {
  addGameScenarioSteps(steps);
  addFlowScenarioSteps(steps);
  addMonetizationScenarioSteps(steps);
  addAdScenarioSteps(steps);
  addDressUpScenarioSteps(steps);
}

}  // namespace qv
