// Every scene of the build finds the pictures and sounds it asks for.
#include "content/GameScenes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/GameAssets.h"
#include "content/GameLaunch.h"
#include "engine/core/Log.h"
#include "engine/harness/Harness.h"
#include "engine/resource/Resources.h"
#include "support/TempDir.h"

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

// The pictures the window bakes ahead of the first launch are the ones a first launch asks for
// on its way to its first frame (the launch scene and the privacy panel, shown or waiting): none
// missing, which would bake on that way, and none to spare.
TEST(GameScenes, FirstScreenArtIsWhatAFirstLaunchAsksFor) {
  Resources::reset();  // nothing cached: every picture is asked of the providers
  registerGameAssets();  // the launch replaces these providers, and keeps the spy's first in line
  std::set<std::string> asked;
  Resources::addProvider({.sprite = [&asked](std::string_view path) {
    asked.emplace(path);
    return SpritePtr();  // the game's art serves it
  }});
  qv::test::TempDir dir("first-screen-art");
  {
    Harness harness({.dataDir = dir.path().string(), .onLaunch = [](Harness& h) {
                       launchGame(h.scenes());
                       h.scenes().loadSceneImmediate(0);
                     }});
    harness.stepFrames(1);
    EXPECT_TRUE(harness.find("PrivacyPolicyPanel/Window/AcceptButton")) << "a first launch";
    const std::vector<std::string>& prefetched = firstScreenArt();
    EXPECT_EQ(std::set<std::string>(prefetched.begin(), prefetched.end()), asked);
  }
  Resources::reset();
}

}  // namespace
