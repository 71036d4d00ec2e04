#pragma once
// The theme lists' character card: when enabled, NothanksBtn shows 2.5 s later.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class UnlockThemeGirls : public Script<UnlockThemeGirls> {
 public:
  Ref<GameObject> NothanksBtn;
  static constexpr float kDelay = 2.5f;
  void onEnable() override { startRoutine(ShowLater()); }
  void remapRefs(const CloneMap& map) override { NothanksBtn.remap(map); }

 private:
  Routine ShowLater();
};

}  // namespace qv
