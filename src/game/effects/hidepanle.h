#pragma once
// A panel that hides itself `time` seconds after it is shown (shown again: the delay restarts).
//   FalseOtherAll   hides every object of Popups
//   ActivePopUp(n)  the long toast "Avatar will be given as a Reward"
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

class hidepanle : public Script<hidepanle> {
 public:
  static void describe(OpTable<hidepanle>& ops) {
    ops.add("FalseOtherAll", &hidepanle::FalseOtherAll);
    ops.add("ActivePopUp", &hidepanle::ActivePopUp);
  }

  float time = 0;  // s
  std::vector<Ref<GameObject>> Popups;

  static constexpr const char* kAvatarToast = "Avatar will be given as a Reward";

  void onEnable() override;
  void remapRefs(const CloneMap& map) override {
    for (auto& p : Popups) p.remap(map);
  }

  void FalseOtherAll();
  void ActivePopUp(int);

 private:
  Routine HideLater();
};

}  // namespace qv
