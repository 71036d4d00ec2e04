#pragma once
// Starts analytics collection once the internet is reachable: asks Firebase to check its
// dependencies and, whatever the result, logs "Enabling firebase Analytics" and switches
// collection on. Without internet it looks again every 60 s of real time.
#include "engine/core/Behaviour.h"
#include "engine/core/Singleton.h"

namespace qv {

class InitializeFirebase_ZK : public Script<InitializeFirebase_ZK> {
 public:
  static inline Singleton<InitializeFirebase_ZK> _Instance;

  static constexpr float kRetrySeconds = 60.f;

  void awake() override { _Instance.claim(*this); }
  void start() override { startRoutine(StartWhenOnline()); }

 private:
  Routine StartWhenOnline();
};

}  // namespace qv
