#pragma once
// Adjust as an analytics network: started with AdjustConfiguration (its attribution changes go to
// AppMetrica as an external attribution from Adjust), and paid impressions as Adjust ad revenue
// with the source "applovin_max_sdk" or "admob_sdk" by platform.
#include <atomic>

#include "monetization/analytics/IAnalyticsAdRevenueService.h"
#include "monetization/analytics/IAnalyticsInitialization.h"

namespace qv {

class AdjustAnalyticsNetwork : public IAnalyticsInitialization, public IAnalyticsAdRevenueService {
 public:
  // "Initiazling..." (the runtime's own spelling); a missing or bad record leaves Adjust off.
  void Initialize() override;
  bool IsInitialized() const override { return initialized_.load(); }
  void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) override;

 private:
  std::atomic<bool> initialized_{false};
};

}  // namespace qv
