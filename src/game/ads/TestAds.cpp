#include "game/ads/TestAds.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/ads/AdPlacements.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/services/MonetizationServices.h"

namespace qv {

void TestAds::describe(OpTable<TestAds>& ops) {
  ops.add("ShowInterstitial", &TestAds::ShowInterstitial);
  ops.add("ShowRewarded", &TestAds::ShowRewarded);
  ops.add("ShowAppOpen", &TestAds::ShowAppOpen);
  ops.add("ShowBanner", &TestAds::ShowBanner);
  ops.add("HideBanner", &TestAds::HideBanner);
  ops.add("DestroyBanner", &TestAds::DestroyBanner);
  ops.add("ShowMRec", &TestAds::ShowMRec);
  ops.add("HideMRec", &TestAds::HideMRec);
  ops.add("DestroyMRec", &TestAds::DestroyMRec);
  ops.add("CheckInternet", &TestAds::CheckInternet);
  ops.add("ReloadScene", &TestAds::ReloadScene);
}

void TestAds::ShowInterstitial() { MonetizationServices::Ads::ShowInterstitial(placements::TestAdsInterstitial); }

void TestAds::ShowRewarded() {
  Ref<TestAds> self(*this);
  AdsManager::ShowRewarded(placements::TestAdsRewarded, [self] {
    TestAds* panel = self.get();
    if (!panel) return;
    ++panel->rewardCount;
    if (ui::Text* label = panel->countText.get()) label->text = "Reward Count : " + std::to_string(panel->rewardCount);
  });
}

void TestAds::ShowAppOpen() { AdsManager::ShowAppOpen(); }
void TestAds::ShowBanner() { MonetizationServices::Ads::ShowBanner(); }
void TestAds::HideBanner() { MonetizationServices::Ads::HideBanner(); }
void TestAds::DestroyBanner() { MonetizationServices::Ads::DestroyBanner(); }
void TestAds::ShowMRec() { MonetizationServices::Ads::ShowMRec(); }
void TestAds::HideMRec() { MonetizationServices::Ads::HideMRec(); }
void TestAds::DestroyMRec() { MonetizationServices::Ads::DestroyMRec(); }
void TestAds::CheckInternet() { MonetizationServices::Internet::ShowPanelIfRequired(); }
// Loads the active scene by its own name, which starts it anew.
void TestAds::ReloadScene() { SceneManager::current().loadScene(SceneManager::current().activeScene().name); }

}  // namespace qv
