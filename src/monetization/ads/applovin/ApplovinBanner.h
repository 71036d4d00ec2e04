#pragma once
// The MAX banner unit. Created at start-up at the configured position (320 wide, or adaptive),
// auto refresh on; the SDK loads it by itself. A load shows it when the game wants a banner (the
// manager picks the highest-priority loaded banner), else hides it; a failed load stops the
// refresh and, while a banner is wanted, hands over to the manager at once. Destroy only hides:
// the view is kept. Revenue: format Banner, placement "adaptive".
#include <atomic>

#include "monetization/ads/BannerAdUnit.h"

namespace qv {

enum class AutoRefresh { NotSet = 0, Enabled = 1, Disabled = 2 };

class ApplovinBanner : public BannerAdUnit {
 public:
  void Initialize(const std::string& id) override;
  void LoadBanner() override;
  bool HasBanner() override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;

 private:
  void SetAutoRefresh(AutoRefresh status);
  std::atomic<AutoRefresh> refreshStatus{AutoRefresh::NotSet};
};

}  // namespace qv
