#include "content/GameScenes.h"

#include "content/AdScenarioSteps.h"
#include "content/FlowScenarioSteps.h"
#include "content/GameAssets.h"
#include "content/GameLaunch.h"
#include "content/GameScenarioSteps.h"
#include "content/dressup/DressUpScenes.h"
#include "content/scenes/FlowScenes.h"
#include "content/scenes/LaunchScenes.h"
#include "content/scenes/MainMenuScene.h"
#include "content/scenes/TestAdsScene.h"
#include "engine/scene/SceneManager.h"
#include "engine/harness/ScenarioSteps.h"

namespace qv {

void registerGameScenes(SceneManager& scenes) {
  registerGameAssets();
  prepareGameLaunch(scenes);
  scenes.registerScene("Launch", buildLaunchScene);                    // 0
  scenes.registerScene("MainMenu", buildMainMenuScene);                // 1
  scenes.registerScene("LogoIntro", buildLogoIntroScene);              // 2
  scenes.registerScene("Splash", buildSplashScene);                    // 3: the launch scene loads it
  scenes.registerScene("MainSelection-AB1", buildMainSelectionAB1Scene);
  registerFlowScenes(scenes);
  dressup::registerDressUpScenes(scenes);
  scenes.registerScene("TestAds", buildTestAdsScene);  // developer scene
}

void registerGameScenarioSteps(ScenarioSteps& steps) {
  addGameScenarioSteps(steps);
  addFlowScenarioSteps(steps);
  addAdScenarioSteps(steps);
}

}  // namespace qv
