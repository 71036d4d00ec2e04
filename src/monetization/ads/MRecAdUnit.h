#pragma once
// A medium-rectangle unit as the ads manager sees it.
#include <atomic>

#include "monetization/ads/AdUnit.h"
#include "monetization/configurations/BannerInfo.h"

namespace qv {

class MRecAdUnit : public AdUnit {
 public:
  AdFormat AdType() const override { return AdFormat::MRec; }
  // Whether one has loaded; asking starts a load when needed.
  virtual bool HasMRec() = 0;
  virtual void ShowMRec() = 0;
  virtual void HideMRec() = 0;
  virtual void LoadMRec() = 0;
  virtual void DestroyMRec() = 0;
  void SetMRecPosition(const BannerInfo& info) { bannerInfo.Set(info); }

 protected:
  std::atomic<bool> isLoaded{false};
  SharedValue<BannerInfo> bannerInfo;
};

}  // namespace qv
