#pragma once
// Screen resolution and low-memory handling, one kept instance for the run.
//
//   start       keep the first instance (it survives loads; later ones destroy their object);
//               below 3100 MB of system memory, halve the resolution.
//   low memory  (while enabled) unload unused assets; the first time in the run also halve the
//               resolution (resFlag).
//   halving     the largest supported resolution (the list's last entry) times 0.5, floored,
//               full-screen window.
#include "engine/core/Behaviour.h"
#include "engine/core/Singleton.h"

namespace qv {

class PerformanceHandler : public Script<PerformanceHandler> {
 public:
  static inline Singleton<PerformanceHandler> instant;
  static inline bool resFlag = false;

  static constexpr int kLowMemoryMb = 3100;

  void start() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  // The world may be torn down without destroy hooks; the process-wide listener must not stay.
  void onApplicationQuit() override { onDisable(); }

  void OnLowMemory();
  static void LowerResolution(float factor);

 private:
  int lowMemoryListener_ = 0;
};

}  // namespace qv
