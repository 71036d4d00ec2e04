#pragma once
// A scene-bound rewarded-video button: CallRewardedAd() asks the ads manager for a video with
// PlacementName and, once the reward is earned (main thread), runs every handler bound to
// OnRewardComplete in scene data; CallRewardedAd(placement, onComplete) uses `placement` and runs
// `onComplete` after them.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/UiEvent.h"

namespace qv {

class RewardedAdAdapter : public Script<RewardedAdAdapter>, public BindsOperations {
 public:
  static void describe(OpTable<RewardedAdAdapter>& ops);

  std::string PlacementName;
  ui::UiEvent<> OnRewardComplete;

  void CallRewardedAd();
  void CallRewardedAd(const std::string& placement, std::function<void()> onComplete);
  void remapRefs(const CloneMap& map) override { OnRewardComplete.remap(map); }
  void boundOperations(std::vector<Binding>& out) const override {
    OnRewardComplete.boundOperations("OnRewardComplete", out);
  }
};

}  // namespace qv
