#pragma once
// Keeps one object alive across scene loads: the first becomes the instance and survives loads,
// any later copy destroys itself.
#include "engine/core/Behaviour.h"

namespace qv {

class PersistAcrossScenes : public Script<PersistAcrossScenes> {
 public:
  static inline PersistAcrossScenes* instance = nullptr;
  void awake() override;
  void onDestroy() override;
};

}  // namespace qv
