#pragma once
// AppMetrica as an analytics network: activated on its own before the first scene, then events
// (parameters as JSON text) and paid impressions.
#include <string>
#include <vector>

#include "monetization/analytics/IAnalyticsAdRevenueService.h"
#include "monetization/analytics/IAnalyticsEventsService.h"

namespace qv {

class AppMetricaAnalyticsNetwork : public IAnalyticsEventsService, public IAnalyticsAdRevenueService {
 public:
  // Loads AppMetricaConfiguration and activates AppMetrica with it (the first activation is not
  // counted as an update). A missing or bad record leaves AppMetrica off (logged).
  static void Activate();
  // True when the stored session count equals 1.
  static bool IsFirstLaunch();

  void SendEvent(const std::string& name) override;
  // The map as a JSON object (nested maps as nested objects).
  void SendEvent(const std::string& name, const EventParameters& parameters) override;
  // The strings nested as a path ({"a":{"b":"c"}}; one string: just "a" quoted), built in this
  // network's shared buffer (main thread). An empty list sends nothing (logged).
  void SendEvent(const std::string& name, const std::vector<std::string>& path);
  // `json` reported unchanged.
  void SendJsonEvent(const std::string& name, const std::string& json);
  // Ad type by format; payload {"5.2.0": Platform}.
  void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) override;

  // The nested-path text of `path` (empty for an empty list).
  static const std::string& PathText(const std::vector<std::string>& path);
};

}  // namespace qv
