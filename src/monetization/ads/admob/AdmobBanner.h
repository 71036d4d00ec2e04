#pragma once
// The AdMob banner unit. The first load waits for the manager's first request; each load makes a
// new banner view (320x50, or the anchored adaptive full-width size) at the mapped position. A
// load shows it when the game wants a banner (through the manager), else hides it; a failure
// waits for the next request. Destroy removes the view. Revenue: format Banner, placement "none".
#include <memory>

#include "monetization/ads/BannerAdUnit.h"
#include "sdk/admob/BannerView.h"

namespace qv {

class AdmobBanner : public BannerAdUnit {
 public:
  void Initialize(const std::string& id) override;
  void LoadBanner() override;
  bool HasBanner() override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;

  static admob::AdPosition AdmobPosition(BannerPosition position);

 private:
  void Subscribe(admob::BannerView& view);
  SharedValue<std::shared_ptr<admob::BannerView>> bannerView;
};

}  // namespace qv
