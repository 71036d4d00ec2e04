#pragma once
// The build the flow tests play in: an empty first scene, the main menu, the hub and the flow
// scenes, with the shipped data folder and stand-in pictures for every sprite path (so a test can
// read which picture an image shows).
#include <memory>

#include "content/scenes/FlowScenes.h"
#include "content/scenes/LaunchScenes.h"
#include "content/scenes/MainMenuScene.h"
#include "engine/resource/FileLocations.h"
#include "engine/harness/Harness.h"
#include "engine/resource/Resources.h"
#include "game/state/GameManager.h"

namespace qv::test {

inline HarnessDef flowTestBuild(const std::string& dataDir = "", float fps = 60) {
  HarnessDef d;
  d.dataDir = dataDir;
  d.fresh = !dataDir.empty();
  d.fps = fps;
  d.onLaunch = [](Harness& h) {
    GameManager::ResetForLaunch();
    SceneManager& s = h.scenes();
    s.registerScene("Launch", [](World&) {});
    s.registerScene("MainMenu", buildMainMenuScene);
    s.registerScene("MainSelection-AB1", buildMainSelectionAB1Scene);
    registerFlowScenes(s);
    s.loadSceneImmediate("Launch");
  };
  return d;
}

// Shipped data and named stand-in sprites while it lives.
class FlowTestResources {
 public:
  FlowTestResources() {
    Resources::setDataRoots({qv::FileLocations::current().data().string()});
    provider_ = Resources::registerSpriteProvider([](std::string_view path) -> SpritePtr {
      auto sprite = std::make_shared<Sprite>();
      sprite->name = std::string(path);
      sprite->size = {64, 64};
      return sprite;
    });
  }
  ~FlowTestResources() { Resources::removeProvider(provider_); }

 private:
  int provider_;
};

}  // namespace qv::test
