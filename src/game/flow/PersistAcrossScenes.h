#pragma once
// Keeps one object alive across scene loads: the first becomes the instance and survives loads,
// any later copy destroys itself.
#include "engine/core/Behaviour.h"
#include "engine/core/Singleton.h"

namespace qv {

class PersistAcrossScenes : public Script<PersistAcrossScenes> {
 public:
  static inline Singleton<PersistAcrossScenes> instance;
  void awake() override;
};

}  // namespace qv
