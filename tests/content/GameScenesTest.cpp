// Every scene of the build finds the pictures and sounds it asks for.
#include "content/GameScenes.h"

#include <gtest/gtest.h>

#include "content/GameAssets.h"
#include "engine/core/Log.h"
#include "engine/harness/Harness.h"

namespace {

using namespace qv;

TEST(GameScenes, EverySceneFindsItsPicturesAndSounds) {
  Harness harness({.onLaunch = [](Harness& h) {
    registerGameAssets();
    registerGameScenes(h.scenes());
  }});
  SceneManager& scenes = harness.scenes();
  // Keeps the loop from passing on an empty or half-registered scene table.
  ASSERT_GT(scenes.sceneCount(), 20);
  for (int index = 0; index < scenes.sceneCount(); ++index) {
    const std::string scene = scenes.sceneName(index);
    SCOPED_TRACE(scene);
    // The log history spans scenes, so clearing it before the load ties each message found below
    // to this scene.
    Log::clearHistory();
    // A scene that fails to load ends the whole test, leaving the later ones unchecked.
    ASSERT_TRUE(harness.loadScene(scene));
    harness.stepFrames(2);
    for (const auto& line : Log::history()) {
      EXPECT_EQ(line.find("[Resources]"), std::string::npos) << line;
      EXPECT_EQ(line.find("[Art]"), std::string::npos) << line;
    }
  }
}

}  // namespace
