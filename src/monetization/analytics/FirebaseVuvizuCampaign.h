#pragma once
// The accumulated-revenue rule: paid impressions add up in "revenue_add" until the sum reaches
// the remote threshold "Vuvizu_MaxValue"; then Firebase gets "custom_ad_impression" with the sum
// in USD, the manager sends "Monetization" {"custom_ad_impression": sum}, and the sum restarts
// at 0 (the excess is dropped). Only while Firebase is up and the remote "Vuvizu_Enabled" is on.
//
// Impressions come on the ad SDKs' threads. Each read-add-store is one step under a lock, so
// impressions reported at once are each counted once. The settings store belongs to the main
// thread: the sum is read from "revenue_add" when the campaign is made (main thread) and every new
// value is written back there through the dispatcher, in order.
#include <mutex>
#include <string>

#include "monetization/analytics/IAnalyticsAdRevenueService.h"

namespace qv {

class FirebaseVuvizuCampaign : public IAnalyticsAdRevenueService {
 public:
  static constexpr const char* kRevenueKey = "revenue_add";

  // Reads "revenue_add" (main thread).
  FirebaseVuvizuCampaign();
  void ReportAdRevenue(const AdRevenueInfo& adRevenueInfo) override;

  // "revenue_add" as a number: decimal text in the invariant culture (sign, point, exponent,
  // surrounding blanks); anything else, or a value that is not finite, is 0.
  static double ParseRevenue(const std::string& text);
  // The shortest text that reads back as `value` ("0.16000000000000003").
  static std::string RevenueText(double value);

 private:
  std::mutex mutex_;
  double custom_revenue = 0;             // the impression's revenue
  double currentAccumulatedRevenue = 0;  // the sum since the last conversion event
  bool firebaseInitialized = false;
};

}  // namespace qv
