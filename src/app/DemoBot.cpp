#include "app/DemoBot.h"

#include <cmath>

#include "engine/Log.h"

namespace qv::app {

void DemoBot::run(double seconds) {
  // For now the bot only watches: it steps the clock and reports scene changes.
  std::string lastScene = "\n";
  const int frames = static_cast<int>(std::lround(seconds / harness_.dt()));
  for (int i = 0; i < frames && harness_.running(); ++i) {
    const std::string scene = harness_.scenes().activeScene().name;
    if (scene != lastScene) {
      Log::info("Demo", scene.empty() ? "no scene loaded" : "scene \"" + scene + "\"");
      lastScene = scene;
    }
    harness_.stepFrames(1);
  }
  Log::info("Demo", "ran " + std::to_string(frames) + " frames");
}

}  // namespace qv::app
