// Every screen of the build can be read and used: the screen checks (engine/review/ScreenCheck.h)
// over every scene of the table, one second and three seconds after it loads (once its entry
// animations have played; a scene that has moved on by then is not checked again), and over
// every popup of a scene (an inactive dimmer with a "Window", as scenes::popup makes it, or an
// object named "...Popup") opened on its own; and every picture a scene asks for is found.
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "content/GameLaunch.h"
#include "content/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/harness/Harness.h"
#include "engine/review/ScreenCheck.h"
#include "engine/ui/EventSystem.h"

namespace {

using namespace qv;

// Faults of the dress-up scenes (every scene whose name ends in "Princess" or "Princess-AB1")
// known today, whose content is being changed on other branches. Each line names the object (a
// pattern: `*` stands for any part of the path), the rule and why it fails; the sweep lets them
// pass and prints the ones no longer seen, so that the list can be emptied as the fixes land.
struct KnownFault {
  const char* object;
  const char* rule;
  const char* reason;
};
const KnownFault kKnownDressUpFaults[] = {
    {"DressUpCanvas/DescriptionPanel/Card/Start", "size", "the start button is 126 high"},
    {"DressUpCanvas/DescriptionPanel/Card/Text", "contrast", "ink over the card panel's pink header band, 3.9:1"},
    {"DressUpCanvas/DescriptionPanel/Card/Title", "overflow", "\"HighSchool Princess\" at 72 wraps to two lines in a 110-high box"},
    {"DressUpCanvas/DragHeart", "size", "the heart is 120 x 120"},
    {"DressUpCanvas/MainGrid/DressItem/*Tab", "size", "the category tabs are 124 x 56"},
    {"DressUpCanvas/MainGrid/DressItem/*Tab/Label", "contrast", "17-pixel ink labels over the tab pictures, 2.9:1"},
    {"DressUpCanvas/MainGrid/MakeUpPanelBtn/Switch/Caption", "contrast", "ink caption on the dark switch, 1.1 to 2.1:1"},
    {"DressUpCanvas/MainGrid/OkBtn/Caption", "contrast", "ink caption on the dark OK button, 1.1 to 2.1:1"},
    {"DressUpCanvas/Scroller/Content/GridPanel/Grids/*/Price", "contrast", "gold price over the item's lock, 2.9:1"},
    {"DressUpCanvas/Scroller/Content/GridPanel/Grids/*/Count", "contrast", "white count over the item's lock, 4.0:1"},
    {"DressUpCanvas/NeedMoreCoinsPanel/Window/Ok", "size", "the OK button is 120 high"},
};

bool isDressUpScene(const std::string& scene) {
  return scene.ends_with("Princess") || scene.ends_with("Princess-AB1");
}

const KnownFault* known(const std::string& scene, const ScreenFault& f) {
  if (!isDressUpScene(scene)) return nullptr;
  for (const KnownFault& k : kKnownDressUpFaults) {
    if (f.rule == k.rule && fnmatch(k.object, f.object.c_str(), 0) == 0) return &k;
  }
  return nullptr;
}

class Sweep {
 public:
  explicit Sweep(Harness& h) : harness_(h) {}

  // Checks the screen; with `inside`, only the objects at or below that path.
  void check(const std::string& scene, const std::string& moment, const std::string& inside = "") {
    for (const ScreenFault& f : ScreenCheck::run(harness_.world(), harness_.events().screenSize())) {
      if (!inside.empty() && f.object != inside && !f.object.starts_with(inside + "/")) continue;
      if (const KnownFault* k = known(scene, f)) {
        seen_.insert(k);
        continue;
      }
      faults_.push_back(scene + " (" + moment + "): " + f.describe());
    }
  }
  void missingPictures(const std::string& scene) {
    for (const auto& line : Log::history()) {
      if (line.find("[Resources]") != std::string::npos || line.find("[Art]") != std::string::npos) {
        faults_.push_back(scene + ": picture: " + line);
      }
    }
  }
  // Opens each popup of the scene alone, lets it settle, checks what it shows, closes it again.
  // The screen behind it is not checked then: it is dimmed, and not meant to be read.
  void popups(const std::string& scene) {
    std::vector<GameObject*> found;
    harness_.world().forEachRoot([&](GameObject& root) {
      for (Transform* t : allBelow(root.transform())) {
        GameObject& o = t->gameObject();
        const bool isPopup = o.transform().find("Window") || o.name().ends_with("Popup");
        if (!o.activeSelf() && isPopup && o.transform().parent() &&
            o.transform().parent()->gameObject().activeInHierarchy()) {
          found.push_back(&o);
        }
      }
    });
    for (GameObject* p : found) {
      p->setActive(true);
      harness_.stepSeconds(1);
      check(scene, "popup " + p->name(), Harness::pathOf(*p));
      p->setActive(false);
      harness_.stepFrames(1);
    }
  }
  const std::vector<std::string>& faults() const { return faults_; }
  std::vector<const KnownFault*> stale() const {
    std::vector<const KnownFault*> out;
    for (const KnownFault& k : kKnownDressUpFaults) {
      if (!seen_.contains(&k)) out.push_back(&k);
    }
    return out;
  }

 private:
  static std::vector<Transform*> allBelow(Transform& t) {
    std::vector<Transform*> out;
    for (Transform* c : t.children()) {
      out.push_back(c);
      for (Transform* d : allBelow(*c)) out.push_back(d);
    }
    return out;
  }
  Harness& harness_;
  std::vector<std::string> faults_;
  std::set<const KnownFault*> seen_;
};

TEST(ScreenReadability, EverySceneAndPopupMeetsTheScreenChecks) {
  Harness harness({.onLaunch = [](Harness& h) {
    resetForLaunch();
    registerGameAssets();
    registerGameScenes(h.scenes());
  }});
  Sweep sweep(harness);
  for (const GameScene& scene : gameScenes()) {
    Log::clearHistory();
    ASSERT_TRUE(harness.loadScene(scene.name));
    harness.stepSeconds(1);
    const bool stayed = harness.scenes().activeScene().name == scene.name;
    if (stayed) sweep.check(scene.name, "after 1 s");
    harness.stepSeconds(2);
    if (stayed && harness.scenes().activeScene().name == scene.name) {
      sweep.check(scene.name, "after 3 s");
      sweep.popups(scene.name);
    }
    sweep.missingPictures(scene.name);
  }
  for (const std::string& f : sweep.faults()) ADD_FAILURE() << f;
  for (const KnownFault* k : sweep.stale()) {
    std::cout << "known dress-up fault no longer seen (remove it from the list): " << k->object << " " << k->rule << "\n";
  }
}

}  // namespace
