#pragma once
// A banner unit as the ads manager sees it.
#include <atomic>

#include "monetization/ads/AdUnit.h"
#include "monetization/configurations/BannerInfo.h"

namespace qv {

class BannerAdUnit : public AdUnit {
 public:
  AdFormat AdType() const override { return AdFormat::Banner; }
  virtual void LoadBanner() = 0;
  // Whether a banner has loaded; a unit without one may start loading when asked.
  virtual bool HasBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual bool IsBannerActive() const { return _isBannerActive.load(); }
  void SetBannerPosition(const BannerInfo& info) { bannerInfo.Set(info); }

 protected:
  std::atomic<bool> isLoading{false};
  std::atomic<bool> hasBanner{false};
  std::atomic<bool> _isBannerActive{false};
  SharedValue<BannerInfo> bannerInfo;
};

}  // namespace qv
