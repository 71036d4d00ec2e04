#pragma once
// Firebase Analytics as an analytics network.
//
//   Initialize       "Initializing..."; Firebase's dependency check, continued on the main thread:
//                    available: "Successfully initialized", collection on, "Analytics collection
//                    enabled", the remote configuration starts, "Initialized". Anything else
//                    leaves the network off for the run.
//   SendEvent        dropped while not initialized and for "ad_impression" (kept for revenue).
//                    Parameters: nested maps skipped with a warning, whole numbers as integers,
//                    decimals as floating point, everything else as text.
//   ReportAdRevenue  "ad_impression" with ad_platform, ad_source, ad_unit_name, ad_format, value,
//                    currency and ad_placement (any thread).
#include <atomic>
#include <vector>

#include "monetization/analytics/IAnalyticsAdRevenueService.h"
#include "monetization/analytics/IAnalyticsEventsService.h"
#include "monetization/analytics/IAnalyticsInitialization.h"
#include "sdk/firebase/FirebaseAnalytics.h"

namespace qv {

class FirebaseAnalyticsNetwork : public IAnalyticsInitialization,
                                 public IAnalyticsEventsService,
                                 public IAnalyticsAdRevenueService {
 public:
  void Initialize() override;
  bool IsInitialized() const override { return initialized_.load(); }
  void SendEvent(const std::string& name) override;
  void SendEvent(const std::string& name, const EventParameters& parameters) override;
  void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) override;

  // The Firebase parameters of `parameters`, in their order (warnings for nested maps).
  static std::vector<firebase::Parameter> ConvertParameters(const EventParameters& parameters);

 private:
  std::atomic<bool> initialized_{false};
};

}  // namespace qv
