#pragma once
// A headless game holding only the dress-up scenes, on the stepped clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "content/dressup/DressUpScenes.h"
#include "engine/audio/AudioListener.h"
#include "engine/harness/Harness.h"
#include "engine/core/Log.h"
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

  // Loads a dress-up scene and closes its description (as its close button does), so that the
  // tab bar and the dress panel are open, their grids settled after their entrance.
  DressUp& loadToWardrobe(const std::string& scene) {
    DressUp& d = load(scene);
    d.DescriptionCross();
    harness->stepSeconds(2.2);
    EXPECT_TRUE(shown("MainGrid"));
    return d;
  }

  // Presses the tab of a category, switching to the panel that holds it first.
  bool pressTab(const std::string& category) {
    GameObject* tab = find(category + "Tab");
    if (tab && !tab->activeInHierarchy()) {
      harness->press("MainGrid/" + std::string(shown("MakeUpPanelBtn") ? "MakeUpPanelBtn" : "DressUpPanelBtn") + "/Switch");
      harness->stepSeconds(0.6);
    }
    return harness->press(category + "Tab").reachedTarget();
  }

  Harness& h() { return *harness; }
  GameObject* find(const std::string& path) { return harness->find(path, true); }
  bool shown(const std::string& path) {
    GameObject* o = find(path);
    return o && o->activeSelf();
  }
  std::string sprite(const std::string& path) { return harness->spritePath(path).value_or("<no image>"); }
  float fill(const std::string& path) { return harness->fill(path).value_or(-1); }

  // Calls a DressUp operation by name, as a button binding does.
  void call(const std::string& op, OpArg arg = {}) { EXPECT_TRUE(DressUp::instance->call(op, arg)) << op; }

  // The item numbers whose highlight is on in "<category>Grid"; every other item shows its frame.
  std::vector<int> lit(const std::string& category) {
    std::vector<int> on;
    GameObject* grid = find(category + "Grid");
    if (!grid) return on;
    for (Transform* child : grid->transform().children()) {
      GameObject& item = child->gameObject();
      if (item.name().rfind("Item", 0) != 0) continue;
      const bool highlight = item.getComponent<ui::Image>()->enabled();
      const bool frame = item.transform().child(0)->gameObject().activeSelf();
      EXPECT_NE(highlight, frame) << item.name() << ": the highlight and the plain frame go together";
      if (highlight) on.push_back(std::stoi(item.name().substr(4)));
    }
    return on;
  }

  // Sounds started from objects whose names begin with `prefix` ("Task", "Click").
  static int soundsFrom(const std::string& prefix) {
    int n = 0;
    for (const auto& p : AudioListener::played()) n += p.object.rfind(prefix, 0) == 0;
    return n;
  }

  std::unique_ptr<Harness> harness;
};

}  // namespace qv::test
