#pragma once
// The analytics manager: events and paid ad impressions to every analytics network. Until the
// networks are part of the build, reports have no target.
#include "monetization/ads/AdRevenueInfo.h"

namespace qv {

class AnalyticsManager {
 public:
  // Hands one paid impression to every revenue network (any thread).
  static void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo);
};

}  // namespace qv
