/*
 * At the end of a frame, flushes the store if the interval has elapsed or a pause has just begun.
 */
#include "engine/store/StoreAutoFlush.h"

#include "engine/device/Application.h"
#include "engine/store/SettingsStore.h"

namespace qv {

void StoreAutoFlush::onPhase(FramePhase phase) {
  if (phase != FramePhase::EndOfFrame) return;
  const double now = World::current().time().unscaledTime;
  const bool paused = Application::isPaused();
  const bool pausedNow = paused && !wasPaused_;
  wasPaused_ = paused;
  if (!pausedNow && now - last_ < interval_) return;
  // The interval restarts even when nothing is pending.
  last_ = now;
  if (!store_.hasPendingChanges()) return;
  store_.flush();
  ++flushes_;
}

}  // namespace qv
