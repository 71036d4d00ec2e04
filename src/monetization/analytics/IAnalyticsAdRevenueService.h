#pragma once
// An analytics network that takes paid ad impressions (called from the ad SDKs' threads).
#include "monetization/ads/AdRevenueInfo.h"

namespace qv {

class IAnalyticsAdRevenueService {
 public:
  virtual ~IAnalyticsAdRevenueService() = default;
  virtual void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) = 0;
};

}  // namespace qv
