#include "game/flow/PerformanceHandler.h"

#include <cmath>

#include "engine/device/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/core/World.h"

namespace qv {

void PerformanceHandler::start() {
  if (!instant) {
    instant.claim(*this);
    world().dontDestroyOnLoad(gameObject());
  } else {
    world().destroy(gameObject());
  }
  if (SystemInfo::systemMemorySize() < kLowMemoryMb) LowerResolution(0.5f);
}

void PerformanceHandler::onEnable() {
  // Drops a listener that is still registered before adding a new one, so one signal does not call
  // OnLowMemory twice.
  onDisable();
  lowMemoryListener_ = Application::onLowMemory([this] { OnLowMemory(); });
}

void PerformanceHandler::onDisable() {
  if (lowMemoryListener_) Application::removeListener(lowMemoryListener_);
  lowMemoryListener_ = 0;
}

void PerformanceHandler::onDestroy() {
  onDisable();  // the listener must not outlive the component, however it ends
}

void PerformanceHandler::OnLowMemory() {
  if (SceneManager* scenes = SceneManager::of(world())) scenes->unloadUnusedAssets();
  // Assets are unloaded on every signal; only the resolution change below is limited to the first.
  if (resFlag) return;
  LowerResolution(0.5f);
  resFlag = true;
}

void PerformanceHandler::LowerResolution(float factor) {
  const auto list = Screen::resolutions();
  if (list.empty()) return;
  // Scaling starts from the largest listed size, not the current one, so repeated calls do not
  // compound: 1920 by 1080 with factor 0.5 gives 960 by 540 each time.
  const Resolution largest = list.back();
  Screen::setResolution(static_cast<int>(std::floor(largest.width * factor)),
                        static_cast<int>(std::floor(largest.height * factor)), true);
}

}  // namespace qv
