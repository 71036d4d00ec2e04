#pragma once
// A headless game holding only the dress-up scenes, on the stepped clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/GameAssets.h"
#include "content/dressup/DressUpScenes.h"
#include "engine/Harness.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "game/state/GameManager.h"
#include "game/studio/DressUp.h"

namespace qv::test {

class WardrobeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameManager::ResetForLaunch();
    HarnessDef def;
    def.onLaunch = [](Harness& h) {
      registerGameAssets();
      dressup::registerDressUpScenes(h.scenes());
    };
    harness = std::make_unique<Harness>(def);
  }

  // Loads a dress-up scene and runs its first frame, so that its DressUp has started.
  DressUp& load(const std::string& scene) {
    EXPECT_TRUE(harness->loadScene(scene));
    harness->stepFrames(1);
    EXPECT_NE(DressUp::instance, nullptr);
    return *DressUp::instance;
  }

  Harness& h() { return *harness; }
  GameObject* find(const std::string& path) { return harness->find(path, true); }
  bool shown(const std::string& path) {
    GameObject* o = find(path);
    return o && o->activeSelf();
  }
  std::string sprite(const std::string& path) { return harness->spritePath(path).value_or("<no image>"); }
  float fill(const std::string& path) { return harness->fill(path).value_or(-1); }

  std::unique_ptr<Harness> harness;
};

}  // namespace qv::test
