#include "monetization/analytics/AnalyticsManager.h"

namespace qv {

void AnalyticsManager::ReportAdRevenue(const AdRevenueInfo&) {}

}  // namespace qv
