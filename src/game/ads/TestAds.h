#pragma once
// The developer panel of advertising: one operation per ads-manager call, for buttons.
//   interstitial "test_ads"; rewarded "TestAds_Count", counting rewards in countText as
//   "Reward Count : N"; app-open; banner and MRec show, hide and destroy; the internet panel
//   check; reloading the current scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace qv {

namespace ui {
class Text;
}

class TestAds : public Script<TestAds> {
 public:
  static void describe(OpTable<TestAds>& ops);

  Ref<ui::Text> countText;
  int rewardCount = 0;

  void ShowInterstitial();
  void ShowRewarded();
  void ShowAppOpen();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void ShowMRec();
  void HideMRec();
  void DestroyMRec();
  void CheckInternet();
  void ReloadScene();
  void remapRefs(const CloneMap& map) override { countText.remap(map); }
};

}  // namespace qv
