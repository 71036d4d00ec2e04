/*
 * Launches the real game content in a harness and checks that its scene names and loading targets
 * agree. It first checks the named constants and the fixed leading positions, then loads each
 * scene in turn and walks its whole object tree, inactive objects included. Loading controllers
 * and button bindings are both compared with the same scene table, so a renamed or removed scene
 * shows up here.
 */
#include <set>

#include "content/GameLaunch.h"
#include "engine/harness/Harness.h"
#include "engine/ui/Button.h"
#include "game/flow/LoadingHandeler_ZK.h"
#include "game/flow/SceneNames.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

// Every loading target authored in any scene of the build (a controller's sceneName or
// sceneIndex, an event card's level) names a scene of that build.
TEST(GameSceneTable, EveryAuthoredLoadingTargetIsAScene) {
  Harness harness({.onLaunch = [](Harness& h) {
    launchGame(h.scenes());
    h.scenes().loadSceneImmediate(0);
  }});
  SceneManager& scenes = harness.scenes();
  for (const char* name : {sceneNames::MainSelectionAB1, sceneNames::MainSelection, sceneNames::MainMenu,
                           sceneNames::EventSelectionAB1, sceneNames::EventSelection, sceneNames::SelectionFreeMode,
                           sceneNames::SelectionMultiEvents, sceneNames::Loading, sceneNames::Loading2,
                           sceneNames::LuckyWheel}) {
    EXPECT_TRUE(scenes.hasScene(name)) << name;
  }
  // Controllers may address a scene by index, so moving one of these leading entries changes what
  // an index opens.
  EXPECT_EQ(scenes.sceneName(0), "Launch");
  EXPECT_EQ(scenes.sceneName(1), "MainMenu");
  EXPECT_EQ(scenes.sceneName(2), "LogoIntro");
  EXPECT_EQ(scenes.sceneName(3), "Splash");

  int controllers = 0;
  std::set<std::string> crossPromotion;
  for (int index = 0; index < scenes.sceneCount(); ++index) {
    const std::string scene = scenes.sceneName(index);
    ASSERT_TRUE(harness.loadScene(scene));
    for (GameObject* root : harness.world().roots(harness.world().activeScene())) {
      for (auto* handler : root->getComponentsInChildren<LoadingHandeler_ZK>(true)) {
        ++controllers;
        if (handler->IsForCrossPromotion) crossPromotion.insert(scene);
        // The target comes from the index or from the name, according to sceneUnloking; an empty
        // name counts as no target and is skipped.
        if (handler->sceneUnloking == SceneUnlocking::FromSceneIndex) {
          EXPECT_TRUE(handler->sceneIndex >= 0 && handler->sceneIndex < scenes.sceneCount()) << scene;
        } else if (!handler->sceneName.empty()) {
          EXPECT_TRUE(scenes.hasScene(handler->sceneName)) << scene << ": " << handler->sceneName;
        }
      }
      for (auto* button : root->getComponentsInChildren<ui::Button>(true)) {
        for (const auto& binding : button->onClick.bindings()) {
          if (binding.operation != "PreviousLevelLoad") continue;
          // get_if gives null when the argument is not a string, so the ASSERT below must precede
          // the dereference.
          const auto* level = std::get_if<std::string>(&binding.argument);
          ASSERT_NE(level, nullptr) << scene;
          EXPECT_TRUE(scenes.hasScene(*level)) << scene << ": " << *level;
        }
      }
    }
  }
  // Keeps the test from passing on a walk that found no controllers to check.
  EXPECT_GE(controllers, 2);
  EXPECT_TRUE(crossPromotion.count("Loading"));
}

}  // namespace
