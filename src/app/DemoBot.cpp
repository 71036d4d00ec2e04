#include "app/DemoBot.h"

#include <cmath>

#include "app/AppLogTag.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace qv::app {

GameObject* DemoBot::pickButton() {
  std::vector<GameObject*> candidates;
  const Vec2 screen = harness_.events().screenSize();
  for (GameObject* root : harness_.world().allRoots()) {
    for (ui::Button* b : root->getComponentsInChildren<ui::Button>()) {
      if (!b->isInteractable()) continue;
      const auto at = harness_.screenPointOf(b->gameObject());
      if (!at || at->x < 0 || at->y < 0 || at->x >= screen.x || at->y >= screen.y) continue;
      GameObject* hit = harness_.events().raycast(*at);
      // The ray may hit a child of the button, such as its label; anything else in front means the
      // button is covered.
      if (!hit || !(hit == &b->gameObject() || hit->transform().isChildOf(b->transform()))) continue;
      candidates.push_back(&b->gameObject());
    }
  }
  if (candidates.empty()) return nullptr;
  return candidates[std::uniform_int_distribution<size_t>(0, candidates.size() - 1)(rng_)];
}

void DemoBot::run(double seconds) {
  std::string lastScene = "\n";
  const int frames = static_cast<int>(std::lround(seconds / harness_.dt()));
  const int tapEvery = std::max(1, static_cast<int>(std::lround(tapInterval / harness_.dt())));
  for (int i = 1; i <= frames && harness_.running(); ++i) {
    const std::string scene = harness_.scenes().activeScene().name;
    if (scene != lastScene) {
      Log::info(LogTag::Demo, scene.empty() ? "no scene loaded" : "scene \"" + scene + "\"");
      lastScene = scene;
    }
    if (i % tapEvery == 0) {
      if (GameObject* button = pickButton()) {
        Log::info(LogTag::Demo, "tap \"" + Harness::pathOf(*button) + "\"");
        ++taps_;
        harness_.press(*button);  // takes this frame and the next
        ++i;
        continue;
      }
    }
    harness_.stepFrames(1);
  }
  Log::info(LogTag::Demo, "ran " + std::to_string(frames) + " frames, " + std::to_string(taps_) + " taps");
}

}  // namespace qv::app
