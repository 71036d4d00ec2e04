#pragma once
// The lock overlay of a wardrobe item that a rewarded video opens.
//
//   enabled   reads the overlay's stored count (key: the overlay object's name, default 0) and
//             shows "count/unLockOnVideoCount" in textToShowCount; a non-zero count opens
//             TempUnlock and PremanentUnlock overlays at once, VideoCountUnlock ones once it has
//             reached unLockOnVideoCount; otherwise the item under it is made not pressable.
//   CallRewardedVideo   online: a rewarded video for "SubGrid_ItemUnlock"; offline: the long toast
//             "No network available".
//   reward    (main thread, only when earned) TempUnlock / PremanentUnlock: unlock; VideoCountUnlock:
//             the stored count + 1 (flushed at once, so a kill keeps it), unlock at the target,
//             else the label. The confirmation popup closes when showPopup.
//   unlock    the parent's 2D collider, else its button, enabled again; the overlay destroyed.
//             Neither unlock type is stored: the item locks again when the scene is built anew.
//   failures  an exception inside any of these handlers is caught, logged with " function not
//             set" and handed to the game's exception reporter (GeneralScript::ReportException)
//             with its message and "function not set".
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

namespace ui {
class Text;
}

enum class RewardedVideoType { TempUnlock = 0, PremanentUnlock = 1, VideoCountUnlock = 2 };

class DestroyableRewardedAdCaller_ZK : public Script<DestroyableRewardedAdCaller_ZK> {
 public:
  static void describe(OpTable<DestroyableRewardedAdCaller_ZK>& ops);

  bool showPopup = false;
  Ref<GameObject> confirmationPopup;
  RewardedVideoType rewardedVideoType = RewardedVideoType::TempUnlock;
  int unLockOnVideoCount = 1;
  Ref<ui::Text> textToShowCount;  // optional

  void onEnable() override;
  void remapRefs(const CloneMap& map) override;

  void CallRewardedVideo();
  void RewardedVideoFailed();
  // The reward handler (public for the developer panel and tests).
  void OnRewarded();

 private:
  int StoredCount() const;
  void ShowCount(int count);
  void Unlock();
  void SetParentInteraction(bool on);
  void HidePopup();
};

}  // namespace qv
