#pragma once
// Keeps a settings store durable while the game runs: flushes it every `interval` seconds of
// real time and whenever the application is paused (the moment a phone may kill it). Quitting
// flushes through the store's owner. Runs at the end of the frame, after everything wrote.
#include "engine/core/World.h"

namespace qv {

class SettingsStore;

class StoreAutoFlush : public System {
 public:
  explicit StoreAutoFlush(SettingsStore& store, float interval = 5.f) : store_(store), interval_(interval) {}
  void onPhase(FramePhase phase) override;
  int flushCount() const { return flushes_; }

 private:
  SettingsStore& store_;
  float interval_;
  double last_ = 0;
  bool wasPaused_ = false;
  int flushes_ = 0;
};

}  // namespace qv
