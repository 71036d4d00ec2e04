// Every screen of the build can be read and used: the screen checks (engine/review/ScreenCheck.h)
// over every scene of the table, one second and three seconds after it loads (once its entry
// animations have played; a scene that has moved on by then is not checked again), and over
// every popup of a scene (an inactive dimmer with a "Window", as scenes::popup makes it, or an
// object named "...Popup") opened on its own; and every picture a scene asks for is found.
#include <gtest/gtest.h>

#include <algorithm>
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

class Sweep {
 public:
  explicit Sweep(Harness& h) : harness_(h) {}

  // Checks the screen; with `inside`, only the objects at or below that path.
  void check(const std::string& scene, const std::string& moment, const std::string& inside = "") {
    for (const ScreenFault& f : ScreenCheck::run(harness_.world(), harness_.events().screenSize())) {
      if (!inside.empty() && f.object != inside && !f.object.starts_with(inside + "/")) continue;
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
}

}  // namespace
