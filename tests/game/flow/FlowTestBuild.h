#pragma once
// The build the flow tests play in: an empty first scene, the main menu, the hub and the flow
// scenes, with the shipped data folder and stand-in pictures for every sprite path (so a test can
// read which picture an image shows).
#include <initializer_list>
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "content/GameLaunch.h"
#include "content/GameScenes.h"
#include "engine/resource/FileLocations.h"
#include "engine/harness/Harness.h"
#include "engine/resource/Resources.h"
#include "game/state/GameManager.h"

namespace qv::test {

// The app-flow scenes of the game's table after the hub.
inline const std::initializer_list<std::string_view> kFlowScenes = {
    "MainSelection", "EventSelection-AB1", "EventSelection", "SelectionFreeMode", "SelectionMultiEvents",
    "Loading",       "Loading2",           "LuckyWheel",     "TestAds"};

// Appends the rows of the game's scene table with these names, in the order given.
inline void registerScenesOfTable(SceneManager& scenes, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    bool found = false;
    for (const GameScene& s : gameScenes()) {
      if (s.name != name) continue;
      scenes.registerScene(s.name, s.build);
      found = true;
    }
    EXPECT_TRUE(found) << "no scene \"" << name << "\" in the game's table";
  }
}

inline HarnessDef flowTestBuild(const std::string& dataDir = "", float fps = 60) {
  HarnessDef d;
  d.dataDir = dataDir;
  d.fresh = !dataDir.empty();
  d.fps = fps;
  d.onLaunch = [](Harness& h) {
    resetForLaunch();
    SceneManager& s = h.scenes();
    s.registerScene("Launch", [](World&) {});
    registerScenesOfTable(s, {"MainMenu", "MainSelection-AB1"});
    registerScenesOfTable(s, kFlowScenes);
    s.loadSceneImmediate("Launch");
  };
  return d;
}

// Shipped data and named stand-in sprites while it lives.
class FlowTestResources {
 public:
  FlowTestResources() {
    Resources::setDataRoots({qv::FileLocations::current().data().string()});
    provider_ = Resources::addProvider({.sprite = [](std::string_view path) -> SpritePtr {
      auto sprite = std::make_shared<Sprite>();
      sprite->name = std::string(path);
      sprite->size = {64, 64};
      return sprite;
    }});
  }
  ~FlowTestResources() { Resources::removeProvider(provider_); }

 private:
  int provider_;
};

}  // namespace qv::test
